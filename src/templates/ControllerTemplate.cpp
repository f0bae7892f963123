#include "templates/ControllerTemplate.h"

#include "core/controller/Game.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

/// A special egg's prize grows with the farm's earnings, so this sets the pace of the whole game (docs/pacing.md).
constexpr float SPECIAL_EGG_SECONDS = 180;

}  // namespace

void AddGameController(SceneObject& root) {
    auto& controller = root.Add<GameController>();
    controller.itemDatabase = &ItemDatabase::Get();
    controller.economy.specialEggSpawnDelay = SPECIAL_EGG_SECONDS;
    controller.notificationGiftIcon = Sprite("products/return_gift");
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        controller.roomIcons.emplace_back("rooms/icon_" + std::to_string(room));
    }
}

}  // namespace henvale
