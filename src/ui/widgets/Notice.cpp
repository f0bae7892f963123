/*
 * Chooses between a passing text and a standing one, and puts the chosen words on the label of a
 * panel. The static calls change these texts on the scene's instance and then run Refresh, which
 * sets the label, switches the panel and decides whether Update keeps running. Update counts down
 * the passing text and refreshes again, so the panel also follows what covers the play screen.
 */
#include "ui/widgets/Notice.h"

#include <utility>

#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/tutorial/TutorialStepOverlay.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

/// A dialog is open over the play screen, a lesson has the player's eyes, or a mission takes every touch.
bool IsCovered() {
    const ViewManager* views = ViewManager::Instance();
    return (views && views->CurrentViewCount() > 1) || TutorialStepOverlay::IsOpen() ||
           TempMissionOverlay::isAnyMissionOverlayOpen;
}

}  // namespace

void Notice::Awake() {
    ClaimInstance();
    Refresh();
}

void Notice::Pass(std::string_view text, std::function<void()> onSeen) {
    Notice* notice = Instance();
    if (!notice) return;
    notice->_passing = text;
    notice->_passingLeft = PASSING_SECONDS;
    notice->_onSeen = std::move(onSeen);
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
    // Only time with the panel active counts, so a word that arrives behind a dialog keeps its
    // full eight seconds.
    if (!_passing.empty() && panel && panel->IsActive()) {
        _passingLeft -= Time::Delta();
        // The member is emptied before the call, so the callback runs once and may itself pass a
        // new word.
        if (_onSeen && PASSING_SECONDS - _passingLeft >= SEEN_SECONDS) std::exchange(_onSeen, {})();
        if (_passingLeft <= 0) _passing.clear();
    }
    Refresh();
}

void Notice::Refresh() {
    const std::string_view words = Shown();
    const bool show = !words.empty() && !IsCovered();
    const bool changed = !words.empty() && label && label->GetText() != words;
    if (changed) label->SetText(words);
    // New words pop in afresh; the same words stay put.
    if (panel && ((changed && show) || panel->IsActive() != show)) {
        panel->SetActive(false);
        panel->SetActive(show);
    }
    // While covered, updates go on, since nothing else here notices that the cover has gone.
    SetUpdating(!words.empty());
}

}  // namespace henvale
