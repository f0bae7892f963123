#include "templates/ViewTemplates.h"

#include "farm/managers/RoomManagerDialog.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/StartMissionDialog.h"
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
