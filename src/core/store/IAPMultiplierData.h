#pragma once

#include "core/data/AbstractData.h"
#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"
#include "platform/math/Color.h"

namespace henvale {

/// One level of a profit multiplier, for all chickens or for one type.
struct IAPMultiplierData : AbstractData {
    enum class MultiplierEffect { ALL, SPECIFIC_CHICKEN_TYPE };

    static constexpr int ALL_CHICKENS = -1;

    MoneyValue price{Currency::HARD, 100};
    /// Replaces the multiplier of the level before it.
    float profitMultiplier = 2;
    MultiplierEffect effect = MultiplierEffect::ALL;
    int chickenTypeEffectIndex = ALL_CHICKENS;
    /// Its level, less one, among the rows for the same chickens.
    int sameTypeOrderIndex = 0;
    std::string description;
    Sprite sprite;
    Color chickenColor;

    std::vector<const AbstractData*> GetItemDatabaseArray() const override;
    void AddNewDatabaseItem(const AbstractData& newItem) override;
};

constexpr auto EnumNames(IAPMultiplierData::MultiplierEffect) {
    return std::array{"ALL", "SPECIFIC_CHICKEN_TYPE"};
}

}  // namespace henvale
