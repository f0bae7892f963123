// A nest's set-up and its loop.
#include "farm/nest/ItemSlotBehaviour.h"

#include "core/controller/Game.h"
#include "core/data/ItemDatabase.h"
#include "core/records/ItemSlot.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/nest/NestSpriteBehaviour.h"
#include "farm/nest/NestTags.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/missions/TempMissionOverlayChickensGoBoom.h"
#include "progression/missions/TempMissionOverlayDuckHunt.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/Layers.h"
#include "ui/hud/LoadBar.h"

namespace henvale {
namespace {

// The waits of the loop where it has little to do.
constexpr float LOCKED_STEP_SECONDS = 0.5f;
constexpr float PAUSED_STEP_SECONDS = 0.1f;
constexpr float READY_TO_GO_BOOM_STEP_SECONDS = 0.5f;

constexpr float MUTATION_CHECK_DELAY = 0.1f;

const Template* ChickTemplateOf(const ChickItem& chick) {
    return chick.type ? Templates::Find(chick.type->chickTemplate) : nullptr;
}

}  // namespace

// The record points back at this nest at once only if it holds a hen; InitSlot sets the pointer in
// either case. A slot must be set before Start, which gives up without one.
void ItemSlotBehaviour::SetSlot(ItemSlot* s) {
    slot = s;
    if (!slot) return;
    if (Chick()) slot->itemSlotBehaviour = this;
    nestBehaviour->ChangeNestSprite(slot->starLevel, false);
}

ChickItem* ItemSlotBehaviour::Chick() const {
    return slot ? slot->item() : nullptr;
}

int ItemSlotBehaviour::GetChickDatabaseIndex() const {
    if (const ChickItem* chick = Chick(); chick && chick->type) return chick->type->databaseIndex;
    Log::Error("ItemSlotBehaviour.GetChickDatabaseIndex: Invalid slot.item? Called when no chicken in nest?");
    return -1;
}

bool ItemSlotBehaviour::IsThisRoomCurrentlyActive() const {
    return roomIndex == Game::Controller().RoomIndex();
}

bool ItemSlotBehaviour::IsThisRoomUnlocked() const {
    const PlayView* playView = PlayView::Instance();
    return playView && playView->IsRoomUnlocked(roomIndex);
}

void ItemSlotBehaviour::Awake() {
    // The lockout is shared, so a nest that wakes ends it for the others too.
    EXPLODE_ON_HOLD_SFX_ON_COOLDOWN->Stop();
}

void ItemSlotBehaviour::OnEnable() {
    if (_upgradeControlsVisible) RefreshSleep(true);
    _buyUpgradeOnCooldown.Stop();
    // The loop starts on enabling but idles until Start has finished. If an earlier run is still
    // alive, the new one ends itself with a warning.
    StartRoutine(ProcessNest());
}

// Without a slot _startIsDone stays false, and the loop keeps waiting instead of touching timers
// that were never made.
void ItemSlotBehaviour::Start() {
    if (!slot) {
        Log::Error("! no slot set");
        return;
    }
    InitSlot();
    UpdateUI(false);
    // The tags go on after InitSlot, because the hen's sprite is made there.
    if (const SceneObject* place = Object().Parent(); place && place->tag == NestTags::TUTORIAL_SLOT) {
        SetPlusButtonTag(NestTags::FIRST_PLUS_SIGN);
        SetChickenTag(NestTags::TUTORIAL_EGG);
    }
    _startIsDone = true;
}

void ItemSlotBehaviour::InitSlot() {
    slot->itemSlotBehaviour = this;
    // The multipliers must be right before Init, which works out the sleep and lay times from
    // them.
    UpdateMutations();
    ChickItem* chick = Chick();
    if (chick) InitSprite(*chick);
    Init();
    if (!chick) return;

    if (chick->state.eggState) {
        OnEggStateStart(*chick);
    } else {
        OnChickStateStart(*chick);
    }
    SetSleeping(chick->state.sleeping);
}

// Tries one repair of the type and then looks the template up again. If that fails too,
// currentSprite stays null and Step only idles.
void ItemSlotBehaviour::InitSprite(ChickItem& chick) {
    if (!ChickTemplateOf(chick)) {
        Log::Warning("WARNING ItemSlotBehavior.InitSprite: slot.item.type{} null. Trying to fix...",
                     chick.type ? ".chickTemplate" : "");
        FixChickData(chick);
    }
    const Template* chickTemplate = ChickTemplateOf(chick);
    if (!chickTemplate) {
        Log::Error("ERROR ItemSlotBehavior.InitSprite: the type or its template is missing and was not repaired.");
        return;
    }

    currentSprite = Instantiate(*chickTemplate, itemContainer).Get<ItemSpriteBehaviour>();
    if (isThisChickenGoBoomMissionSlot) currentSprite->SetSortingLayer(Layers::FOREGROUND_TOP);
    if (isMutated) MutationCheck(MUTATION_CHECK_DELAY);
    currentSprite->SetType(*chick.type);
    currentSprite->SetEggState(chick.state.eggState);
    // A roomful of saved hens would all announce themselves at once.
    if (!chick.state.eggState) currentSprite->spawnSound = nullptr;
}

void ItemSlotBehaviour::FixChickData(ChickItem& chick) {
    if (IsValidIndex(Game::Items().chickTypes, chick.chickDataIndex)) {
        chick.type = Game::Controller().GetChickData(chick.chickDataIndex);
    } else {
        Log::Error("ERROR ItemSlotBehavior.FixChickData: invalid chickDataIndex: {}", chick.chickDataIndex);
    }
}

void ItemSlotBehaviour::Init() {
    // An empty nest gets these two timers as well, because ProcessNest reads hatchTimer during a
    // pause without asking for a hen.
    eggStateTimer.emplace();
    hatchTimer.emplace();
    const ChickItem* chick = Chick();
    if (!chick) return;

    sleepTimer.emplace();
    if (!chick->type) {
        Log::Error("slot.item.type == null");
        return;
    }
    eggStateTimer->SetDuration(chick->type->eggStateDuration);
    UpdateTimerDurations();
    eggStateBar->SetProgress(1);
    hatchBar->SetProgress(0);
    ShowStress(0);
}

void ItemSlotBehaviour::UpdateTimerDurations() {
    if (!Chick() || !sleepTimer) return;
    sleepTimer->SetDuration(isc.CalculateSleepTimer(*slot));
    hatchTimer->SetDuration(isc.CalculateLayEggSpeed(*slot));
}

Routine ItemSlotBehaviour::ProcessNest() {
    if (_loopRunning) {
        Log::Warning("ItemSlotBehaviour.ProcessNest is already running.");
        co_return;
    }
    const ScopedFlag running(_loopRunning);
    // A new nest is told its room, and whether it belongs to a mission, only after it is enabled.
    while (!_startIsDone) co_await Seconds(STEP_SECONDS);

    // Each pass has to end in a wait, whichever branch it takes; a branch without one would never
    // hand control back.
    while (true) {
        if (IsLocked()) {
            co_await Seconds(LOCKED_STEP_SECONDS);
            continue;
        }
        if (_showingLock) ShowLock(false);
        UpdateSpriteAmbience();
        if (PauseProcessing()) {
            const double pausedAt = Time::Now();
            co_await Seconds(PAUSED_STEP_SECONDS);
            // Moving the start along by the length of the wait freezes the progress: started at 10
            // and paused from 14 to 14.1, the timer then starts at 10.1 and has still run 4
            // seconds.
            if (hatchTimer->Running()) hatchTimer->startTime += Time::Now() - pausedAt;
        } else {
            co_await Seconds(Step());
        }
    }
}

bool ItemSlotBehaviour::PauseProcessing() const {
    if (StartMissionDialog::IsOpen() || TempMissionOverlay::IsInterrupted()) return true;
    if (TempMissionOverlayDuckHunt::chickHuntIsRunning) return true;
    // The mission stops the farm's own nests, but the mission's nest must go on stepping.
    if (TempMissionOverlayChickensGoBoom::chickensGoBoomIsRunning && !isThisChickenGoBoomMissionSlot) return true;
    const QuestManager* quests = QuestManager::Instance();
    return quests && quests->IsHyperactiveTutorialRunning();
}

// Runs on paused passes too, so the stress sound follows the view even while the hen stands still.
void ItemSlotBehaviour::UpdateSpriteAmbience() {
    ItemSpriteBehaviour* sprite = currentSprite;
    if (!sprite) return;
    if (PlayView::playViewHidden) {
        sprite->StopStressSound();
    } else {
        sprite->ResumeStressSound();
    }
    if (isThisChickenGoBoomMissionSlot) return;

    const GameEconomy& economy = Game::Economy();
    const bool boosted = economy.IsAbilityProfitBoostRunning() || economy.IsToasterProfitBoostRunning();
    sprite->profitBoostParticleObject->SetActive(boosted && IsThisRoomCurrentlyActive());
}

float ItemSlotBehaviour::Step() {
    if (!slot) {
        static LogOnce slotNull;
        slotNull.Error("slot is null. Should never happen. roomIndex:{}", roomIndex);
        return STEP_SECONDS;
    }
    // Only a hen whose type could not be repaired is without a sprite.
    if (ChickItem* chick = Chick()) return currentSprite ? StepChicken(*chick) : STEP_SECONDS;

    // The step after an explosion comes a moment later, so the plus button comes back a little after the delay.
    if (exploded && Time::Now() - explosionTime >= spawnPlusButtonDelay) {
        exploded = false;
        UpdateUI(false);
    }
    // Nothing else happens in an empty nest, so one look per delay is enough. With the default of
    // 3, an explosion in a step at 10 seconds is first seen here at about 10.05 and brings the
    // plus button at about 13.05.
    return spawnPlusButtonDelay;
}

// An early return skips all that follows it, so a hen who falls asleep or is not laying neither
// drops an egg nor loses stress in this step.
float ItemSlotBehaviour::StepChicken(ChickItem& chick) {
    ChickState& state = chick.state;
    state.hatchProgress = hatchTimer->Progress();
    if (state.eggState) ProcessEggState(chick);

    if (sleepTimer->done) {
        SetSleeping(true);
        return STEP_SECONDS;
    }
    if (!state.processing) {
        hatchBar->SetProgress(0);
        ShowStress(0);
        return STEP_SECONDS;
    }
    // While she waits for the finger to lift, her stress neither decays nor sets off OnFullStress
    // again.
    if (chickenGoBoomChickenReadyToExplode) return READY_TO_GO_BOOM_STEP_SECONDS;

    DecayStress(chick);
    if (!isThisChickenGoBoomMissionSlot) {
        if (hatchTimer->done) {
            // The time since the egg fell due counts towards the next one.
            const double dueTime = hatchTimer->doneTime;
            OnLayEgg();
            // For a 10 second timer due at 110 and seen at 110.04, the next egg is due at 120, not
            // 120.04. The due time is read before OnLayEgg, so nothing done to the timer there can
            // change it.
            hatchTimer->startTime = dueTime;
        }
        hatchBar->SetProgress(hatchTimer->Progress());
    }
    // Shown before the branches below, since an explosion takes the hen out of the nest.
    ShowStress(state.stressProgress);
    if (state.stressProgress >= 1) {
        OnFullStress();
    } else {
        ProcessExplodeOnHold(chick);
    }
    return STEP_SECONDS;
}

}  // namespace henvale
