#pragma once

namespace henvale {

/// The player's stock of one consumable ability.
struct Ability {
    int abilityId = 0;
    int numberOfItems = 0;

    /// Both refuse an amount that is not positive, and the stock never falls below 0.
    void AddItems(int howMany);
    void SubstractItems(int howMany);

    void AddItem(int howMany = 1) { AddItems(howMany); }
    void RemoveItem() { SubstractItems(1); }

    /// Takes over the stock of another record of the same ability.
    void UpdateData(const Ability& abilityToUpdateFrom);
};

}  // namespace henvale
