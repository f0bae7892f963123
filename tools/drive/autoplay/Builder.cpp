#include "drive/autoplay/Builder.h"

#include <algorithm>

#include "ui/widgets/StarViewBehaviour.h"

namespace henvale {
namespace {

/// A room is saved for as soon as a star costs this share of its price.
constexpr double ROOM_EFFORT_SHARE = 0.15;
/// A hen pays at once, where a level is only a step towards one.
constexpr double HEN_EFFORT_SHARE = 0.3;
/// A star that unlocks a kind of hen never yet owned is wanted more than it pays.
constexpr double NOVELTY_EFFORT_SHARE = 0.35;
/// It is not worth changing rooms for a buy that is less than this much better.
constexpr double WORTH_THE_WALK = 1.5;
/// Levels go five at a time in the Barn's early days, and then a star's worth.
constexpr int EARLY_LEVELS_PER_PRESS = 5;
constexpr int LEVELS_PER_PRESS = 25;

}  // namespace

bool Builder::Act() {
    NoteRooms();
    if (Look().Find("LockedRoomOverlay")) return ConsiderLockedRoom();
    if (Look().Find("UpgradeControls")) return UpgradeNests();
    return FillEmptyNest() || PursueBestWish();
}

void Builder::NoteRooms() {
    const SceneObject* browser = Look().Find("RoomBrowser");
    for (int room = 0; browser && room < Room::ROOM_COUNT; ++room) {
        const SceneObject* icon = Look().Find("Room" + std::to_string(room), browser);
        if (!icon) continue;
        if (Look().Find("Glow", icon)) notes.shownRoom = room;
        Notebook::RoomNote& note = notes.rooms.at(room);
        const bool owned = !Look().Find("Lock", icon);
        if (owned != note.owned) note = {.owned = owned, .wish = {.room = room}, .visitedAt = hand.Now()};
        note.known = true;
    }
}

bool Builder::ConsiderLockedRoom() {
    SceneObject* buy = Look().Find("BuyRoomSoftButton");
    const double price = Look().Amount(buy).value_or(Notebook::NEVER);
    notes.Here().wish = {notes.shownRoom, price, price * ROOM_EFFORT_SHARE};
    if (notes.BestWish().room == notes.shownRoom && Look().Coins() >= price && hand.Tap(buy)) return true;
    if (!GoTo(notes.HomeRoom())) hand.Wait();
    return true;
}

bool Builder::FillEmptyNest() {
    if (Look().Coins() < notes.Here().eggPrice) return false;
    const std::vector<SceneObject*> empty = Look().FindAll("PlusButton");
    return !empty.empty() && _trip.IsDue(hand) && hand.Tap(empty.front());
}

std::optional<Wish> Builder::Appraise(int slot) {
    const SceneObject* nest = Look().Find("Nest" + std::to_string(slot));
    const SceneObject* stars = nest ? Look().Find("Stars", nest) : nullptr;
    if (!stars) return std::nullopt;
    const int starCount = stars->Get<StarViewBehaviour>()->Level();
    if (starCount > notes.FinestHen()) notes.cashForUpgrades = 0;  // A finer hen has her own multipliers.
    notes.Here().stars.at(slot) = starCount;

    const std::optional<double> price = Look().Amount(Look().Find("UpgradeButton", nest));
    if (!price) return std::nullopt;
    if (Look().Find("ChickenOffer", nest)) return Wish{notes.shownRoom, *price, *price * HEN_EFFORT_SHARE};

    const std::string progress = Look().Text(Look().Find("Level", nest));  // "7 / 25"
    const double done = Glance::ReadAmount(progress).value_or(0);
    const double needed = Glance::ReadAmount(progress.substr(progress.find('/') + 1)).value_or(0);
    const double perPress = Look().Amount(Look().Find("MultiplierButton")).value_or(1);
    const double toNextStar = *price * std::max(1.0, (needed - done) / perPress);
    const bool leads = starCount >= notes.FinestHen();
    return Wish{notes.shownRoom, *price, leads ? toNextStar * NOVELTY_EFFORT_SHARE : toNextStar};
}

bool Builder::UpgradeNests() {
    const int levelsPerPress = notes.RoomsOwned() > 1 ? LEVELS_PER_PRESS : EARLY_LEVELS_PER_PRESS;
    SceneObject* multiplier = Look().Find("MultiplierButton");
    if (Look().Amount(multiplier) != levelsPerPress && hand.Tap(multiplier)) return true;

    Wish& best = notes.Here().wish = {notes.shownRoom, Notebook::NEVER, Notebook::NEVER};
    int bestSlot = 0;
    for (int slot = 0; slot < Room::SLOT_COUNT; ++slot) {
        if (const std::optional<Wish> wish = Appraise(slot); wish && wish->effort < best.effort) {
            best = *wish;
            bestSlot = slot;
        }
    }
    if (best.effort <= notes.BestWish().effort * WORTH_THE_WALK &&
        hand.Tap("UpgradeButton", Look().Find("Nest" + std::to_string(bestSlot)))) {
        return true;
    }
    // With coins left for another room, the trip goes on there.
    if (notes.BestWish().room == notes.shownRoom || Look().Coins() < notes.BestWish().price) _trip.Done(hand);
    if (!hand.Tap("UpgradesViewToggle")) hand.Wait();
    return true;
}

bool Builder::PursueBestWish() {
    const Wish& wish = notes.BestWish();
    if (!_trip.IsDue(hand) || Look().Coins() < wish.price) return false;
    if (wish.room != notes.shownRoom) return GoTo(wish.room);
    return hand.Tap("UpgradesViewToggle");
}

}  // namespace henvale
