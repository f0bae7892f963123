/*
 * Assembles the playing scene by adding managers, controllers and views to one screen object.
 * AddFarm builds the play screen first and the HUD second, then joins them by storing three HUD
 * parts and an egg pool in the play view.
 */
#include "templates/scenes/GameScene.h"

#include "farm/play/PlayView.h"
#include "platform/scene/ObjectPool.h"
#include "services/startup/SocialManager.h"
#include "templates/ControllerTemplate.h"
#include "templates/ViewTemplates.h"
#include "templates/effects/AudioTemplates.h"
#include "templates/effects/EffectTemplates.h"
#include "templates/hud/Hud.h"
#include "templates/missions/MissionTemplates.h"
#include "templates/nest/NestTemplates.h"
#include "templates/play/EggTemplates.h"
#include "templates/play/PlayScreen.h"
#include "templates/specials/SpecialTemplates.h"
#include "templates/tasks/TaskTemplates.h"
#include "templates/tutorial/TutorialTemplates.h"
#include "ui/hud/LeftContent.h"
#include "ui/hud/TooltipBehaviour.h"

namespace henvale {

namespace {

void AddFarm(SceneObject& screen) {
    PlayView& view = AddPlayScreen(screen);
    const HudParts hud = AddHud(screen);
    view.leftContent = hud.leftContent;
    view.tooltip = hud.tooltip;
    view.frameRateCounter = hud.frameRateCounter;
    // The view gets its eggs from this pool, which is created on the same screen.
    view.eggPool = AddEggPool(screen);
}

}  // namespace

// The hooks run in this order. The controller needs the abilities when it wakes, and all the rest needs its state.
void BuildGameScene(SceneObject& screen) {
    AddAbilityManager(screen.AddChild("AbilityManager"));

    SceneObject& controller = screen.AddChild("GameController");
    AddGameController(controller);
    // The task managers are given the controller's own object, and only after the controller has
    // been added to it.
    AddTaskManagers(controller);

    SceneObject& managers = screen.AddChild("Managers");
    AddNestManagers(managers);
    AddMissionManager(managers);
    managers.Add<SocialManager>();
    // Unlike the managers before it, this one is given the screen itself.
    AddQuestManager(screen);

    AddAudioController(screen);
    AddEffectController(screen);
    AddFarm(screen);
    AddViewManager(screen);
}

}  // namespace henvale
