/*
 * Keeps the saved stock of charges and the row of buttons in step, and turns a press into an
 * effect. Start binds the game state and the item table; until then HasStock turns away whatever
 * needs the stock. A press goes through ActivateAbility to TryUseAbility, which starts the effect
 * first and only then takes the charge. Spending and adding charges both end in UpdateAbilityUI,
 * since the buttons hold copies of the counts.
 */
#include "farm/abilities/AbilityManager.h"

#include "core/controller/Game.h"
#include "core/data/ItemDatabase.h"
#include "core/data/Rows.h"
#include "core/records/GameState.h"
#include "farm/abilities/AbilityEffects.h"
#include "farm/abilities/AbilityItem.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticsManager.h"

namespace henvale {

namespace {

bool MayBeDrawn(const AbilityData& ability) {
    // The random ability is left out because a draw replaces it with a real one; drawing it again
    // would leave nothing to carry out.
    if (!ability.allowAsRandomResult || ability.effect == AbilityData::Effect::RANDOM) return false;
    const GameState* state = Game::StateOrNull();
    if (!state) return true;
    // The index names the room that must be open: with 2, the ability joins the draw once the
    // third room is unlocked. An index without a room is logged and does not hold the ability
    // back.
    if (const Room* room = RowAt(state->rooms, ability.lockedUntilThisRoomIndex)) return room->unlocked;
    Log::Error("AbilityManager.GetRandomAbilityData: invalid lockedUntilThisRoomIndex:{}",
               ability.lockedUntilThisRoomIndex);
    return true;
}

}  // namespace

void AbilityManager::Start() {
    if (const GameController* controller = GameController::InstanceOrNull()) {
        if (SETUP_NEW_GAME) {
            SetupNewGame(controller->gameState, controller->itemDatabase);
        } else {
            SetupLoadedGame(controller->gameState, controller->itemDatabase);
        }
    }
    // Runs without a controller too; HasStock then logs the missing state and no button is made.
    UpdateAbilityUI();
}

bool AbilityManager::Setup(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase) {
    if (!itemDatabase || !gameState) {
        Log::Error("ERROR AbilityManager.Setup: given {} null.", itemDatabase ? "gameState" : "itemDatabase");
        return false;
    }
    _gameState = std::move(gameState);
    _itemDatabase = itemDatabase;
    return true;
}

void AbilityManager::SetupNewGame(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase) {
    // The parameter has been moved from by now, so the stock is reached through the member that
    // Setup filled.
    if (Setup(std::move(gameState), itemDatabase)) _gameState->abilitySaveData.emplace(itemDatabase->abilityTypes);
}

void AbilityManager::SetupLoadedGame(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase) {
    if (!Setup(std::move(gameState), itemDatabase)) return;
    // A save from before there were abilities has no stock at all.
    std::optional<AbilitySaveData>& stock = _gameState->abilitySaveData;
    // An empty stock has to exist before LoadAbilityData can be called on it.
    if (!stock) stock.emplace();
    stock->LoadAbilityData(itemDatabase->abilityTypes);
}

bool AbilityManager::HasStock() const {
    if (!_gameState) {
        Log::Error("_gameState null || _itemDatabase null");
        return false;
    }
    if (!_gameState->abilitySaveData) Log::Error("_gameState.AbilitySaveData == null");
    return _gameState->abilitySaveData.has_value();
}

// The buttons

AbilityItem* AbilityManager::FindItem(int abilityId) const {
    for (AbilityItem* item : currentItems) {
        if (item && item->AbilityId() == abilityId) return item;
    }
    return nullptr;
}

// Builds a new list from the stock, reusing a button where FindItem knows the id. When the last
// charge goes, the button still gets its update to "x0" but is left out of the new list, and its
// own Update removes it later. Charges added in the meantime therefore get a fresh button.
void AbilityManager::UpdateAbilityUI() {
    if (!HasStock()) return;
    std::vector<Handle<AbilityItem>> items;
    for (const Ability& stock : _gameState->abilitySaveData->FetchCurrentAbilities()) {
        const AbilityData* data = GetAbilityData(stock.abilityId);
        if (!data) continue;
        const bool inStock = stock.numberOfItems > 0;
        AbilityItem* item = FindItem(stock.abilityId);
        if (!item && inStock) item = Instantiate(abilityItemPrefab, abilityItemParent).Get<AbilityItem>();
        if (!item) continue;
        item->UpdateItem(stock.abilityId, stock.numberOfItems, data->abilitySprite, data->effect,
                         data->soundEffectOnUse);
        if (inStock) items.emplace_back(item);
    }
    currentItems = std::move(items);
}

void AbilityManager::ActivateAbility(Vec2 abilityStartPosition, AbilityItem& item) {
    // Only a refusal frees the button here. After a success the effect itself ends the cooldown.
    if (!TryUseAbility(abilityStartPosition, item)) item.EndCooldown();
}

bool AbilityManager::TryUseAbility(Vec2 abilityStartPosition, AbilityItem& item) {
    if (!HasStock()) return false;
    if (!PlayView::Instance()) {
        Log::Error("AbilityManager.ActivateAbility: PlayView.Instance == null");
        return false;
    }
    if (!PlayView::IsCurrentRoomUnlocked()) {
        Log::Warning("AbilityManager.ActivateAbility: current room locked! Not using ability.");
        return false;
    }
    const AbilityData* ability = FetchAbilityData(item.AbilityId());
    // Only the local pointer changes to the drawn ability; the item keeps its own id. The charge
    // below therefore comes off the random ability, while the analytics event carries the title of
    // the drawn one.
    if (ability && ability->effect == AbilityData::Effect::RANDOM) ability = GetRandomAbilityData();
    // The ability can be null here, after a bad id or an empty draw. That must come back as false,
    // because its title is read below.
    if (!AbilityEffects::CreateAbilityEffect(item, ability, abilityStartPosition)) return false;

    // The stock has to shrink before UpdateAbilityUI reads it, or the button would show the old
    // count.
    _gameState->abilitySaveData->SubstractAbility(item.AbilityId());
    AnalyticsManager::LogUseAbilityEvent(1, ability->title);
    UpdateAbilityUI();
    return true;
}

// The table and the stock

const AbilityData* AbilityManager::GetRandomAbilityData() const {
    std::vector<const AbilityData*> candidates;
    if (_itemDatabase) {
        for (const AbilityData& ability : _itemDatabase->abilityTypes) {
            if (MayBeDrawn(ability)) candidates.push_back(&ability);
        }
    }
    if (candidates.empty()) {
        Log::Error("GetRandomAbilityData: randomizableAbilities.Count <= 0");
        return nullptr;
    }
    // Every candidate has one entry, and the empty list has returned above. With three candidates
    // the index must be 0, 1 or 2.
    return candidates[Random::Range(0, Count(candidates))];
}

const AbilityData* AbilityManager::GetAbilityData(int abilityId) const {
    return _itemDatabase ? RowAt(_itemDatabase->abilityTypes, abilityId) : nullptr;
}

const AbilityData* AbilityManager::FetchAbilityData(int abilityId) const {
    const AbilityData* ability = GetAbilityData(abilityId);
    if (!_itemDatabase) {
        Log::Error("ERROR AbilityManager.FetchAbilityData: _itemDataBase null");
    } else if (!ability) {
        Log::Error("ERROR AbilityManager.FetchAbilityData: invalid abilityId: {}", abilityId);
    }
    return ability;
}

void AbilityManager::AddAbilityItems(int abilityId, int howMany) {
    if (!HasStock()) return;
    _gameState->abilitySaveData->AddAbility(abilityId, howMany);
    UpdateAbilityUI();
}

void AbilityManager::AddRandomAbilityItems(int howMany) {
    // Draws once for the whole amount: with howMany at 3, one ability gets all three charges. When
    // nothing can be drawn, the stock stays as it is.
    if (const AbilityData* ability = GetRandomAbilityData()) AddAbilityItems(ability->abilityId, howMany);
}

}  // namespace henvale
