/*
 * Answers a request for the reward with a logged error and a null pointer.
 */
#include "progression/missions/TempMissionOverlayBubbleButt.h"

#include "platform/device/Log.h"

namespace henvale {

std::shared_ptr<RewardItem> TempMissionOverlayBubbleButt::GetMissionReward() {
    Log::Error("IMPLEMENT");
    return nullptr;
}

}  // namespace henvale
