#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Starts the play-analytics and app-events services, and lives for the whole run.
class InitializeAnalytics final : public Component {
    void Start() override;
};

}  // namespace henvale
