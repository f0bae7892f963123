/*
 * Writes the version and then removes itself, even where the object carries no text to write to.
 */
#include "ui/hud/VersionTextBehaviour.h"

#include "platform/device/BuildSettings.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void VersionTextBehaviour::OnEnable() {
    if (auto* label = Object().Get<Text>()) label->SetText(BuildSettings::VERSION);
    Remove();
}

}  // namespace henvale
