#pragma once

#include "drive/autoplay/Activity.h"

namespace henvale {

/// Plays the three missions.
class MissionPlayer final : public Activity {
public:
    using Activity::Activity;

    bool Act() override;

private:
    bool PopHen(const SceneObject& grid);
};

}  // namespace henvale
