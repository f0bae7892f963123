/*
 * Answers for the left column's items when particles may show and whether a press counts, and
 * takes a press to the shop's deals.
 */
#include "ui/offers/LeftMenu.h"

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "progression/missions/TempMissionOverlay.h"
#include "ui/hud/BottomMenu.h"
#include "ui/hud/LeftContent.h"
#include "ui/shop/ShopDialog.h"

namespace henvale {

bool LeftMenu::MayShowParticles() {
    // An overlay, a locked room or a hidden column is each enough to hold the particles back.
    return PlayView::IsOnTop() && !TempMissionOverlay::isAnyMissionOverlayOpen && PlayView::IsCurrentRoomUnlocked() &&
           !LeftContent::LEFT_MENU_TIMERS_ARE_PAUSED;
}

bool LeftMenu::IgnoresPress(std::string_view handler) {
    const GameController* game = GameController::InstanceOrNull();
    // Without a controller there is no cooldown to ask about, so the press counts.
    if (!game || !game->UiTabsOnCooldown()) return false;
    Log::Warning("{} skipped because tabs are on cooldown.", handler);
    return true;
}

void LeftMenu::OpenDeals() {
    if (BottomMenu* tabs = BottomMenu::Instance()) {
        tabs->SetNotificationsMarker(BottomMenu::BottomMenuButtons::SHOP, false);
    }
    ShopDialog::currentTab = ShopDialog::Tabs::MAIN;
    ShopDialog::Show();
}

}  // namespace henvale
