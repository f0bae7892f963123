/*
 * Sets up the view manager and tells it how to build each view. AddViewManager creates a child
 * object on the screen, places it in the layer for views and adds the manager, and RegisterViews
 * then pairs view types with builder functions from the template headers. The builders are handed
 * over as functions and aren't called here, so this code decides which views can be made but not
 * when they appear.
 */
#include "templates/ViewTemplates.h"

#include "farm/managers/RoomManagerDialog.h"
#include "farm/play/PlayView.h"
#include "platform/scene/SceneObject.h"
#include "progression/boosts/AdBoostStartDialog.h"
#include "progression/boosts/TimedGiftDialog.h"
#include "progression/daily/DailyQuestDialog.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/rewards/OfflineEarningsDialog.h"
#include "progression/rewards/PrestigeInfoDialog.h"
#include "progression/rewards/PrestigeStartDialog.h"
#include "progression/tasks/TasksDialog.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "services/ads/LoadDialog.h"
#include "templates/ads/AdTemplates.h"
#include "templates/menu/MenuTemplates.h"
#include "templates/missions/MissionTemplates.h"
#include "templates/nest/NestTemplates.h"
#include "templates/play/PlayScreen.h"
#include "templates/rewards/RewardTemplates.h"
#include "templates/rewards/WheelTemplates.h"
#include "templates/shop/ShopTemplates.h"
#include "templates/specials/SpecialTemplates.h"
#include "templates/tasks/TaskTemplates.h"
#include "ui/Layers.h"
#include "ui/dialogs/ContactDialog.h"
#include "ui/dialogs/DisabledDialog.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/dialogs/ExitGameDialog.h"
#include "ui/dialogs/MenuDialog.h"
#include "ui/dialogs/RateAppDialog.h"
#include "ui/dialogs/SelectEggDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/StatsDialog.h"
#include "ui/shop/GoToShopPopupDialog.h"
#include "ui/shop/IAPCollectDialog.h"
#include "ui/shop/ShopDialog.h"
#include "ui/upgrades/UpgradesDialog.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

// Each row ties a view type to its builder. The type is the template argument, so it is spelled
// out in the row and not derived from the builder. A new dialog needs a row here, along with the
// headers that declare its class and its builder. The groups only help the reader.
void RegisterViews(ViewManager& views) {
    // The scene has its own play screen, and this one stands in if that goes.
    views.Register<PlayView>(BuildPlayView);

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
    views.Register<ShopDialog>(BuildShopDialog);
    views.Register<GoToShopPopupDialog>(BuildGoToShopPopupDialog);
    views.Register<IAPCollectDialog>(BuildIAPCollectDialog);
    views.Register<UpgradesDialog>(BuildUpgradesDialog);
    views.Register<AdBoostStartDialog>(BuildAdBoostStartDialog);
    views.Register<TimedGiftDialog>(BuildTimedGiftDialog);
    views.Register<MenuDialog>(BuildMenuDialog);
    views.Register<SettingsDialog>(BuildSettingsDialog);
    views.Register<StatsDialog>(BuildStatsDialog);
    views.Register<ContactDialog>(BuildContactDialog);
    views.Register<RateAppDialog>(BuildRateAppDialog);
    views.Register<ExitGameDialog>(BuildExitGameDialog);
    views.Register<ErrorDialog>(BuildErrorDialog);
    views.Register<DisabledDialog>(BuildDisabledDialog);

    // Ads
    views.Register<LoadDialog>(BuildLoadDialog);
}

}  // namespace

// Expects a screen object that can hold the views as children. The child takes its name from
// ViewManager::OBJECT_NAME, so code that looks for it by name should use the same constant.
void AddViewManager(SceneObject& screen) {
    SceneObject& object = screen.AddChild(ViewManager::OBJECT_NAME).Stretch();
    // The sorting layer belongs to the object that holds the manager, and it is set before the
    // manager is added.
    object.SetSortingLayer(Layers::VIEWS);
    // Add returns the new manager by reference, so the views are registered on that very instance
    // before this function returns. Code that runs afterwards finds the registration complete.
    RegisterViews(object.Add<ViewManager>());
}

}  // namespace henvale
