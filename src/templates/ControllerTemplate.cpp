#include "templates/ControllerTemplate.h"

#include "core/controller/Game.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void AddGameController(SceneObject& root) {
    auto& controller = root.Add<GameController>();
    controller.itemDatabase = &ItemDatabase::Get();
    controller.notificationGiftIcon = Sprite("products/return_gift");
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        controller.roomIcons.emplace_back("rooms/icon_" + std::to_string(room));
    }
}

}  // namespace henvale
