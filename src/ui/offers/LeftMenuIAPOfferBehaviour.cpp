/*
 * Opens the shop on its cash tab from the left menu and starts the matching tutorial if there is a
 * QuestManager.
 */
#include "ui/offers/LeftMenuIAPOfferBehaviour.h"

#include "progression/tutorial/QuestManager.h"
#include "ui/shop/ShopDialog.h"
#include "ui/widgets/GenericTimerPanel.h"

namespace henvale {

void LeftMenuIAPOfferBehaviour::Awake() {
    ClaimInstance();
    AbstractLeftMenuItem::Awake();
    genericTimer->useDigitalTimeFormat = true;
}

void LeftMenuIAPOfferBehaviour::CollectPressedAction() {
    // Set before Show, since the shop opens on currentTab.
    ShopDialog::currentTab = ShopDialog::Tabs::HARD;
    ShopDialog::Show();
    if (QuestManager* quests = QuestManager::Instance()) quests->StartDoubleCashDealTutorial();
}

}  // namespace henvale
