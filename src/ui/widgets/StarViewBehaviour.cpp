/*
 * Paints a row of images to show a level, one colour over another. SetLevel keeps the level and
 * has SetStarColors paint from the first star on.
 */
#include "ui/widgets/StarViewBehaviour.h"

#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void StarViewBehaviour::Awake() {
    if (stars.empty()) {
        for (Image* star : Object().GetAllInChildren<Image>()) stars.emplace_back(star);
    }
    // A row that wakes late keeps the level that it was given while hidden.
    SetLevel(_level);
}

void StarViewBehaviour::SetLevel(int starLevel) {
    _level = starLevel;
    const int count = Count(stars);
    if (count > 0 && starLevel > 3 * count) {
        static LogOnce setLevelError;
        setLevelError.Error("stars out of index at: {}", Object().name);
    }
    // The order matters, as later colours cover earlier ones. With five stars, level 7 leaves two
    // in the second colour and three in the first; negative counts paint nothing.
    SetStarColors(count, emptyColor);
    SetStarColors(starLevel, filledColorTier1);
    SetStarColors(starLevel - count, filledColorTier2);
    SetStarColors(starLevel - 2 * count, filledColorTier3);
}

void StarViewBehaviour::SetStarColors(int howManyStars, Color color) {
    for (int i = 0; i < howManyStars && i < Count(stars); ++i) stars[i]->color = color;
}

}  // namespace henvale
