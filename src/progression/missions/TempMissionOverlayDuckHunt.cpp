/*
 * Runs a mission in which waves of hens cross the sky and the player shoots them down. One
 * SpawnChicken routine launches one wave, and hitting the last hen in the air starts the routine
 * for the next. flyingChickens runs parallel to chickContainers: the same index gives a hen's
 * flight and the object that carries it, and a null chicken marks a free place. Update moves the
 * hens by their velocity and turns them at the edges, and it holds them still while the run is
 * interrupted.
 */
#include "progression/missions/TempMissionOverlayDuckHunt.h"

#include <algorithm>
#include <array>

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/Layers.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"

namespace henvale {

namespace {

constexpr float FIRST_WAVE_DELAY = 0.5f;
constexpr float SHORTEST_WAVE_DELAY = 0.3f;
constexpr float LONGEST_WAVE_DELAY = 1;
constexpr double POLL_SECONDS = 0.1;
constexpr double SECONDS_BETWEEN_HENS = 0.1;

// In skies a second
constexpr float BASE_SPEED = 0.375f;
constexpr float SPEED_PER_WAVE = 0.1f;
// Reached at wave 10, after which the hens get no faster.
constexpr float MAX_EXTRA_SPEED = 1;

struct Climb {
    float min;
    float max;
};

/// By type; the last is for all the others.
constexpr std::array<Climb, 7> CLIMBS{
    {{0.1f, 0.9f}, {0.2f, 0.9f}, {0.3f, 0.9f}, {0.4f, 0.9f}, {0.5f, 0.9f}, {0.6f, 0.95f}, {0.7f, 1}}};

/// Turns a hen round at the edge of the sky.
void Rebound(float& position, float& velocity) {
    // The sign is set rather than flipped, so a hen that is still at the edge in the next frame is
    // not sent back out. At 1.03 with velocity 0.4 it leaves here at 1 with -0.4.
    if (position >= 1) velocity = -std::abs(velocity);
    if (position <= 0) velocity = std::abs(velocity);
    position = Clamp01(position);
}

}  // namespace

void TempMissionOverlayDuckHunt::Start() {
    // A second overlay turns back here, before it has set up anything of its own.
    if (std::exchange(*chickHuntIsRunning, true)) {
        Log::Error("TempMissionOverlayDuckHunt.Start: chickHuntIsRunning already true");
        return;
    }
    FieldMissionOverlay::Start();
    if (QuestManager* quests = QuestManager::Instance()) quests->StartChickHuntTutorial();
    // The spawn routine indexes this list and caps its waves by the list's size, so it must have
    // its full length first.
    flyingChickens.resize(chickContainers.size());
    StartRoutine(SpawnChicken(FIRST_WAVE_DELAY));
    EnterField();
}

void TempMissionOverlayDuckHunt::Update() {
    FieldMissionOverlay::Update();
    // The layers are changed only when the state flips, not in every frame.
    if (IsInterrupted() != _hovering) SetHovering(!_hovering);
    if (_hovering) return;
    for (int i = 0; i < Count(flyingChickens); ++i) {
        if (flyingChickens[i].chicken) UpdateChickenPosition(i);
    }
}

void TempMissionOverlayDuckHunt::SetHovering(bool hovering) {
    _hovering = hovering;
    for (const Flight& flight : flyingChickens) {
        if (flight.chicken) flight.chicken->SetSortingLayer(hovering ? Layers::FOREGROUND_TOP : Layers::OVERLAY_TOP);
    }
}

// The base goes first, as its end of the run comes before the field is left. The flag has to be
// cleared for another hunt to start.
void TempMissionOverlayDuckHunt::OnMissionComplete() {
    FieldMissionOverlay::OnMissionComplete();
    chickHuntIsRunning = false;
    LeaveField();
}

std::shared_ptr<RewardItem> TempMissionOverlayDuckHunt::GetMissionReward() {
    return GameEconomy::ChickenHuntReward(MISSION_LEVEL);
}

// Flying

bool TempMissionOverlayDuckHunt::AreAnyChickensInTheAir() const {
    return std::ranges::any_of(flyingChickens, [](const Flight& flight) { return flight.chicken != nullptr; });
}

Routine TempMissionOverlayDuckHunt::SpawnChicken(float delay) {
    // While the timers are paused the wave neither counts nor starts its delay.
    while (GameController::pauseTimers) {
        Log::Info("SpawnChicken waiting");
        co_await Seconds(POLL_SECONDS);
    }
    // Counted before the hens appear, because their speed depends on it: the first wave already
    // flies with a count of 1.
    ++chickCount;
    co_await Seconds(delay);
    while (AreAnyChickensInTheAir()) co_await Seconds(POLL_SECONDS);

    int count = DrawGroupSize();
    // Each hen needs a container of its own, so a larger draw is cut to the number there are.
    if (count > Count(flyingChickens)) {
        Log::Error("TempMissionOverlayDuckHunt.SpawnChicken: {} hens for {} containers", count, Count(flyingChickens));
        count = Count(flyingChickens);
    }
    for (int i = 0; i < count; ++i) {
        while (IsInterrupted()) co_await Seconds(POLL_SECONDS);
        SpawnOneChicken(i);
        co_await Seconds(SECONDS_BETWEEN_HENS);
    }
}

float TempMissionOverlayDuckHunt::GetSpeedForThisType(int chickType) {
    // Type 2 draws from 0.3 to 0.9, while type 9 has no row and takes the last, 0.7 to 1.
    const Climb climb = IsValidIndex(CLIMBS, chickType) ? CLIMBS[chickType] : CLIMBS.back();
    return Random::Range(climb.min, climb.max);
}

void TempMissionOverlayDuckHunt::SpawnOneChicken(int containerIndex) {
    Flight& flight = flyingChickens[containerIndex];
    // A wave that was cleared while it was still taking off overlaps the next.
    if (flight.chicken) return;

    flight.typeIndex = DetermineChickenToSpawn();
    // Hens start at the bottom edge, at a random place across the sky.
    flight.position = {Random::Value(), 0};
    const Vec2 direction{Random::Range(-1.0f, 1.0f), GetSpeedForThisType(flight.typeIndex)};
    const float speed = BASE_SPEED + std::min(SPEED_PER_WAVE * static_cast<float>(chickCount), MAX_EXTRA_SPEED);
    // Scaling by the length keeps the speed equal for all directions in a wave. The upward part is
    // at least 0.1, so the length is never zero. In wave 1 the speed is 0.475, and a direction of
    // (0.3, 0.4) with length 0.5 becomes (0.285, 0.38).
    flight.velocity = direction * (speed / direction.Length());

    SceneObject& container = *chickContainers[containerIndex];
    container.SetActive(true);
    SceneObject& hen = Instantiate(chickenTemplate, &container);
    hen.SetAsFirstSibling();
    flight.chicken = hen.Get<ItemSpriteBehaviour>();
    flight.chicken->SetChickState(true);
    flight.chicken->SetType(*Game::Controller().GetChickData(flight.typeIndex));
    flight.chicken->SetSortingLayer(Layers::OVERLAY_TOP);
    flight.chicken->SetFlying(true);
    // Placed at once, or the hen would show where the container's last one was until the next
    // Update.
    PlaceContainer(containerIndex);
}

void TempMissionOverlayDuckHunt::UpdateChickenPosition(int containerIndex) {
    Flight& flight = flyingChickens[containerIndex];
    flight.position += flight.velocity * Time::Delta();
    Rebound(flight.position.x, flight.velocity.x);
    Rebound(flight.position.y, flight.velocity.y);
    PlaceContainer(containerIndex);
}

void TempMissionOverlayDuckHunt::PlaceContainer(int containerIndex) {
    const Flight& flight = flyingChickens[containerIndex];
    SceneObject& container = *chickContainers[containerIndex];
    // With both anchors on one point, the container sits at that share of its parent's width and
    // height, whatever the parent's size.
    container.anchorMin = container.anchorMax = flight.position;
    // A negative scale mirrors the hen when it flies left.
    container.scale.x = flight.velocity.x < 0 ? -1 : 1;
}

// Shooting

void TempMissionOverlayDuckHunt::Shoot() {
    EffectController& effects = *EffectController::Instance();
    effects.FlashScreen();
    effects.SpawnParticleToTouchPos(shotParticles);
    AudioController::Instance()->PlayGUISound(shootSound);
}

void TempMissionOverlayDuckHunt::OnMissedPressed() {
    // A tap on an empty sky, between two waves, fires nothing.
    if (AreAnyChickensInTheAir()) Shoot();
}

void TempMissionOverlayDuckHunt::OnChickenPressed(int chickenContainerIndex) {
    Flight* flight = RowAt(flyingChickens, chickenContainerIndex);
    // A press can come for a container whose hen is already gone, and it then neither shoots nor
    // scores.
    if (!flight || !flight->chicken) return;
    Shoot();

    SceneObject& container = *chickContainers[chickenContainerIndex];
    // The roast takes its type from the flight and is spawned at the container, so this comes
    // before the container is switched off.
    PlayView::Instance()->SpawnRoast(*Game::Controller().GetChickData(flight->typeIndex), container, 0, "", false);
    flight->chicken->OnExplode(false);
    flight->chicken->Object().Destroy();
    // This frees the place, and the check for an empty sky below counts on it.
    flight->chicken = nullptr;
    container.SetActive(false);

    if (!AreAnyChickensInTheAir()) {
        duckHuntAnim->SetTrigger(FOX_TRIGGER);
        PlaySound(foxSound);
        // Past the first wave, which Start launches, this is what brings on each new one.
        StartRoutine(SpawnChicken(Random::Range(SHORTEST_WAVE_DELAY, LONGEST_WAVE_DELAY)));
    }
    IncreaseScore(1);
}

}  // namespace henvale
