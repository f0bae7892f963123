#include "farm/eggs/Heap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/records/Room.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "platform/device/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

namespace {

// All in world units and seconds.
constexpr float SMALLEST_HALF_WIDTH = 0.35f;
constexpr float FULL_HALF_WIDTH = 1.65f;
constexpr float FULL_HEIGHT = 0.7f;
/// A growing mound takes new eggs on its outside: from this share of its height upwards.
constexpr float SHELL = 0.35f;
/// How much an egg favours the side of the mound that its hen sits above.
constexpr float HOME_SIDE_SHARE = 0.2f;
constexpr float HOP_SPEED = 0.9f;
/// An item travels on after it has first touched the floor.
constexpr float BOUNCE_SECONDS = 0.1f;
/// The share of its sideways speed and its spin that an item keeps when it lands.
constexpr float GRIP = 0.3f;
constexpr float FASTEST_REBOUND = 2;
constexpr float ROAST_SPREAD = 1.7f;
constexpr float ROAST_HEIGHT = 0.2f;

/// Steps across and up the unit square that cover it evenly, whichever run of them is taken. Chance leaves holes.
constexpr double STEP_ACROSS = 0.7548776662;
constexpr double STEP_UP = 0.5698402910;

ClassWide<std::array<int, Room::ROOM_COUNT>> tossesPerRoom;

float Spread(int turn, double step) {
    return static_cast<float>(std::fmod(turn * step, 1.0));
}

void Toss(RigidBody& body, Vec2 spot) {
    const Vec2 start = body.Object().WorldPosition();
    const float drop = std::max(0.0f, start.y - Heap::FLOOR_Y - spot.y);
    const float fallSeconds =
        (HOP_SPEED + std::sqrt(HOP_SPEED * HOP_SPEED + 2 * RigidBody::GRAVITY * drop)) / RigidBody::GRAVITY;
    body.SetElevation(spot.y);
    body.SetVelocity({(spot.x - start.x) / (fallSeconds + BOUNCE_SECONDS), HOP_SPEED});
}

}  // namespace

void Heap::TossEgg(RigidBody& egg, int roomIndex, int eggsInRoom) {
    constexpr int FULL_COUNT = PhysEggBehaviour::MAX_EGGS_UNTIL_MAKING_PERMANENTLY_INVISIBLE;
    const float growth = std::sqrt(Clamp01(static_cast<float>(eggsInRoom) / FULL_COUNT));
    const float halfWidth = Lerp(SMALLEST_HALF_WIDTH, FULL_HALF_WIDTH, growth);

    const int turn = ++tossesPerRoom->at(roomIndex);
    const float homeSide = Clamp(egg.Object().WorldPosition().x / halfWidth, -1.0f, 1.0f);
    const float across = Lerp(2 * Spread(turn, STEP_ACROSS) - 1, homeSide, HOME_SIDE_SHARE);
    // A full mound loses its oldest eggs, so new ones have to fill all of it.
    const float up = Lerp(eggsInRoom < FULL_COUNT ? SHELL : 0, 1.0f, Spread(turn, STEP_UP));
    Toss(egg, {across * halfWidth, up * FULL_HEIGHT * growth * (1 - across * across)});
}

void Heap::Cushion(RigidBody& item) {
    const Vec2 velocity = item.Velocity();
    item.SetVelocity({velocity.x * GRIP, std::min(velocity.y, FASTEST_REBOUND)});
    item.SetSpin(item.Spin() * GRIP);
}

void Heap::TossRoast(RigidBody& roast) {
    const float x = roast.Object().WorldPosition().x;
    const float aside = Random::Range(-ROAST_SPREAD, ROAST_SPREAD);
    Toss(roast, {Clamp(x + aside / 2, -ROAST_SPREAD, ROAST_SPREAD), Random::Range(0.0f, ROAST_HEIGHT)});
}

}  // namespace henvale
