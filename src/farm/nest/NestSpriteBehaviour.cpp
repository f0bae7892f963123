/*
 * Picks the picture for a nest level and puts its halves into the back and front images, tinting
 * both once the level runs past the last picture. The pictures and the particle prefab come from
 * the shared `PlayView`. An empty picture list or a negative level is logged and leaves the nest
 * as it was.
 */
#include "farm/nest/NestSpriteBehaviour.h"

#include <algorithm>

#include "farm/nest/NestSprite.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "ui/effects/EffectController.h"

namespace henvale {
namespace {

constexpr double CHANGE_DELAY_SECONDS = 0.25;
constexpr int LAST_WHITE_LEVEL = 5;
constexpr float GREEN_LOST_PER_LEVEL = 0.19f;

}  // namespace

void NestSpriteBehaviour::ChangeNestSprite(int nestLevel, bool useParticleEffect) {
    const PlayView* playView = PlayView::Instance();
    if (!playView || playView->nestSprites.empty()) {
        Log::Error("WARNING. NestSpriteBehaviour.ChangeNestSprite: nestSprites array has no items!");
        return;
    }
    if (nestLevel < 0) {
        Log::Error("WARNING. NestSpriteBehaviour.ChangeNestSprite: given nestLevel:{} invalid.", nestLevel);
        return;
    }

    const int lastLevel = Count(playView->nestSprites) - 1;
    // Holds its own copy of the picture, so the delayed call need not look at the list again. With
    // six pictures, level 8 takes the one at index 5.
    const auto show = [this, nestLevel, lastLevel, picture = playView->nestSprites[std::min(nestLevel, lastLevel)]] {
        nestBackImage->sprite = picture.back;
        nestImage->sprite = picture.front;
        if (nestLevel <= lastLevel) return;
        // Level 7 gives 1 - 0.19 * 2 = 0.62; from level 11 the clamp keeps green at 0.
        const float green = Clamp01(1 - GREEN_LOST_PER_LEVEL * static_cast<float>(nestLevel - LAST_WHITE_LEVEL));
        nestBackImage->color = nestImage->color = {1, green, 1};
    };
    if (!useParticleEffect) {
        show();
        return;
    }

    if (!playView->nestLevelUpParticlePrefab) {
        Log::Error("nest particle effect is null");
    } else if (EffectController* effects = EffectController::Instance()) {
        effects->SpawnParticles(playView->nestLevelUpParticlePrefab, nestImage->Object());
    }
    // Runs even when the prefab is missing: that costs the particles, not the new picture.
    After(CHANGE_DELAY_SECONDS, show);
}

}  // namespace henvale
