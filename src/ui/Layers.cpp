/*
 * Lists the sorting layers in drawing order, and the physics layers with those they collide with,
 * so that items in different rooms pass through each other.
 */
#include "ui/Layers.h"

#include <array>

#include "platform/math/Math.h"
#include "platform/scene/AppDefinition.h"

namespace henvale {

namespace {

constexpr std::array ROOM_LAYERS{"PhysRoom1", "PhysRoom2", "PhysRoom3", "PhysRoom4",
                                 "PhysRoom5", "PhysRoom6", "PhysRoom7"};

}  // namespace

std::vector<std::string> Layers::All() {
    return {BACKGROUND, NESTS, FOREGROUND, FOREGROUND_TOP, HUD, VIEWS, BARS, OVERLAY, OVERLAY_TOP, TOP};
}

// Valid indices are 0 to 6; with others, such as -1 or 7, items still land on floors but miss one
// another.
const char* PhysicsLayers::OfRoom(int roomIndex) {
    return IsValidIndex(ROOM_LAYERS, roomIndex) ? ROOM_LAYERS[roomIndex] : DOES_NOT_COLLIDE;
}

std::vector<PhysicsLayer> PhysicsLayers::All() {
    std::vector<PhysicsLayer> layers{{DEFAULT, {DEFAULT}}, {DOES_NOT_COLLIDE, {DEFAULT}}};
    for (const char* room : ROOM_LAYERS) layers.push_back({room, {DEFAULT, room}});
    return layers;
}

}  // namespace henvale
