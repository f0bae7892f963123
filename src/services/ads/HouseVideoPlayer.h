#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/services/AdNetwork.h"

namespace henvale {

class Image;
class Text;
struct MusicTrackData;

/// Runs the house video's countdown and its skip button, and destroys its object at the end.
class HouseVideoPlayer final : public Component {
public:
    /// Is told once how the video ended.
    std::function<void(AdResult)> finish;
    Handle<Text> countdownLabel;
    /// Empties as the video runs.
    Handle<Image> countdownDial;
    Handle<SceneObject> skipButton;
    const MusicTrackData* music = nullptr;

    void OnSkipPressed() { End(AdResult::SKIPPED); }

private:
    void Start() override;
    void Update() override;

    void End(AdResult result);
    void TakeOverGame(bool takeOver) const;

    double _startTime = 0;
};

}  // namespace henvale
