#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace henvale {

/// Every picture with its id, a folder after the other, on as many screens as they need.
std::vector<Template> ArtSheets();

/// Every builder of the UI kit, and both forms of dialog.
std::vector<Template> KitSheets();

}  // namespace henvale
