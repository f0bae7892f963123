#pragma once

#include "drive/autoplay/Activity.h"

namespace henvale {

/// Does as the farmer says, and sits through videos.
class TutorialFollower final : public Activity {
public:
    using Activity::Activity;

    bool Act() override;
};

}  // namespace henvale
