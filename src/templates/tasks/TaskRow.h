#pragma once

#include "templates/kit/Kit.h"

namespace henvale {

class TaskListItemBehavior;

/// Makes the row's object a card with the task's icon and title, which turns golden once the task is complete.
kit::ListRowParts DressTaskRow(TaskListItemBehavior& row, const kit::ListRowOptions& options);
/// Fills the card's footer with the task's bar.
void AddProgressBar(TaskListItemBehavior& row, const kit::ListRowParts& card);
/// Puts the button that collects the task in the card's slot.
kit::ButtonParts AddCollectButton(TaskListItemBehavior& row, const kit::ListRowParts& card, kit::ButtonOptions options);

}  // namespace henvale
