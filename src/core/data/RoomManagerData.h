#pragma once

#include "core/data/AbstractData.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// A worker who taps a room's nests in turn.
struct RoomManagerData : AbstractData {
    Sprite managerSprite;
    /// Optional variants of the portrait.
    Sprite managerSpriteNoGlasses;
    Sprite managerSpriteNoPupils;
    /// Taps per second.
    int tapFrequency = 3;
    float tapPowerFactor = 1;

    std::vector<const AbstractData*> GetItemDatabaseArray() const override;
    void AddNewDatabaseItem(const AbstractData& newItem) override;
};

}  // namespace henvale
