#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Slider;
struct Task;

/// One small bar of the daily-quest button.
class QuestTaskProgressItemBehavior : public Component {
public:
    static constexpr int FULL = 100;

    Handle<Image> taskImage;
    /// Runs from 0 to `FULL`.
    Handle<Slider> progressSlider;
    Handle<Image> backgroundImage;
    Color normalColor;
    Color completeColor;

    /// The button clears it when it hides, which is before a quest can be drawn anew.
    const Task* currentTask = nullptr;

    void SetSliderProgress(int progress);
    void SetTaskImage(Sprite sprite);
    void UpdateItemProgress();
};

}  // namespace henvale
