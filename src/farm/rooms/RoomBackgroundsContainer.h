#pragma once

#include "platform/scene/SingleInstance.h"

namespace henvale {

/// Its children are the rooms' backgrounds, in room order.
class RoomBackgroundsContainer final : public Component, public SingleInstance<RoomBackgroundsContainer> {
public:
    static RoomBackgroundsContainer* Instance() { return FindInstance(); }

    void ShowBackground(int roomIndex);
};

}  // namespace henvale
