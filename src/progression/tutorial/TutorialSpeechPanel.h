#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/tutorial/SpeechPanelPlacement.h"

namespace henvale {

class Image;
class TutorialStepOverlay;
struct QuestData;

/// Places the farmer and his speech box where they leave the step's target and the words around it in sight,
/// preferring their half of the screen, and keeping to it where the step says so. It also shows how far the line has
/// come, and whether a tap anywhere goes on.
class TutorialSpeechPanel final : public Component {
public:
    Handle<TutorialStepOverlay> overlay;
    Handle<SceneObject> continueHint;
    /// Stands on the box; turned round when he stands on its right.
    Handle<SceneObject> farmerStand;
    /// One for each step of the longest line.
    std::vector<Handle<Image>> pageDots;
    SpeechPanelPlacement::Shape shape;

private:
    void LateUpdate() override;
    std::optional<SpeechPanelPlacement::Band> ForcedBand(const QuestData& step) const;
    SpeechPanelPlacement::Placement Preferred() const;
    std::vector<SpeechPanelPlacement::Subject> Subjects() const;
    void Apply(const SpeechPanelPlacement::Placement& placement, bool glide);
    void ShowProgress();

    const QuestData* _step = nullptr;
    std::optional<SpeechPanelPlacement::Placement> _placement;
    double _nextPlanTime = 0;
    float _boxBottom = 0;
    double _lastMoveTime = 0;
};

}  // namespace henvale
