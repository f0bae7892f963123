#include "progression/tutorial/TutorialSpeechPanel.h"

#include <cmath>

#include "core/controller/Game.h"
#include "core/data/QuestData.h"
#include "farm/nest/NestTags.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "progression/tutorial/TutorialStepOverlay.h"
#include "ui/hud/CountingMoneyValueLabel.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

using namespace SpeechPanelPlacement;

constexpr float OTHER_PAGE_ALPHA = 0.3f;
/// The farm moves under the panel, so it looks again a few times a second.
constexpr double PLAN_SECONDS = 0.25;
constexpr float GLIDE_RATE = 14;
constexpr float READABLE = 0.5f;

// What covering each unit of area costs. The target is never covered where there is any other way; then come the
// words beside it, the money counters and a dialog's title, the dialog's other words, anything else written, and
// last the hens.
constexpr float TARGET = 1000;
constexpr float BESIDE_TARGET = 40;
constexpr float COUNTER = 40;
constexpr float DIALOG_TITLE = 40;
constexpr float DIALOG_WORDS = 8;
constexpr float HEN = 1;
constexpr float WORDS = 4;
/// Around the target, as the spotlight's hole.
constexpr float TARGET_PADDING = 12;
/// Words as far as this above or below the target count as its own, such as a task's title beside its button.
constexpr float BESIDE_REACH = 24;

/// A hen, or the egg that she hatches from, in her nest.
bool IsHen(const SceneObject& object) {
    using namespace NestTags;
    for (const SceneObject* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
        for (const char* tag : {CHICKEN, SLEEPING_CHICKEN, CHICKEN_TO_ROAST, EGG, TUTORIAL_EGG}) {
            if (ancestor->tag == tag) return true;
        }
    }
    return false;
}

/// The dialog that the step is shown over, if the play screen is not on top.
const SceneObject* DialogOnTop() {
    const ViewManager* views = ViewManager::Instance();
    if (!views || views->CurrentViewCount() < 2) return nullptr;
    const ViewBase* top = views->TopView();
    return top ? &top->Object() : nullptr;
}

}  // namespace

void TutorialSpeechPanel::LateUpdate() {
    const QuestData* step = overlay->Item();
    if (!step) return;
    const bool newStep = std::exchange(_step, step) != step;
    if (newStep) _placement.reset();
    if (!_placement || Time::Now() >= _nextPlanTime) {
        _placement = Choose(shape, Screen::Size(), Subjects(), Preferred(), _placement, ForcedBand(*step));
        _nextPlanTime = Time::Now() + PLAN_SECONDS;
    }
    Apply(*_placement, !newStep);

    const SceneObject* target = overlay->ClickableObject();
    const bool tapsAnywhere = step->stepType == QuestData::StepType::WAIT_TAP && (!target || step->showOnly);
    continueHint->SetActive(tapsAnywhere && overlay->tapArea->IsActive());
    ShowProgress();
}

/// A step that says where the farmer stands keeps him in that half of the screen. Otherwise he goes wherever he
/// covers least.
std::optional<Band> TutorialSpeechPanel::ForcedBand(const QuestData& step) const {
    if (step.forcedPosition == QuestData::ForcedPosition::NONE) return {};
    const Rect half = overlay->verticalAlign->ScreenRect();
    return Band{half.min.y, half.max.y};
}

/// In its half of the screen, as far from the middle as it would be on the shortest screen.
Placement TutorialSpeechPanel::Preferred() const {
    const bool above = overlay->verticalAlign->anchorMax.y == 1;
    const float middle = Screen::Size().y / 2;
    const float fromMiddle = Screen::DESIGN_SIZE.y / 2 - shape.margin;
    const float panelHeight = shape.box.y + shape.farmer.y - shape.farmerTuck;
    return {.boxBottom = above ? middle + fromMiddle - panelHeight : middle - fromMiddle};
}

/// Over a dialog, only what is in it counts: it hides the farm. The topmost title, on its ribbon, is the dialog's own.
std::vector<Subject> TutorialSpeechPanel::Subjects() const {
    std::vector<Subject> subjects;
    const SceneObject* target = overlay->ClickableObject();
    const Rect targetRect = target ? target->ScreenRect().Inset(Insets::All(-TARGET_PADDING)) : Rect{};
    if (target) subjects.push_back({targetRect, TARGET});
    const SceneObject* dialog = DialogOnTop();
    std::optional<std::size_t> dialogTitle;
    const SceneObject* titleRibbon = nullptr;

    DrawList list;
    for (const DrawItem& item : list.Collect()) {
        const SceneObject& object = item.graphic->Object();
        if (object.IsWithin(overlay->Object()) || (target && object.IsWithin(*target))) continue;
        if (dialog && !object.IsWithin(*dialog)) continue;
        const Rect rect = item.toScreen.Bounds(item.rect).Intersection(item.clip);
        if (rect.IsEmpty() || item.alpha * item.graphic->color.a < READABLE) continue;
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (!text) {
            if (!dialog && IsHen(object)) subjects.push_back({rect, HEN});
            continue;
        }
        if (text->PlainText().find_first_not_of(' ') == std::string::npos) continue;
        const bool beside =
            target && rect.max.y >= targetRect.min.y - BESIDE_REACH && rect.min.y <= targetRect.max.y + BESIDE_REACH;
        if (dialog && object.name == "Title" && (!dialogTitle || rect.max.y > subjects[*dialogTitle].rect.max.y)) {
            dialogTitle = subjects.size();
            titleRibbon = object.Parent();
        }
        const bool counter = object.Get<CountingMoneyValueLabel>();
        subjects.push_back({rect, beside ? BESIDE_TARGET : counter ? COUNTER : dialog ? DIALOG_WORDS : WORDS});
    }
    if (dialogTitle) subjects[*dialogTitle].weight = DIALOG_TITLE;
    if (titleRibbon) subjects.push_back({titleRibbon->ScreenRect(), DIALOG_TITLE});
    return subjects;
}

void TutorialSpeechPanel::Apply(const Placement& placement, bool glide) {
    const double now = Time::Now();
    const auto seconds = static_cast<float>(now - std::exchange(_lastMoveTime, now));
    _boxBottom =
        glide ? std::lerp(_boxBottom, placement.boxBottom, 1 - std::exp(-GLIDE_RATE * seconds)) : placement.boxBottom;

    // The box lies along the bottom of the panel.
    SceneObject& panel = Object();
    const float below = panel.ScreenRect().min.y;
    panel.SetScreenPosition(panel.ScreenPosition() + Vec2{0, _boxBottom - below});

    farmerStand->SetActive(placement.farmer != FarmerSide::HIDDEN);
    const float side = placement.farmer == FarmerSide::RIGHT ? 1 : -1;
    farmerStand->position.x = side * shape.farmerOffset;
    farmerStand->scale.x = -side;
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
