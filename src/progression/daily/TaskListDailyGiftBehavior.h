#pragma once

#include <vector>

#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"
#include "platform/math/Color.h"
#include "platform/scene/ClassWide.h"
#include "progression/tasks/TaskListItemBehavior.h"

namespace henvale {

/// The shop's row for the daily gift: the seven-day streak, the countdown and the claim.
class TaskListDailyGiftBehavior : public TaskListItemBehavior {
public:
    /// There is one gift for each run of the app, however long it runs.
    static inline ClassWide<bool> GIFT_CLAIMED_IN_THIS_SESSION;

    /// One for each day of the cycle.
    std::vector<Handle<Image>> dailyStars;
    Color starDoneColor;
    Color starNotDoneColor;
    Sprite dailyGiftNormal;
    /// For the seventh day.
    Sprite dailyGiftSpecial;
    Handle<Text> timerText;
    Handle<SceneObject> donePanel;
    Handle<SceneObject> notDoneYetPanel;
    /// Both on `notDoneYetPanel`. The sign takes the caption's place after a claim, when there is no countdown.
    Handle<SceneObject> timerCaption;
    Handle<SceneObject> claimedSign;

    void StartTimer();
    void OnTaskPressed() override;
    void CollectReward() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleTaskTypeInUpdateUI() override;

    Routine TimerCoroutine();
    Routine ResetGiftTimer();
    /// False once there is nothing left to count.
    bool ShowStatus();
    void OfferGift(bool special, MoneyValue gift) const;

    bool _running = false;
};

}  // namespace henvale
