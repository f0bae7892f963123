#pragma once

#include "core/data/QuestData.h"
#include "drive/Driver.h"
#include "progression/tutorial/QuestManager.h"
#include "progression/tutorial/TutorialStepOverlay.h"

/// A player who does what the farmer says, by touch.
namespace henvale::Pupil {

inline TutorialStepOverlay& Overlay() {
    return *QuestManager::Instance()->Overlay();
}

/// Waits until a step takes touches, and returns it.
inline const QuestData& AwaitStep(Driver& game, Driver::Duration limit = 10) {
    game.WaitUntil([] { return Overlay().Item() && Overlay().tapArea->IsActive(); }, limit, "a tutorial step");
    return *Overlay().Item();
}

/// Touches the middle of the spotlight, or of the screen, for as long as the step asks for it. A step that only shows
/// its target is touched on its speech box.
inline void DoStep(Driver& game) {
    constexpr int MOST_TOUCHES = 60;
    const QuestData& step = AwaitStep(game);
    for (int touches = 0; Overlay().Item() == &step; ++touches) {
        if (touches == MOST_TOUCHES) throw DriverError("the step \"" + step.title + "\" does not end");
        const SceneObject* target = Overlay().ClickableObject();
        Vec2 point = target ? target->ScreenRect().Centre() : Screen::Size() / 2;
        // A target that is only shown would take the tap, and the farmer asks for one anywhere else.
        if (target && step.showOnly) point = Overlay().characterObject->FindChild("SpeechBox")->ScreenRect().Centre();
        if (step.allowHoldingTap) {
            game.Hold(point, 3s);
        } else {
            game.Tap(point);
        }
        game.Wait(0.1s);
    }
}

/// Does the rest of the line that is running or about to.
inline void FinishLine(Driver& game) {
    const int line = AwaitStep(game).completesQuestLineIndex;
    while (!QuestManager::Instance()->IsQuestLineComplete(line)) DoStep(game);
}

}  // namespace henvale::Pupil
