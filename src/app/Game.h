#pragma once

#include "platform/scene/AppDefinition.h"

namespace henvale {

/// The game's scenes, layers and named templates, for the engine to run.
AppDefinition DefineGame();

}  // namespace henvale
