#include "templates/ViewTemplates.h"

#include "farm/managers/RoomManagerDialog.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/daily/DailyQuestDialog.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/rewards/OfflineEarningsDialog.h"
#include "progression/rewards/PrestigeInfoDialog.h"
#include "progression/rewards/PrestigeStartDialog.h"
#include "progression/tasks/TasksDialog.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "templates/rewards/RewardTemplates.h"
#include "templates/rewards/WheelTemplates.h"
#include "templates/tasks/TaskTemplates.h"
#include "services/ads/LoadDialog.h"
#include "templates/ads/AdTemplates.h"
#include "templates/missions/MissionTemplates.h"
#include "templates/nest/NestTemplates.h"
#include "templates/specials/SpecialTemplates.h"
#include "ui/Layers.h"
#include "ui/dialogs/SelectEggDialog.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

void RegisterViews([[maybe_unused]] ViewManager& views) {
    // The farm

    // Nests
    views.Register<SelectEggDialog>(BuildSelectEggDialog);

    // Room managers and missions
    views.Register<RoomManagerDialog>(BuildRoomManagerDialog);
    views.Register<StartMissionDialog>(BuildStartMissionDialog);

    // Tasks and rewards
    views.Register<TasksDialog>(BuildTasksDialog);
    views.Register<DailyQuestDialog>(BuildDailyQuestDialog);
    views.Register<SpinWheelDialog>(BuildSpinWheelDialog);
    views.Register<CollectRewardDialog>(BuildCollectRewardDialog);
    views.Register<OfflineEarningsDialog>(BuildOfflineEarningsDialog);
    views.Register<PrestigeInfoDialog>(BuildPrestigeInfoDialog);
    views.Register<PrestigeStartDialog>(BuildPrestigeStartDialog);

    // The shop and the menu

    // Ads
    views.Register<LoadDialog>(BuildLoadDialog);
}

}  // namespace

void AddViewManager(SceneObject& screen) {
    SceneObject& object = screen.AddChild(ViewManager::OBJECT_NAME).Stretch();
    object.SetSortingLayer(Layers::VIEWS);
    RegisterViews(object.Add<ViewManager>());
}

}  // namespace henvale
