/*
 * Controls how an egg or roast looks: sprite, tint, sorting order, shimmer and whether it is
 * drawn. RefreshSprite derives the image's visibility from the state flags, and CheckShimmering
 * reads that result, so a change of flags needs them in that order. Turning into an omelette is a
 * routine that hides the egg, waits while it cooks and then shows the plate.
 */
#include "farm/eggs/PhysEggBehaviour.h"

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/graphics/Image.h"
#include "platform/physics/RigidBody.h"
#include "progression/missions/TempMissionOverlayHyperactive.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/audio/AudioController.h"
#include "ui/sprites/ColoredSpriteBehaviour.h"

namespace henvale {

namespace {

using Shimmer = ChickData::ShimmeringType;

const HSVColor whiteHSVColor{0, 1, 1, 1};
const HSVColor silverHSVColor{0, 0, 1, 1};
const HSVColor goldenHSVColor{54, 207, 0.95f, 1};

constexpr float COOKING_SECONDS = 1;
constexpr float STEAMING_SECONDS = 0.5f;

}  // namespace

void PhysEggBehaviour::TurnToGoldenEgg() {
    isGoldenEgg = true;
    Object().tag = GOLDEN_EGG_TAG;
    Object().SetSortingOrder(GOLDEN_SORTING_ORDER);
    ChangeSprite(goldenEggSprite);
    // Replaces the tint that SetChickIndex took from the hen, so a golden egg has to be made after
    // that call, or the hen's tint and shimmer would overwrite its own.
    Tint(whiteHSVColor);
    SetShimmeringType(Shimmer::SUPERIOR);
    if (image->IsEnabled() && PlayView::IsOnTop()) PlaySound(goldenEggSound);
    // Reads the room of this egg, so roomIndex has to be set before the egg turns golden.
    lastGoldenEggRoomIndex = roomIndex;
    if (QuestManager* quests = QuestManager::Instance()) quests->CheckGoldenEggTutorialStatus(true);
}

void PhysEggBehaviour::CheckForGoldenRoast(bool guaranteedGoldenRoast) {
    // With a chance of 0.1, a draw of 0.07 makes the roast golden and a draw of 0.4 does not.
    if (guaranteedGoldenRoast || GameEconomy::GetGoldenRoastChance(chickIndex) >= Random::Value()) TurnToGoldenRoast();
}

void PhysEggBehaviour::TurnToGoldenRoast() {
    // Set before the sprite is checked, so a roast without a golden picture still gets the golden
    // factor in GetValue.
    isGoldenRoast = true;
    if (!goldenRoast) {
        Log::Warning("WARNING. PhysEggBehaviour.TurnToGoldenRoast: goldenRoast sprite not set!");
        return;
    }
    ChangeSprite(goldenRoast);
    Object().SetSortingOrder(GOLDEN_SORTING_ORDER);
}

bool PhysEggBehaviour::CanCurrentlyTurnIntoAnOmelette() const {
    return !isAnOmelette && !_changingToOmelette && _canTurnIntoOmeletteNow;
}

void PhysEggBehaviour::EggToOmeletteTransformation(OmeletteLevelType omeletteType) {
    if (CanCurrentlyTurnIntoAnOmelette()) StartRoutine(ChangeToOmelette(omeletteType));
}

Routine PhysEggBehaviour::ChangeToOmelette(OmeletteLevelType omeletteType) {
    omeletteLevel = omeletteType;
    // Set before the first wait, so GetValue applies the omelette factor while the egg is still
    // cooking, and a second request is refused.
    isAnOmelette = true;
    // An egg hidden for good changes only in value; it needs no sprite, effect or wait.
    if (isPermanentlyInvisible) co_return;

    _changingToOmelette = true;
    // Hides the egg before its colour changes, so the new tint is not seen on the old sprite.
    RefreshSprite();
    TakeOmeletteColour();
    // Eggs beyond the cap cook without particles. They are not frozen either, and keep moving
    // until the plate appears.
    if (omeletteEffectsShown < MAX_OMELETTE_EFFECTS_PER_BATCH) {
        omeletteParticleObject->SetActive(!_invisible);
        ++*omeletteEffectsShown;
        Object().rotation = 0;
        body->SetConstraints(RigidBody::Constraints::FREEZE_ALL);
    }
    co_await Seconds(COOKING_SECONDS);

    // A plate lies flat, and no longer rolls.
    Object().rotation = 0;
    // Also lifts FREEZE_ALL, so a plate that was held in the air can fall again.
    body->SetConstraints(RigidBody::Constraints::FREEZE_ROTATION);
    MakeNonColliding();
    ChangeSprite(isGoldenEgg ? goldenOmeletteSprite : omeletteSprite);
    _changingToOmelette = false;
    // The flag must be off before this call, or the image would stay hidden. CheckShimmering has
    // to follow, because the shimmer set in TakeOmeletteColour found the image disabled and showed
    // nothing.
    RefreshSprite();
    CheckShimmering();

    co_await Seconds(STEAMING_SECONDS);
    omeletteParticleObject->SetActive(false);
}

void PhysEggBehaviour::TakeOmeletteColour() {
    Object().SetSortingOrder(isGoldenEgg ? GOLDEN_SORTING_ORDER : OMELETTE_SORTING_ORDER);
    if (isGoldenEgg) {
        Tint(goldenHSVColor);
    } else {
        Tint(omeletteLevel == OmeletteLevelType::SILVER ? silverHSVColor : whiteHSVColor);
    }
    SetShimmeringType(isGoldenEgg ? Shimmer::SUPERIOR : Shimmer::NONE);
}

void PhysEggBehaviour::Tint(const HSVColor& color) {
    if (coloredSpriteBehaviour) coloredSpriteBehaviour->SetHSVColor(color);
}

void PhysEggBehaviour::ChangeSprite(Sprite spriteToChangeTo) {
    image->sprite = spriteToChangeTo;
    image->SetNativeSize();
}

void PhysEggBehaviour::MakeInvisible(bool makeInvisible, bool checkShimmering) {
    // An egg without value for the moment can be hidden but not shown; one hidden for good ignores
    // both requests.
    if (isPermanentlyInvisible || (!makeInvisible && temporarilyNoValue)) return;
    _invisible = makeInvisible;
    RefreshSprite();
    if (checkShimmering) CheckShimmering();
}

void PhysEggBehaviour::RefreshSprite() {
    image->SetEnabled(!_invisible && !_changingToOmelette && !_destroyingEgg);
    // Particles are only switched off here. Showing the egg again does not bring them back.
    if (_invisible) omeletteParticleObject->SetActive(false);
    if (_destroyingEgg) DisableShimmeringParticles();
}

void PhysEggBehaviour::SetShimmeringType(Shimmer type) {
    shimmeringType = type;
    CheckShimmering();
}

void PhysEggBehaviour::CheckShimmering() {
    const bool seen = !isRoast && image->IsEnabled() &&
                      (PlayView::IsOnTop() || TempMissionOverlayHyperactive::hyperActiveMissionRunning);
    SceneObject* shimmer = nullptr;
    if (seen && shimmeringType == Shimmer::METAL) shimmer = shimmeringParticlesMetal;
    if (seen && shimmeringType == Shimmer::GEM) shimmer = shimmeringParticlesGem;
    if (seen && shimmeringType == Shimmer::SUPERIOR) shimmer = shimmeringParticlesSuperior;
    // The chosen shimmer is spared, so a repeated check does not switch a running one off and on
    // again.
    DisableShimmeringParticles(shimmer);
    if (shimmer) shimmer->SetActive(true);
}

void PhysEggBehaviour::DisableShimmeringParticles(const SceneObject* except) {
    for (SceneObject* shimmer : {shimmeringParticlesMetal, shimmeringParticlesGem, shimmeringParticlesSuperior}) {
        if (shimmer && shimmer != except) shimmer->SetActive(false);
    }
}

}  // namespace henvale
