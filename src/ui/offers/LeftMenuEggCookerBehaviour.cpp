/*
 * Runs an icon whose picture follows the egg cooker's level. In place of the base's countdown, it
 * starts a routine that switches the particles by LeftMenu's answer for as long as the item shows.
 * A press hides the item, notes the click, opens the deals and starts the tutorial.
 */
#include "ui/offers/LeftMenuEggCookerBehaviour.h"

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "core/store/PurchaseManager.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/offers/LeftMenu.h"

namespace henvale {

void LeftMenuEggCookerBehaviour::Awake() {
    ClaimInstance();
    // The base's Awake is overridden here and must still be called, or the item would not start
    // hidden.
    AbstractLeftMenuItem::Awake();
}

void LeftMenuEggCookerBehaviour::SetEggCookerLevel(int level) {
    // Stored before the checks, so a press goes by the new level even if no icon was found for it.
    eggCookerLevel = level;
    const PurchaseManager* store = PurchaseManager::Instance();
    if (!store) return;
    const std::vector<IAPProductData>& cookers = store->GetPermanentProfitBoostProducts();
    if (cookers.empty()) {
        Log::Error("LeftMenuEggCookerBehaviour.SetEggCookerLevel: _permanentBoosts null");
    } else if (const IAPProductData* cooker = RowAt(cookers, level)) {
        SetIcon(cooker->sprite);
    } else {
        Log::Error("LeftMenuEggCookerBehaviour.SetEggCookerLevel: invalid level: {}", level);
    }
}

void LeftMenuEggCookerBehaviour::ActionWhenActivated() {
    // Showing the item twice keeps the one routine. A second would replace the handle, and hiding
    // could then stop only the newer one.
    if (_particleCheck.IsRunning()) return Log::Warning("_checkParticleDisableStatusRunning already running");
    _particleCheck = StartRoutine(CheckParticleDisableStatus());
}

void LeftMenuEggCookerBehaviour::ActionWhenDeactivated() {
    // Stopped before the particles are hidden, so no later check can bring them back.
    StopRoutine(_particleCheck);
    HideParticles(true);
}

Routine LeftMenuEggCookerBehaviour::CheckParticleDisableStatus() {
    while (true) {
        HideParticles(!LeftMenu::MayShowParticles());
        co_await Seconds(LeftMenu::PARTICLE_CHECK_INTERVAL);
    }
}

void LeftMenuEggCookerBehaviour::HideParticles(bool hide) {
    particles->SetActive(!hide);
}

void LeftMenuEggCookerBehaviour::CollectPressedAction() {
    // Levels count from 0 and the flags' names from 1: level 0 sets the flag for level 1, and from
    // level 2 on no flag is set.
    if (eggCookerLevel == 0) Game::State().hasClickedEggCookerLevel1LeftMenuIcon = true;
    if (eggCookerLevel == 1) Game::State().hasClickedEggCookerLevel2LeftMenuIcon = true;
    LeftMenu::OpenDeals();
    if (QuestManager* quests = QuestManager::Instance()) quests->StartEggCookerTutorial();
}

}  // namespace henvale
