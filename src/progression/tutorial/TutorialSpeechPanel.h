#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class TutorialStepOverlay;

/// Arranges the farmer and his speech box within their half of the screen, so that they keep clear of the target.
/// It also shows how far the line has come, and whether a tap anywhere goes on.
class TutorialSpeechPanel final : public Component {
public:
    Handle<TutorialStepOverlay> overlay;
    /// Spans the box, with the farmer on its left; it is mirrored to bring him to the right.
    Handle<SceneObject> speaker;
    /// Lies over the box and goes to the farmer's side.
    Handle<SceneObject> nameTag;
    Handle<SceneObject> continueHint;
    /// One for each step of the longest line.
    std::vector<Handle<Image>> pageDots;
    /// From the outer edge of the screen.
    float margin = 0;

private:
    void LateUpdate() override;
    void ShowProgress();
};

}  // namespace henvale
