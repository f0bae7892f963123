#pragma once

#include "platform/scene/SingleInstance.h"
#include "ui/hud/SlidingPanel.h"

namespace henvale {

class CountingMoneyValueLabel;

/// The top bar: the two balances, their buttons into the shop, and the ad boost panel.
class TopMenu final : public SlidingPanel, public SingleInstance<TopMenu> {
public:
    /// Holds the counters back while a purchase is being counted out to the player.
    static inline ClassWide<bool> moneyLabelUpdatePaused;

    Handle<CountingMoneyValueLabel> softMoneyLabel;
    Handle<CountingMoneyValueLabel> hardMoneyLabel;
    Handle<SceneObject> getSoftBtn;
    Handle<SceneObject> getHardBtn;
    Handle<SceneObject> adBoostPanel;

    /// Whether a dialog, a mission or a recent tap keeps the bar's buttons from acting.
    static bool DisableTopMenuButtons();
    void SetAdBoostPanelEnabled(bool enabled);
    void OnGetSoftPressed();
    void OnGetHardPressed();

private:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    void Update() override;
};

}  // namespace henvale
