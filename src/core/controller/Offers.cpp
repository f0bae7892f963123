/*
 * Runs the timed shop offers and the offers in the left menu. ValidatePackIAPOffers lines the
 * saved offers up with the starter packs by index, and ProcessLimitedTimeOffers then has
 * ProcessStarterPackOffer start, end or restart them by play time and prestige history.
 * OnLimitedTimeOfferStarted is the common way in for a start, so its prestige check and shop
 * updates also cover ForceStartStarterPackOffer. The left-menu offers keep their progress in
 * class-wide flags rather than in the save.
 */
#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "core/store/IAPProductDatabase.h"
#include "core/store/PurchaseManager.h"
#include "platform/device/Log.h"
#include "ui/hud/BottomMenu.h"
#include "ui/hud/LeftContent.h"
#include "ui/offers/LeftMenuEggCookerBehaviour.h"
#include "ui/offers/LeftMenuIAPOfferBehaviour.h"
#include "ui/shop/ShopDialog.h"

namespace henvale {

namespace {

// Each left-menu offer is made at most once in a run of the app.
ClassWide<bool> iapOfferStarted;
ClassWide<bool> eggCookerOfferStarted;
ClassWide<bool> leftMenuIAPForceHidden;

constexpr double MINUTES_UNTIL_OFFERS_IN_FIRST_RUN = 25;
constexpr double MINUTES_UNTIL_OFFERS_IN_FIRST_SESSION = 15;

bool AreLeftMenuOffersDue(const GameState& state) {
    if (!state.reachedShop || !state.shopTutorialComplete) return false;
    const double minutesPlayed = state.statistics.lifetimePlayTime.TotalMinutes();
    // The stricter test comes first: in the first play session 20 minutes are not enough and 26
    // are. Outside it, a session count of 2 passes at once, while a count of 1 needs more than 15
    // minutes.
    if (GameController::firstPlaySession && minutesPlayed <= MINUTES_UNTIL_OFFERS_IN_FIRST_RUN) return false;
    return state.statistics.playSessionCount > 1 || minutesPlayed > MINUTES_UNTIL_OFFERS_IN_FIRST_SESSION;
}

void OfferSpecialBundle(IAPSaveData& purchases, const IAPProductDatabase& store) {
    if (std::exchange(*iapOfferStarted, true)) return;
    const IAPProductData* bundle = RowAt(store.specialHardProducts, purchases.GetNextSpecialHardProductIndex());
    LeftMenuIAPOfferBehaviour* item = LeftMenuIAPOfferBehaviour::Instance();
    if (!bundle || !item || !LeftContent::Instance()) return;
    // The offer lasts for the rest of the day: at 22:30 that is 1.5 hours, or 5400 seconds.
    const TimeSpan untilMidnight = TimeSpan::FromDays(1) - DateTime::Now().TimeOfDay();
    item->SetAliveTime(static_cast<float>(untilMidnight.TotalSeconds()));
    item->SetIcon(bundle->sprite);
    item->Show(true);
}

void OfferEggCooker(const GameState& state, const IAPSaveData& purchases) {
    const std::array clicked{state.hasClickedEggCookerLevel1LeftMenuIcon, state.hasClickedEggCookerLevel2LeftMenuIcon};
    if ((clicked[0] && clicked[1]) || std::exchange(*eggCookerOfferStarted, true)) return;
    LeftMenuEggCookerBehaviour* item = LeftMenuEggCookerBehaviour::Instance();
    if (!item) return;
    const int level = purchases.GetNextPermanentProfitBoostIndex();
    // The next level may lie past the two that have an icon. With only the first icon clicked,
    // level 1 is offered, while level 0 or 2 hides the item.
    const bool offered = IsValidIndex(clicked, level) && !clicked[level];
    if (offered) item->SetEggCookerLevel(level);
    item->Show(offered);
}

}  // namespace

void GameController::ValidatePackIAPOffers() {
    const PurchaseManager* purchases = PurchaseManager::Instance();
    if (!purchases) {
        Log::Error("GameController.ValidatePackIAPOffers: PurchaseManager.instance null");
        return;
    }
    const std::vector<IAPProductData>& packs = purchases->IAPDatabase->starterPacks;
    std::vector<LimitedTimeOffer>& offers = gameState->limitedTimeOffers;
    // Once a pack has been withdrawn, there is no telling which saved offer is which.
    if (offers.size() > packs.size()) offers.clear();
    // Growing keeps the offers already saved: with 3 saved and 5 packs, the first 3 stay as they
    // are and the loop sets up the last 2. With 5 saved and 4 packs, all 4 start afresh.
    offers.resize(packs.size());
    for (std::size_t index = 0; index < packs.size(); ++index) {
        if (offers[index].initialized) continue;
        offers[index].Initialize(packs[index], packs[index].availableAfterFirstPrestige
                                                   ? GameEconomy::IAP_PACK_AFTER_PRESTIGE_DURATION
                                                   : GameEconomy::IAP_PACK_DEFAULT_OFFER_DURATION);
    }
}

void GameController::ProcessLimitedTimeOffers() {
    const PurchaseManager* purchases = PurchaseManager::Instance();
    GameState& state = *gameState;
    if (!purchases || !state.iapSaveData) return;
    const IAPProductDatabase& store = *purchases->IAPDatabase;

    if (state.shopTutorialComplete &&
        state.statistics.lifetimePlayTime.TotalMinutes() >= GameEconomy::MINIMUM_PLAYTIME_FOR_FIRST_STARTERPACK) {
        for (const IAPProductData& pack : store.starterPacks) {
            if (!state.iapSaveData->HasPackBeenPurchased(pack.databaseIndex)) ProcessStarterPackOffer(pack);
        }
    }
    if (AreLeftMenuOffersDue(state)) {
        OfferSpecialBundle(*state.iapSaveData, store);
        OfferEggCooker(state, *state.iapSaveData);
    }
}

void GameController::ProcessStarterPackOffer(const IAPProductData& pack) {
    // Found by databaseIndex, while ValidatePackIAPOffers fills the list by position, so the two
    // have to agree for every pack.
    LimitedTimeOffer* offer = RowAt(gameState->limitedTimeOffers, pack.databaseIndex);
    if (!offer || !offer->initialized) {
        static LogOnce starterPackNullError;
        starterPackNullError.Error("ERROR GameController.ProcessLimitedTimeOffers: gameState.LimitedTimeOffers[{}] {}",
                                   pack.databaseIndex, offer ? "not initialized" : "is null");
        return;
    }

    const bool hasReset = HasPlayerDoneAPrestigeResetAtLeastOnce();
    // A pack meant for the time before the first prestige ends with it, even if its time has not
    // run out.
    if (offer->IsOfferCurrentlyRunning() && hasReset && !pack.availableAfterFirstPrestige) {
        offer->EndOffer();
        return;
    }
    if (!offer->offerStarted) {
        // Waits unstarted; returning here also keeps the error in OnLimitedTimeOfferStarted from
        // being logged on every call.
        if (pack.availableAfterFirstPrestige && !hasReset) return;
        OnLimitedTimeOfferStarted(*offer);
    } else if (offer->HasOfferExpired() && PRESTIGE_HAPPENED_DURING_THIS_SESSION && pack.repeatAfterEachPrestige) {
        OnLimitedTimeOfferStarted(*offer);
    }
    offer->ProcessOffer();
}

void GameController::OnLimitedTimeOfferStarted(LimitedTimeOffer& offer) {
    const IAPProductData* pack = offer.product();
    if (pack && pack->availableAfterFirstPrestige && !HasPlayerDoneAPrestigeResetAtLeastOnce()) {
        Log::Error(
            "GameController.OnLimitedTimeOfferStarted: trying to start an offer that needs a prestige reset for it. "
            "Not "
            "allowing this.");
        return;
    }
    offer.StartOffer();
    if (BottomMenu* tabs = BottomMenu::Instance(); tabs && !ShopDialog::IsOnTop()) {
        tabs->SetNotificationsMarker(BottomMenu::BottomMenuButtons::SHOP, true);
    }
    if (ShopDialog::IsOpen()) ShopDialog::Instance()->UpdateDealsList();
}

// Returns the first running offer of that type in list order, or null. The pointer leads into the
// vector in gameState, so it must not be kept across ValidatePackIAPOffers, which may clear or
// resize that vector.
LimitedTimeOffer* GameController::GetCurrentLimitedTimeOffer(IAPProductData::PackType packType) const {
    if (!PurchaseManager::Instance()) return nullptr;
    for (LimitedTimeOffer& offer : gameState->limitedTimeOffers) {
        const IAPProductData* pack = offer.product();
        if (pack && pack->packType == packType && offer.IsOfferCurrentlyRunning()) return &offer;
    }
    return nullptr;
}

LimitedTimeOffer* GameController::GetStarterPackOffer(int starterPackIndex) const {
    return gameState->GetLimitedTimeOffer(starterPackIndex);
}

void GameController::ForceStartStarterPackOffer() {
    for (LimitedTimeOffer& offer : gameState->limitedTimeOffers) {
        // Cleared even for a pack that the prestige check then refuses; such an offer is left
        // unstarted and waits for the first prestige.
        offer.offerStarted = false;
        offer.offerEnded = false;
        OnLimitedTimeOfferStarted(offer);
    }
}

void GameController::ForceHideLeftMenuIAPOffer() {
    LeftMenuIAPOfferBehaviour* item = LeftMenuIAPOfferBehaviour::Instance();
    // The exchange stands last, so the one forced hide is not spent while the item is missing.
    if (iapOfferStarted && item && !std::exchange(*leftMenuIAPForceHidden, true)) item->HideAndResetTimer();
}

}  // namespace henvale
