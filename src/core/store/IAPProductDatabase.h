#pragma once

#include <vector>

#include "core/store/IAPProductData.h"
#include "core/store/SoftProductData.h"

namespace henvale {

/// What the shop sells. Each saved list of purchases is indexed like its list here.
struct IAPProductDatabase {
    std::vector<IAPProductData> hardProducts;
    /// A double-value twin for each of `hardProducts`.
    std::vector<IAPProductData> specialHardProducts;
    std::vector<SoftProductData> softProducts;
    std::vector<IAPProductData> starterPacks;
    /// The two egg cookers.
    std::vector<IAPProductData> permanentProfitMultipliers;

    /// The game's catalogue. It is loaded on first use and never changes.
    static const IAPProductDatabase& Get();
};

}  // namespace henvale
