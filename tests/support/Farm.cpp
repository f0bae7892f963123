/*
 * Builds the saved state that tests start the game from. The constructor fills in a complete,
 * playable save, each With method changes one part and returns the farm for chaining, and ToJson
 * writes the result in the game's own save format. Hens, nests and managers are placed by index
 * into rooms that the constructor has already made.
 */
#include "support/Farm.h"

#include <algorithm>

#include "core/data/ItemDatabase.h"
#include "core/economy/GameEconomy.h"
#include "core/save/SavedFields.h"
#include "core/store/IAPProductDatabase.h"
#include "platform/device/Clock.h"
#include "platform/device/Json.h"

namespace henvale {
namespace {

// Short of a full day, but long enough that no daily gift is due when the game loads.
constexpr double HOURS_UNTIL_DAILY_GIFT = 23.5;

// The word Tutorial alone is not enough: such a key must also end in Complete, so other tutorial
// data is left alone.
bool IsProgressFlag(std::string_view key) {
    return key.starts_with("reached") || key.starts_with("kitchen") ||
           (key.find("Tutorial") != key.npos && key.ends_with("Complete"));
}

/// Going by the saved keys, so that no list of the flags needs keeping here.
void SetEveryProgressFlag(GameState& state) {
    // Saves the state to learn its keys, then loads back an object that holds just the matching
    // ones, each set to true. The constructor does this first, so its own values go on top.
    const Json saved = Json::Parse(ToSavedJson(state)).value();
    Json flags = Json::Object();
    for (const Json::Member& member : saved.Members()) {
        if (IsProgressFlag(member.key)) flags.Set(member.key, true);
    }
    FromSavedJson(flags.Dump(), state);
}

}  // namespace

Farm::Farm() {
    const ItemDatabase& items = ItemDatabase::Get();
    SetEveryProgressFlag(_state);
    _state.firstTimePlaying = false;
    _state.forceRecreateRoomsOnce = false;
    _state.upgradeBuyButtonEggPurchased = true;
    _state.prestigeTotalStatisticValueSet = true;
    _state.userHasRatedApp = true;
    _state.notificationGiftsAreSet = true;
    _state.statistics.playSessionCount = 1;

    // Start-up gives the rooms their names, kinds and prices.
    _state.rooms.resize(Room::ROOM_COUNT);
    // WithRooms compares these indexes, so they must be set before it is called below.
    for (int i = 0; i < Room::ROOM_COUNT; ++i) _state.rooms[i].roomIndex = i;
    for (const UpgradeData& upgrade : items.upgradeTypes) _state.RegisterUpgradeItem(&upgrade);
    // These records start out absent. WithAbility and SavedAt reach into them without checking, so
    // they must exist before either is called.
    _state.abilitySaveData.emplace(items.abilityTypes);
    _state.taskSaveData.emplace();
    _state.dailyQuestData.emplace();
    _state.ValidateIAPSaveData(IAPProductDatabase::Get(), items);
    _state.CheckMissionData();
    WithRooms(1);
    SavedAt(SimulatedClock::DefaultStart());
}

Farm& Farm::WithHen(int slot, ChickType type, int room) {
    WithEgg(slot, type, room);
    // A hen is an egg that has already hatched, so everything else is set up by WithEgg.
    Nest(slot, room).item()->state.eggState = false;
    return *this;
}

Farm& Farm::WithHens(int count, ChickType type, int room) {
    for (int slot = 0; slot < count; ++slot) WithHen(slot, type, room);
    return *this;
}

Farm& Farm::WithEgg(int slot, ChickType type, int room) {
    ChickItem egg(&ItemDatabase::Get().chickTypes.at(static_cast<std::size_t>(type)));
    // Uses the current moment of the save. A later SavedAt moves it along with the rest, so the
    // two calls may come in either order.
    egg.state.lastTapTime = DateTime(_state.lastPauseTime.Ticks());
    Nest(slot, room).SetItem(egg);
    return *this;
}

Farm& Farm::WithNestLevel(int slot, int level, int room) {
    ItemSlot& nest = Nest(slot, room);
    nest.upgradeLevel = level;
    // A star for each milestone reached, and a level equal to a milestone counts as reaching it.
    // For example, milestones of 10, 25 and 50 would give level 25 two stars.
    nest.starLevel = static_cast<int>(std::ranges::count_if(GameEconomy::slotUpgradeMilestones,
                                                            [level](int milestone) { return milestone <= level; }));
    return *this;
}

Farm& Farm::WithMoney(float amount, Currency currency) {
    for (MoneyValue* balance : {&_state.softMoneyAmount, &_state.hardMoneyAmount, &_state.prestigeMoneyAmount}) {
        if (balance->currency == currency) balance->amount = amount;
    }
    return *this;
}

Farm& Farm::WithRooms(int count) {
    // Also locks the rooms from that number on, so a smaller count undoes a larger one.
    for (Room& room : _state.rooms) room.unlocked = room.roomIndex < count;
    return *this;
}

Farm& Farm::WithManager(int managerIndex, int room) {
    _state.rooms.at(room).roomManagerIndex = managerIndex;
    return *this;
}

Farm& Farm::WithAbility(int abilityId, int charges) {
    _state.abilitySaveData->AddAbility(abilityId, charges);
    return *this;
}

Farm& Farm::SavedAt(DateTime utc) {
    _state.lastPauseTime = _state.notificationGiftSetTime = utc;
    // The only one of these times kept as local time; the others stay in UTC.
    _state.lastPlayTime = utc.ToLocalTime();
    // A save at noon puts the next gift at 11:30 the following day.
    _state.taskSaveData->nextDailyGiftDateTime = utc.AddHours(HOURS_UNTIL_DAILY_GIFT);
    for (Room& room : _state.rooms) {
        for (ItemSlot& nest : room.itemSlots) {
            // Empty nests have no item and are passed over.
            if (ChickItem* hen = nest.item()) hen->state.lastTapTime = DateTime(utc.Ticks());
        }
    }
    return *this;
}

Farm& Farm::With(const std::function<void(GameState&)>& change) {
    change(_state);
    return *this;
}

std::string Farm::ToJson() const {
    return ToSavedJson(_state);
}

}  // namespace henvale
