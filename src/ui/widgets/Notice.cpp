#include "ui/widgets/Notice.h"

#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void Notice::Awake() {
    ClaimInstance();
    Refresh();
}

void Notice::Pass(std::string_view text) {
    Notice* notice = Instance();
    if (!notice) return;
    notice->_passing = text;
    notice->_passingFor.Restart(PASSING_SECONDS);
    notice->SetUpdating(true);
    notice->Refresh();
}

void Notice::Stand(std::string_view text) {
    Notice* notice = Instance();
    if (!notice || notice->_standing == text) return;
    notice->_standing = text;
    notice->Refresh();
}

void Notice::Withdraw(std::string_view text) {
    Notice* notice = Instance();
    if (!notice || notice->_standing != text) return;
    notice->_standing.clear();
    notice->Refresh();
}

std::string_view Notice::Shown() const {
    return !_passing.empty() ? _passing : _standing;
}

void Notice::Update() {
    if (_passingFor.IsRunning()) return;
    _passing.clear();
    SetUpdating(false);
    Refresh();
}

void Notice::Refresh() {
    const std::string_view shown = Shown();
    const bool changed = label && label->GetText() != shown;
    if (changed) label->SetText(shown);
    // New words pop in afresh; the same words stay put.
    if (panel && (changed || panel->IsActive() == shown.empty())) {
        panel->SetActive(false);
        panel->SetActive(!shown.empty());
    }
}

}  // namespace henvale
