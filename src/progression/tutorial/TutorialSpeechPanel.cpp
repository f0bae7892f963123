#include "progression/tutorial/TutorialSpeechPanel.h"

#include "core/controller/Game.h"
#include "core/data/QuestData.h"
#include "platform/graphics/Image.h"
#include "platform/scene/Screen.h"
#include "progression/tutorial/TutorialStepOverlay.h"

namespace henvale {

namespace {

constexpr float OTHER_PAGE_ALPHA = 0.3f;

}  // namespace

void TutorialSpeechPanel::LateUpdate() {
    const QuestData* step = overlay->Item();
    if (!step) return;
    const SceneObject* target = overlay->ClickableObject();

    // As far from the middle of the screen as it would be on the shortest one.
    SceneObject& panel = Object();
    const bool above = overlay->verticalAlign->anchorMax.y == 1;
    const float fromMiddle = Screen::DESIGN_SIZE.y / 2 - margin - panel.sizeDelta.y;
    panel.Pin(above ? Anchor::BOTTOM : Anchor::TOP, {0, above ? fromMiddle : -fromMiddle}, panel.sizeDelta);

    const bool tapsAnywhere = step->stepType == QuestData::StepType::WAIT_TAP && (!target || step->showOnly);
    continueHint->SetActive(tapsAnywhere && overlay->tapArea->IsActive());
    ShowProgress();
}

void TutorialSpeechPanel::ShowProgress() {
    const GameState& state = Game::State();
    const int pages = Count(state.questItems) > 1 ? Count(state.questItems) : 0;
    for (int page = 0; page < Count(pageDots); ++page) {
        pageDots[page]->Object().SetActive(page < pages);
        pageDots[page]->color.a = page <= state.completedQuest ? 1 : OTHER_PAGE_ALPHA;
    }
}

}  // namespace henvale
