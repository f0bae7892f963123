#pragma once

#include "core/records/MoneyValue.h"
#include "templates/kit/Buttons.h"

namespace henvale {

class IAPListItemBehaviour;
class PackProductListItemBehaviour;

// The rows of the shop's lists. Each dresses the object that it is given.

PackProductListItemBehaviour& BuildPackRow(SceneObject& row, kit::Tone tone);
/// A real-money product among the deals.
IAPListItemBehaviour& BuildDealRow(SceneObject& row, kit::Tone tone, const kit::TextStyle& descriptionStyle);
void BuildFreeCashRow(SceneObject& row, const MoneyValue& reward, kit::Action onWatch);
void BuildHoursRow(SceneObject& row);

// The upright cards of the cash tab.

inline constexpr Vec2 CASH_CARD_SIZE{208, 388};

void BuildCashCard(SceneObject& card);
void BuildFreeCashCard(SceneObject& card, const MoneyValue& reward, kit::Action onWatch);

}  // namespace henvale
