#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class TutorialStepOverlay;

/// Places the farmer and his speech box in their half of the screen, clear of a target that reaches into it.
/// It also shows how far the line has come, and whether a tap anywhere goes on.
class TutorialSpeechPanel final : public Component {
public:
    Handle<TutorialStepOverlay> overlay;
    Handle<SceneObject> continueHint;
    /// One for each step of the longest line.
    std::vector<Handle<Image>> pageDots;
    /// From the outer edge of the shortest screen.
    float margin = 0;

private:
    void LateUpdate() override;
    void ShowProgress();
};

}  // namespace henvale
