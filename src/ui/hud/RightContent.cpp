/*
 * Passes the column's visibility on to the daily quest item's particles, since hiding the panel
 * leaves its objects active.
 */
#include "ui/hud/RightContent.h"

#include "progression/daily/DailyQuestItem.h"

namespace henvale {

void RightContent::Show(bool show) {
    SidePanel::Show(show);
    if (DailyQuestItem* item = DailyQuestItem::Instance()) item->ShowParticleObject(show);
}

void RightContent::ShowDailyQuestItem(bool show) {
    if (dailyQuestItem) dailyQuestItem->SetActive(show);
}

}  // namespace henvale
