#pragma once

#include <string>

#include "core/records/Currency.h"

namespace henvale {

/// How a currency is presented.
struct CurrencyData {
    std::string title;
    /// The art id of its inline icon in rich text.
    std::string textSpriteAsset;
    /// The name of the template of its flying particle.
    std::string screenSpaceParticle;

    /// The designers' row for that currency.
    static const CurrencyData& Of(Currency currency);
};

}  // namespace henvale
