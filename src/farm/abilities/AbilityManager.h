#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"

namespace henvale {

class AbilityItem;
struct AbilityData;
struct GameState;
struct ItemDatabase;

/// Keeps a button for each ability that is in stock, and spends the charges.
class AbilityManager final : public Component, public SingleInstance<AbilityManager> {
public:
    /// The controller says which kind of game this scene holds, before the scene starts.
    static inline ClassWide<bool> SETUP_NEW_GAME;

    Template abilityItemPrefab;
    Handle<SceneObject> abilityItemParent;
    /// In the order of the saved stock.
    std::vector<Handle<AbilityItem>> currentItems;

    /// Empties the stock.
    void SetupNewGame(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase);
    void SetupLoadedGame(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase);
    void UpdateAbilityUI();

    /// Uses a charge of the button's ability. One that cannot take effect keeps its charge and frees its button.
    void ActivateAbility(Vec2 abilityStartPosition, AbilityItem& item);

    /// One that the player's rooms allow, and never the random ability itself. Null when there is none.
    const AbilityData* GetRandomAbilityData() const;
    /// Both give null for an id outside the table; the second also logs it.
    const AbilityData* GetAbilityData(int abilityId) const;
    const AbilityData* FetchAbilityData(int abilityId) const;

    void AddAbilityItems(int abilityId, int howMany);
    void AddRandomAbilityItems(int howMany);

private:
    void Awake() override { ClaimInstance(); }
    void Start() override;

    bool Setup(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase);
    /// Logs what is missing.
    bool HasStock() const;
    bool TryUseAbility(Vec2 abilityStartPosition, AbilityItem& item);
    AbilityItem* FindItem(int abilityId) const;

    std::shared_ptr<GameState> _gameState;
    const ItemDatabase* _itemDatabase = nullptr;
};

}  // namespace henvale
