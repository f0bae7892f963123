#pragma once

#include <functional>

namespace henvale {

class SceneObject;

void BuildSpinWheelDialog(SceneObject& root);

/// The wheel's icon in the left column.
void BuildLeftMenuSpinWheelItem(SceneObject& root);
/// The wheel's row in the shop. It sets its own height.
void BuildSpinwheelRow(SceneObject& root, std::function<void()> onPressed);

}  // namespace henvale
