#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace henvale {

class Image;

/// Colours a row of stars for a level, wrapping into two more colours when the level exceeds the row.
class StarViewBehaviour final : public Component {
public:
    /// When empty, all images below the object.
    std::vector<Handle<Image>> stars;
    Color emptyColor{0.5f, 0.5f, 0.5f};
    Color filledColorTier1{1, 0.92f, 0.016f};
    Color filledColorTier2{0, 0, 1};
    Color filledColorTier3{0, 1, 0};

    void SetLevel(int starLevel);
    int Level() const { return _level; }
    void SetStarColors(int howManyStars, Color color);

private:
    void Awake() override;

    int _level = 0;
};

}  // namespace henvale
