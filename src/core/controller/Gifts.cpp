/*
 * Schedules reminder notifications for a fixed set of return gifts, finds the gift that has fallen
 * due and shows it as a reward; it also runs the cooldown of the daily gift.
 * SetupNotificationGifts schedules on its first pass and, once the saved flag is set, hands over
 * to CheckNotificationGifts, which leaves the due gift in notificationGiftDay and
 * showNotificationGiftASAP. ProcessNotificationGiftCheck waits for the play view before
 * CheckNotificationGiftStatus takes that pair, marks the gift as given and opens the dialog.
 */
#include <algorithm>

#include "core/controller/Game.h"
#include "core/records/RewardItem.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/services/Notifications.h"
#include "progression/rewards/CollectRewardDialog.h"

namespace henvale {

namespace {

/// A gift for coming back, some days after the game first started.
struct ReturnGift {
    // Counted from notificationGiftSetTime, and also the key by which a pending gift is found
    // again, so no two rows may share a day.
    int day;
    int notificationId;
    bool GameState::*given;
};

// Ascending by day, because the search for a due gift stops at the first match. A player who
// returns on day 8 with nothing taken gets the gift of day 3 first, and a later check finds that
// of day 7.
constexpr ReturnGift RETURN_GIFTS[] = {
    {3, GameController::NOTIFICATION_ID_NOTIFICATION_GIFT_D3, &GameState::notificationGiftD3},
    {7, GameController::NOTIFICATION_ID_NOTIFICATION_GIFT_D7, &GameState::notificationGiftD7},
    {14, GameController::NOTIFICATION_ID_NOTIFICATION_GIFT_D14, &GameState::notificationGiftD14},
    {30, GameController::NOTIFICATION_ID_NOTIFICATION_GIFT_D30, &GameState::notificationGiftD30},
    {90, GameController::NOTIFICATION_ID_NOTIFICATION_GIFT_D90, &GameState::notificationGiftD90},
};

constexpr double GIFT_CHECK_DELAY = 0.2;

Notification ReminderOf(const ReturnGift& gift) {
    return {.id = gift.notificationId,
            .title = "🐓 Extra Special Gift 🐓",
            .text = "🐓🎁 You have a special gift waiting for you 🎁🐓",
            .ticker = "Ticker",
            .vibrate = true,
            .light = true,
            .smallIcon = Notification::Icon::STAR,
            .smallIconColor = {0, 0.4f, 0, 1},
            .largeIcon = "app_icon"};
}

}  // namespace

void GameController::CheckDailyGiftCooldownStatusOnStartup() {
    CountDownCheatPreventionCooldowns();
    if (gameState->cheatPrevention.DailyGiftOnCooldown()) StartDailyGiftCooldown();
}

void GameController::StartDailyGiftCooldown() {
    StartRoutine(DailyGiftCooldown());
}

Routine GameController::DailyGiftCooldown() {
    if (_dailyGiftOnCooldown) {
        Log::Warning("GameController.DailyGiftCooldown: _dailyGiftOnCooldown true");
        co_return;
    }
    const ScopedFlag running(_dailyGiftOnCooldown);
    // Time that has passed since the last count belongs to the old cooldown. If 40 seconds were
    // still uncounted, the fresh cooldown would lose them on its first tick.
    CountDownCheatPreventionCooldowns();
    CheatPreventionData& cooldowns = gameState->cheatPrevention;
    cooldowns.ResetDailyGiftCooldown();
    while (cooldowns.DailyGiftOnCooldown()) {
        co_await Seconds(1);
        CountDownCheatPreventionCooldowns();
    }
}

void GameController::ForceCheckNotificationGiftStatus() {
    StartRoutine(ForceCheckNotificationGiftStatusAfterDelay());
}

Routine GameController::ForceCheckNotificationGiftStatusAfterDelay() {
    if (_forceCheckingNotificationGift) co_return;
    const ScopedFlag running(_forceCheckingNotificationGift);
    co_await Seconds(GIFT_CHECK_DELAY);
    SetupNotificationGifts();
    _checkedNotificationGift = false;
}

void GameController::SetupNotificationGifts() {
    if (*controlState == ControlState::LOAD_PRESTIGE) return;
    GameState& state = *gameState;
    if (state.notificationGiftsAreSet) {
        CheckNotificationGifts();
        return;
    }
    for (const ReturnGift& gift : RETURN_GIFTS) {
        if (!(state.*gift.given)) Notifications::Get().Schedule(ReminderOf(gift), TimeSpan::FromDays(gift.day));
    }
    state.notificationGiftSetTime = DateTime::UtcNow();
    state.notificationGiftsAreSet = true;
}

void GameController::CheckNotificationGifts() {
    // A gift still waiting to be shown keeps its day; resetting it to -1 would leave the lookup in
    // CheckNotificationGiftStatus without a row.
    if (showNotificationGiftASAP) return;
    const GameState& state = *gameState;
    notificationGiftDay = -1;
    for (const ReturnGift& gift : RETURN_GIFTS) {
        if (state.*gift.given || state.notificationGiftSetTime.AddDays(gift.day) > DateTime::UtcNow()) continue;
        Notifications::Get().Cancel(gift.notificationId);
        notificationGiftDay = gift.day;
        showNotificationGiftASAP = true;
        return;
    }
}

void GameController::ProcessNotificationGiftCheck() {
    if (_checkedNotificationGift || !_startMethodIsComplete) return;
    // A prestige load uses up the check without showing anything. When the play view is merely not
    // on top, the check stays open and a later call tries again.
    if (*controlState == ControlState::LOAD_PRESTIGE) {
        _checkedNotificationGift = true;
    } else if (PlayView::IsOnTop()) {
        _checkedNotificationGift = true;
        CheckNotificationGiftStatus();
    }
}

void GameController::CheckNotificationGiftStatus() {
    if (!std::exchange(showNotificationGiftASAP, false)) return;
    // Only now, so that a player who leaves while it waits finds it again.
    (*gameState).*std::ranges::find(RETURN_GIFTS, notificationGiftDay, &ReturnGift::day)->given = true;
    const std::shared_ptr<RewardItem> gift = GameEconomy::GetNotificationGift(notificationGiftDay);
    gift->icon = notificationGiftIcon;
    CollectRewardDialog::SetRewardItem(gift);
    CollectRewardDialog::Show();
}

}  // namespace henvale
