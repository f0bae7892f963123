#pragma once

#include "core/records/MoneyValue.h"
#include "ui/views/DialogView.h"

namespace henvale {

class Button;
class TabContentBehaviour;

/// The shop: deals, cash bundles, hours of profit and a page about prestige.
class ShopDialog final : public DialogView<ShopDialog> {
public:
    enum class Tabs { MAIN, HARD, SOFT, PRESTIGE };

    /// The tab that the shop opens on: the last one used, unless set beforehand.
    static inline ClassWide<Tabs> currentTab{Tabs::MAIN};

    Handle<Button> mainBtn;
    Handle<Button> hardBtn;
    Handle<Button> softBtn;
    Handle<Button> prestigeBtn;
    Handle<TabContentBehaviour> mainTab;
    Handle<TabContentBehaviour> hardTab;
    Handle<TabContentBehaviour> softTab;
    Handle<TabContentBehaviour> prestigeTab;
    /// What one watched video pays.
    MoneyValue adReward{Currency::HARD, 1};

    void OnOpened() override;
    void OnClosed() override;

    void OpenTab(Tabs t);
    void SetButtonPressed(Tabs t);
    void OnMainTabPressed() { OpenTab(Tabs::MAIN); }
    void OnHardTabPressed() { OpenTab(Tabs::HARD); }
    void OnSoftTabPressed() { OpenTab(Tabs::SOFT); }
    void OnPrestigeTabPressed() { OpenTab(Tabs::PRESTIGE); }
    /// To be called after an offer or a purchase has changed what is on sale.
    void UpdateDealsList();
    void OnSpinwheelPressed();

    void OnWatchAdPressed();
    void OnAdFinished();
    void OnWatchAdFailed() { _watchAdPressed = false; }

private:
    void SetDealsButtonGlow(bool on);

    bool _watchAdPressed = false;
};

}  // namespace henvale
