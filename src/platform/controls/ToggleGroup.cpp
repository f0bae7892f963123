/*
 * Lets toggles find the one of their group that is on; Toggle::Set does the switching.
 */
#include "platform/controls/ToggleGroup.h"

#include "platform/controls/Toggle.h"

namespace henvale {

void ToggleGroup::Join(Toggle& toggle) {
    // The toggle that is already on wins over a newcomer, which goes off without onValueChanged.
    if (Selected()) toggle.SetOnWithoutNotify(false);
    toggle._group = this;
    _toggles.emplace_back(toggle);
}

Toggle* ToggleGroup::Selected() const {
    for (Toggle* toggle : _toggles) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

}  // namespace henvale
