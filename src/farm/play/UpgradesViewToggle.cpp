/*
 * Passes the player's flip to PlayView, then redraws itself from PlayView's flag, which alone
 * decides what it shows.
 */
#include "farm/play/UpgradesViewToggle.h"

#include "farm/play/PlayView.h"
#include "platform/controls/Toggle.h"
#include "platform/graphics/Image.h"

namespace henvale {

void UpgradesViewToggle::OnValueChanged(bool state) {
    if (PlayView* playView = PlayView::Instance()) playView->ToggleUpgradesView(state);
    // The screen may have refused.
    ShowCurrentView();
}

void UpgradesViewToggle::SetEnabled(bool enabled) {
    toggle->interactable = enabled;
}

void UpgradesViewToggle::ShowCurrentView() {
    const bool upgrading = PlayView::_upgradesViewVisible;
    // Setting it with notification would call OnValueChanged again and ask for another flip.
    toggle->SetOnWithoutNotify(upgrading);
    icon->sprite = upgrading ? upgradesSprite : normalSprite;
}

}  // namespace henvale
