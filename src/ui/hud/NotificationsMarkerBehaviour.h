#pragma once

#include "platform/scene/Component.h"

namespace henvale {

struct AudioEventData;

/// Chimes whenever its marker appears.
class NotificationsMarkerBehaviour final : public Component {
public:
    const AudioEventData* appearSound = nullptr;

private:
    void OnEnable() override;
};

}  // namespace henvale
