/*
 * Finds out whether controls may be used by climbing from an object to the root, and copies a
 * group's settings to a duplicate.
 */
#include "platform/scene/CanvasGroup.h"

#include "platform/scene/SceneObject.h"

namespace henvale {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->_parent) {
        // One disabled group is enough; a group further down cannot overrule it.
        if (above->_group && !above->_group->interactable) return false;
    }
    return true;
}

void CanvasGroup::CopyTo(SceneObject& copy) const {
    auto& twin = copy.Add<CanvasGroup>();
    twin.alpha = alpha;
    twin.interactable = interactable;
    twin.blocksTouches = blocksTouches;
}

}  // namespace henvale
