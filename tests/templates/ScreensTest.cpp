// Opens every screen with the smallest and the largest amounts, on a short and on a tall phone, and measures what is on
// it. With HENVALE_SHOTS set to a folder, it also leaves a picture of each there.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "core/data/ItemDatabase.h"
#include "core/records/AbilityReward.h"
#include "farm/abilities/AbilityItem.h"
#include "farm/abilities/AbilityManager.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/SlotUpgradeMilestoneEffects.h"
#include "farm/play/PlayView.h"
#include "farm/rooms/RoomBrowser.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "platform/controls/ScrollView.h"
#include "platform/device/DataFolder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/input/Pointer.h"
#include "progression/boosts/TimedGiftDialog.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/rewards/PrestigeStartDialog.h"
#include "progression/tutorial/LineCases.h"
#include "progression/tutorial/TutorialPointerBehaviour.h"
#include "progression/tutorial/TutorialSpotlight.h"
#include "progression/tutorial/TutorialTable.h"
#include "services/ads/LoadDialog.h"
#include "support/Developer.h"
#include "support/Pupil.h"
#include "support/Shopping.h"
#include "templates/kit/Theme.h"
#include "ui/Layers.h"
#include "ui/dialogs/DisabledDialog.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/dialogs/RateAppDialog.h"
#include "ui/effects/AnimateTextSmallToLarge.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/hud/LoadBar.h"
#include "ui/hud/TooltipBehaviour.h"
#include "ui/shop/GoToShopPopupDialog.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ViewManager.h"
#include "ui/widgets/Notice.h"

namespace henvale {
namespace {

constexpr float SMALLEST_TAG = 18;
constexpr float SMALLEST_BODY_TEXT = 22;
/// Text with so many words is read, and not just glanced at.
constexpr int WORDS_OF_BODY_TEXT = 4;
constexpr float ROUNDING = 0.5f;
/// Shares of the font size. Text that floats over the farm has only the room behind it, and the usual outline is lost
/// on straw and white feathers.
constexpr float FLOATING_OUTLINE = 0.12f;
constexpr float FLOATING_DROP = 0.08f;
/// Shown as "2.147B".
constexpr int MOST = 2'147'400'000;
constexpr float MOST_MONEY = static_cast<float>(MOST);
/// Over a hundred resets' worth.
constexpr float MOST_PRESTIGE = 56'789;

Farm Pauper() {
    return Farm().WithHen(0).WithEgg(1);
}

/// Every room, offer and ability at once, with each level close to its top.
Farm Tycoon() {
    const ItemDatabase& items = ItemDatabase::Get();
    Farm farm = RegularCustomer().WithRooms(Room::ROOM_COUNT);
    farm.WithMoney(MOST_MONEY).WithMoney(MOST_MONEY, Currency::HARD).WithMoney(MOST_PRESTIGE, Currency::PRESTIGE);
    for (int ability = 0; ability < Count(items.abilityTypes); ++ability) farm.WithAbility(ability, 99);
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        farm.WithManager(room % Count(items.roomManagers), room);
        for (int slot = 0; slot < Room::SLOT_COUNT; ++slot) {
            farm.WithNestLevel(slot, ItemSlot::_maxUpgradeLevel - 99 * slot, room);
            if (slot != 4) farm.WithHen(slot, static_cast<ChickType>((room + slot) % Count(items.chickTypes)), room);
        }
    }
    return farm.WithNestLevel(4, ItemSlot::_maxUpgradeLevel).With([](GameState& state) {
        GameStatistics& totals = state.statistics;
        totals.lifetimeSoftMoneyEarned = totals.lifetimeSoftMoneySpent = MOST_MONEY;
        totals.lifetimeHardMoneyEarned = totals.lifetimeHardMoneySpent = MOST_MONEY;
        totals.softMoneyEarnedSinceLastPrestige = MOST_MONEY;
        totals.lifetimeEggsSold = totals.lifetimeRoastsSold = MOST;
        totals.lifetimePlayTime = TimeSpan::FromHours(9999);
        for (UpgradeItem& upgrade : state.upgrades) upgrade.currentLevel = upgrade.type->maxLevel - 1;
        state.upgrades.back().currentLevel += 1;
        state.missionData = {99, 99, 99, 99, 99, 99};
    });
}

using Step = std::function<void(Driver&)>;

Step Tap(const char* target) {
    return [target](Driver& game) { TapAndSettle(game, target); };
}

/// Taps the middle of the screen with five fingers at once until the run's goal is met, however high its level has set
/// it.
void TapToTheGoal(Driver& game) {
    constexpr int FINGERS = 5;
    while (TempMissionOverlay::isAnyMissionOverlayOpen &&
           TempMissionOverlay::Instance()->CurrentScore() < *TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL) {
        std::vector<Vec2> points;
        for (int finger = 0; finger < FINGERS; ++finger)
            points.push_back(game.Press(Screen::Size() / 2 + Vec2{20.0f * static_cast<float>(finger), 0}, finger));
        for (int finger = 0; finger < FINGERS; ++finger) game.Release(points[finger], finger);
    }
}

/// Sits out the rest of the run, and the reward's count.
void AwaitTheReward(Driver& game) {
    game.WaitUntil([&] { return game.IsOpen("CollectRewardDialog"); }, 2min);
    game.Wait(2);
}

void GiveCash(Driver& game) {
    game.State().hardMoneyAmount.amount = std::max(game.State().hardMoneyAmount.amount, 10'000.0f);
}

Step Wait(double seconds) {
    return [seconds](Driver& game) { game.Wait(seconds); };
}

template <class Dialog>
void Show(Driver& game) {
    Dialog::Show();
    game.Wait(0.5);
}

Step ShowMission(int index) {
    return [index](Driver& game) {
        StartMissionDialog::SetItem(&ItemDatabase::Get().tempMissions.at(index));
        Show<StartMissionDialog>(game);
    };
}

void OfferTheBalance(Driver& game) {
    auto reward = std::make_shared<RewardItem>(MoneyValue{Currency::SOFT, std::max(1.0f, game.Money())});
    reward->canDoubleWithAd = true;
    CollectRewardDialog::SetRewardItem(reward);
    Show<CollectRewardDialog>(game);
}

void OfferAnAbility(Driver& game) {
    CollectRewardDialog::SetRewardItem(std::make_shared<AbilityReward>(ItemDatabase::Get().abilityTypes.back(), 3),
                                       true);
    Show<CollectRewardDialog>(game);
}

/// The gift and the wheel come and go, and seldom at the same time.
void ShowEveryOffer(Driver& game) {
    game.WaitFor("SpinWheelItem/Disc", 2min);
    game.Get("TimedGiftItem").FindChild("Disc")->SetActive(true);
    game.Wait(0.5);
}

/// Quickly enough that the menus slide away.
void TapAHenFast(Driver& game) {
    for (int tap = 0; tap < 60; ++tap) {
        game.Tap("Nest0");
        game.Wait(0.1);
    }
}

void ShowSpecialEgg(Driver& game) {
    PlayView::Instance()->specialEgg->Object().SetActive(true);
    game.Wait(1);
}

/// Along the top row, whose outer nests lie under the room icons and beside the columns.
void AnnounceANewEgg(Driver& game) {
    for (int slot = 0; slot < 3; ++slot) game.Slot(slot).itemSlotBehaviour->milestoneEffects->StartMilestoneEffect();
    game.Wait(1);
}

/// On neighbouring nests at once, as a nest does: the longest names with their factors.
void AnnounceMutations(Driver& game) {
    std::vector<MutationData> mutations = ItemDatabase::Get().mutationTypes;
    // As a nest words it.
    const auto announcement = [](const MutationData& mutation) {
        return mutation.addEffectFactorToTitleText
                   ? mutation.title + " x" + StringFormatUtility::Number(mutation.effectFactor)
                   : mutation.title;
    };
    std::ranges::sort(mutations, std::greater{},
                      [&](const MutationData& mutation) { return announcement(mutation).size(); });
    for (int slot = 0; slot < 6; ++slot) {
        ItemSlotBehaviour& nest = *game.Slot(slot).itemSlotBehaviour;
        Instantiate(nest.floatingText, &nest.Object())
            .Get<AnimateTextSmallToLarge>()
            ->StartTextEffect(announcement(mutations.at(slot % 3)));
    }
    game.Wait(0.4);
}

/// Gives one if the farm has none.
void UseAnAbility(Driver& game) {
    const std::vector<AbilityData>& abilities = ItemDatabase::Get().abilityTypes;
    const int id = std::ranges::find(abilities, AbilityData::Effect::HATCH_SPEED, &AbilityData::effect)->abilityId;
    int& charges = std::ranges::find(game.State().abilitySaveData->abilities, id, &Ability::abilityId)->numberOfItems;
    charges = std::max(charges, 1);
    AbilityManager::Instance()->UpdateAbilityUI();
    game.Wait(0.5);
    game.Tap("AbilityButton_HATCH_SPEED");
    game.Wait(0.6);
}

void SkipAVideo(Driver& game) {
    EffectController::Instance()->SmallToLargeTextEffect("Free Ad Skip!");
    game.Wait(0.9);
}

/// After an autosave, damages the save, and its last good copy as well when `both`, and launches again. What that
/// logs is expected.
Step DamageTheSave(bool both) {
    return [both](Driver& game) {
        game.Wait(16);
        game.Kill(0, [both] {
            const std::string save = GameController::SAVE_FILE_NAME;
            for (const std::string& name : {save, save + ".good"}) {
                if (name != save && !both) continue;
                std::string bytes = DataFolder::Read(name).value();
                bytes[bytes.size() / 2] ^= 1;
                DataFolder::Write(name, bytes);
            }
        });
        game.Wait(1);
        game.device.log.Clear();
        // The notice waits for the farm to be in sight.
        for (int dialog = 0; dialog < 3 && game.Find("CollectButton"); ++dialog) TapAndSettle(game, "CollectButton");
        game.Wait(1);
    };
}

/// The new farm's first lesson, and its reward, before the notice that waits behind them.
void LearnTheFirstLesson(Driver& game) {
    Pupil::FinishLine(game);
    CloseEveryDialog(game);
}

void FailToSave(Driver& game) {
    DataFolder::InjectFault(WriteFault::CANNOT_CREATE);
    game.Wait(16);
    game.device.log.Clear();
}

struct Route {
    const char* name;
    /// What must be in sight at the end.
    const char* goal;
    std::vector<Step> steps;
    /// Changes both farms before the game starts.
    void (*arrange)(GameState&) = nullptr;
};

/// Has yet to buy a room and a new egg, so the goal tooltip still guides.
void StillLearning(GameState& state) {
    state.reachedFirstRoomPurchase = state.upgradeBuyButtonEggPurchased = false;
}

/// Has bought a new egg but no room yet, so the goal is the Kitchen.
void SavingForTheKitchen(GameState& state) {
    state.reachedFirstRoomPurchase = false;
    Room& kitchen = state.rooms.at(1);
    kitchen.unlocked = false;
    kitchen.roomManagerIndex = Room::NO_MANAGER;
}

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.name;
}

// clang-format off
const Route ROUTES[] = {
    {"Barn", "SellAllButton", {Wait(3)}},
    {"EveryOffer", "SpinWheelItem/Disc", {ShowEveryOffer}},
    {"SpecialEgg", "SpecialEgg", {ShowSpecialEgg}},
    {"FastTapping", "SellAllButton", {TapAHenFast}},
    {"NestUpgrades", "UpgradeButton", {Tap("UpgradesViewToggle")}},
    {"NestUpgradesInBulk", "UpgradeButton", {Tap("UpgradesViewToggle"), Tap("MultiplierButton"), Tap("MultiplierButton")}},
    {"Kitchen", "RoomTitle", {Tap("Room1")}},
    {"Laboratory", "RoomTitle", {Tap("Room2")}},
    {"FineBarn", "RoomTitle", {Tap("Room3")}},
    {"FineKitchen", "RoomTitle", {Tap("Room4")}},
    {"FineLab", "RoomTitle", {Tap("Room5")}},
    {"SuperiorBarn", "RoomTitle", {Tap("Room6")}},
    {"SelectEgg", "EggList", {Tap("Nest4")}},
    {"Manager", "HireButton", {Tap("RoomManagerButton")}},
    {"ManagerHired", "HiredName", {GiveCash, Tap("RoomManagerButton"), Tap("HireButton")}},
    {"Deals", "DealsPage", {Tap("ShopButton"), Tap("DealsTab")}},
    {"Cash", "CashPage", {Tap("ShopButton"), Tap("CashTab")}},
    {"CashOffline", "LoadOverlay", {[](Driver& game) { game.SetOnline(false); game.Restart(); }, Wait(1), Tap("ShopButton"), Tap("CashTab")}},
    {"Coins", "CoinsPage", {Tap("ShopButton"), Tap("CoinsTab")}},
    {"PrestigePage", "PrestigePage", {Tap("ShopButton"), Tap("PrestigeTab")}},
    {"Checkout", "ConfirmButton", {Tap("ShopButton"), Tap("CashTab"), Tap("CashCard/BuyButton")}},
    {"Purchased", "HardAmount", {Tap("ShopButton"), Tap("CashTab"), Tap("CashCard/BuyButton"), Tap("ConfirmButton"), Wait(2)}},
    {"ShortOfCash", "GoToShopButton", {Show<GoToShopPopupDialog>}},
    {"ShortOfCashInTheShop", "GoToShopButton", {Tap("ShopButton"), Tap("CoinsTab"), Show<GoToShopPopupDialog>}},
    {"Upgrades", "UpgradeRow", {Tap("UpgradesButton")}},
    {"Tasks", "TaskRow", {Tap("TasksButton")}},
    {"DailyQuest", "QuestTaskRow", {Tap("DailyQuestItem")}},
    {"Wheel", "SpinButton", {Tap("ShopButton"), Tap("DealsTab"), Tap("SpinWheelButton")}},
    {"AdBoost", "WatchAdButton", {Tap("AdBoostPanel")}},
    {"TimedGift", "WatchAdButton", {Show<TimedGiftDialog>}},
    {"WrappedReward", "RevealButton", {OfferTheBalance}},
    {"Reward", "WatchAdButton", {OfferTheBalance, Tap("RevealButton"), Wait(3)}},
    {"AbilityReward", "Description", {OfferAnAbility}},
    {"Menu", "SettingsButton", {Tap("MenuButton")}},
    {"LinkFailed", "PopUpText", {[](Driver& game) { game.device.host.opensUrls = false; }, Tap("MenuButton"), Tap("FollowButton"), Wait(0.3)}},
    {"Settings", "MusicSwitch", {Tap("MenuButton"), Tap("SettingsButton")}},
    {"Statistics", "TimePlayed", {Tap("MenuButton"), Tap("StatsButton")}},
    {"Contact", "ContactFormButton", {Tap("MenuButton"), Tap("ContactButton")}},
    {"Developer", "ResetGameButton", {Tap("MenuButton"), EnterDeveloperMenu}},
    {"Prestige", "Held", {Tap("MenuButton"), Tap("PrestigeButton")}},
    {"PrestigeStart", "WatchAdButton", {Show<PrestigeStartDialog>}},
    {"Rate", "SubmitButton", {Show<RateAppDialog>}},
    {"RatedLow", "FeedbackButton", {Show<RateAppDialog>, Tap("MainContent/Star1"), Tap("SubmitButton")}},
    {"RatedHigh", "StorePageButton", {Show<RateAppDialog>, Tap("MainContent/Star4"), Tap("SubmitButton")}},
    {"NewEgg", "NewEggUnlocked", {AnnounceANewEgg}},
    {"NewEggInTheFineLab", "NewEggUnlocked", {Tap("Room5"), AnnounceANewEgg}},
    {"Mutations", "MutationText(Clone)", {AnnounceMutations}},
    {"AbilityName", "AbilityName", {UseAnAbility}},
    {"FreeAdSkip", "PopUpText", {SkipAVideo}},
    {"Exit", "StayButton", {&Driver::Back, Wait(0.5)}},
    {"ExitDuringMission", "StayButton", {ShowMission(0), Tap("StartButton"), Wait(3), &Driver::Back, Wait(0.5)}},
    {"Error", "ErrorText", {[](Driver&) { *ErrorDialog::errorString = "The fox is in the henhouse."; }, Show<ErrorDialog>}},
    {"Disabled", "Illustration", {Show<DisabledDialog>}},
    {"AdLoading", "DialogText", {Show<LoadDialog>, Wait(1)}},
    {"Video", "SkipButton", {Tap("AdBoostPanel"), Tap("WatchAdButton"), Wait(3)}},
    {"Boosted", "Banner", {Tap("AdBoostPanel"), Tap("WatchAdButton"), Wait(6)}},
    {"WelcomeBack", "TimeAway", {[](Driver& game) { game.Wait(7); game.Background(30h); }, Wait(1)}},
    {"HyperactiveStart", "StartButton", {ShowMission(0)}},
    {"HuntStart", "StartButton", {ShowMission(1)}},
    {"BoomStart", "StartButton", {ShowMission(2)}},
    {"Hyperactive", "Score", {ShowMission(0), Tap("StartButton"), Wait(5)}},
    {"Hunt", "Score", {ShowMission(1), Tap("StartButton"), Wait(5)}},
    {"Boom", "Score", {ShowMission(2), Tap("StartButton"), Wait(5)}},
    {"MissionLost", "CollectButton", {ShowMission(1), Tap("StartButton"), Wait(37)}},
    {"MissionWon", "GoalMet", {ShowMission(0), Tap("StartButton"), TapToTheGoal, AwaitTheReward}},
    {"GoalNewEgg", "SellAllButton", {Wait(2)}, StillLearning},
    {"GoalNewRoom", "SellAllButton", {Wait(2)}, SavingForTheKitchen},
    {"GoalInTasks", "TaskRow", {Wait(2), Tap("TasksButton"), Wait(1)}, StillLearning},
    {"SaveRestored", "NoticeText", {DamageTheSave(false)}},
    {"FarmLost", "NoticeText", {DamageTheSave(true), LearnTheFirstLesson}},
    {"CannotSave", "NoticeText", {FailToSave}},
};
// clang-format on

std::string Describe(const SceneObject& object) {
    return object.Parent() ? object.Parent()->name + '/' + object.name : object.name;
}

void CheckText(const Text& text, std::vector<std::string>& flaws) {
    const std::string words = text.PlainText();
    if (words.find_first_not_of(' ') == std::string::npos) return;
    const bool isBody = std::ranges::count(words, ' ') + 1 >= WORDS_OF_BODY_TEXT && !text.outlined;
    const float size = text.FittedFontSize();
    if (text.Overflows()) flaws.push_back(fmt::format("{} \"{}\" overflows", Describe(text.Object()), words));
    if (size + ROUNDING < (isBody ? SMALLEST_BODY_TEXT : SMALLEST_TAG)) {
        flaws.push_back(fmt::format("{} \"{}\" is of size {:.0f}", Describe(text.Object()), words, size));
    }
}

bool Floats(const Text& text) {
    const SceneObject& object = text.Object();
    if (const auto* effect = object.GetInParents<AnimateTextSmallToLarge>())
        return effect->textToAnimate.Get() == &text;
    const auto* milestone = object.GetInParents<SlotUpgradeMilestoneEffects>();
    return milestone && milestone->newEggUnlockedText.Get() == &text;
}

/// It must read over whatever room, hen or egg is behind it, and nothing of the farm or its columns may cover it.
void CheckFloatingText(const DrawItem& item, const Text& text, std::vector<std::string>& flaws) {
    const std::vector<std::string> layers = Layers::All();
    const auto hud = std::ranges::find(layers, Layers::HUD) - layers.begin();
    const std::string name = fmt::format("{} \"{}\"", Describe(text.Object()), text.PlainText());
    if (!text.outlined || text.outlineWidth < FLOATING_OUTLINE || text.shadowDrop < FLOATING_DROP) {
        flaws.push_back(name + " floats without a heavy outline and shadow");
    }
    if (item.layer < hud || (item.layer == hud && item.order <= 0)) flaws.push_back(name + " floats under the farm");
}

const SceneObject* DialogOnTop();

/// The room icons and the daily quest, which text over the farm never crosses.
std::vector<const SceneObject*> FixedOnTheFarm() {
    std::vector<const SceneObject*> fixed;
    fixed.reserve(Room::ROOM_COUNT + 1);
    for (int room = 0; room < Room::ROOM_COUNT; ++room) fixed.push_back(Scene::Find("Room" + std::to_string(room)));
    fixed.push_back(Scene::Find("DailyQuestItem"));
    std::erase_if(fixed, [](const SceneObject* object) { return !object || !object->IsActive(); });
    return fixed;
}

/// Announcements over the farm keep to their own room: clear of each other, of the room icons and of the daily quest.
/// Where the text lies: its rectangle, or for text about a point, as much as it needs there.
Rect InkOf(const Text& text) {
    const SceneObject& object = text.Object();
    if (object.Size() != Vec2{}) return object.ScreenRect();
    const Affine toScreen = object.LocalToScreen();
    const Vec2 scale{toScreen.xAxis.Length(), toScreen.yAxis.Length()};
    return Rect::Around(toScreen.origin, text.PreferredSize() * scale);
}

/// Over a dialog, whose pictures are as bright as the text, a message lies on a plate.
void CheckFloatingRoom(const std::vector<const Text*>& floating, std::vector<std::string>& flaws) {
    const auto name = [](const Text& text) {
        return fmt::format("{} \"{}\"", Describe(text.Object()), text.PlainText());
    };
    if (DialogOnTop()) {
        for (const Text* text : floating) {
            const auto* effect = text->Object().GetInParents<AnimateTextSmallToLarge>();
            const Image* plate = effect ? effect->backing.Get() : nullptr;
            if (!plate || !plate->IsEnabled() || plate->color.a < 0.8f * text->color.a)
                flaws.push_back(name(*text) + " floats over a dialog without a plate");
        }
        return;
    }
    for (std::size_t one = 0; one < floating.size(); ++one) {
        const Rect rect = InkOf(*floating[one]);
        for (const SceneObject* fixed : FixedOnTheFarm()) {
            if (!fixed->ScreenRect().Intersection(rect).IsEmpty())
                flaws.push_back(fmt::format("{} crosses {}", name(*floating[one]), fixed->name));
        }
        for (std::size_t other = one + 1; other < floating.size(); ++other) {
            if (!InkOf(*floating[other]).Intersection(rect).IsEmpty())
                flaws.push_back(fmt::format("{} runs into {}", name(*floating[one]), name(*floating[other])));
        }
    }
}

void CheckTarget(const DrawItem& item, std::vector<std::string>& flaws) {
    const Insets& insets = item.graphic->touchInsets;
    const Vec2 size = item.rect.Size() - Vec2{insets.left + insets.right, insets.top + insets.bottom};
    if (!item.rect.IsEmpty() && std::min(size.x, size.y) + ROUNDING < kit::Space::TOUCH) {
        flaws.push_back(fmt::format("{} is a target of {} x {}", Describe(item.graphic->Object()), size.x, size.y));
    }
}

/// A dialog's title and close button stand out above its frame, so they would show over a dialog opened on top of it.
void CheckLayering(const SceneObject& object, std::vector<std::string>& flaws) {
    const SceneObject* part = &object;
    while (part && part->name != "Ribbon" && part->name != "CloseButton") part = part->Parent();
    const auto* view = part ? part->GetInParents<ViewBase>() : nullptr;
    if (view && view != ViewManager::Instance()->TopView())
        flaws.push_back(fmt::format("{} of {} shows under another view", part->name, view->ClassName()));
}

/// A dialog that another covers is dimmed, and its heading may lie under the other's.
bool IsCovered(const SceneObject& object) {
    const auto* view = object.GetInParents<ViewBase>();
    return view && view != ViewManager::Instance()->TopView();
}

/// Two headings in sight, such as a dialog's and a banner's, are never drawn over each other.
void CheckRibbons(const std::vector<const SceneObject*>& ribbons, std::vector<std::string>& flaws) {
    for (std::size_t one = 0; one < ribbons.size(); ++one) {
        for (std::size_t other = one + 1; other < ribbons.size(); ++other) {
            // One that hides the other whole belongs to a panel laid over a dialog, in its place.
            const Rect a = ribbons[one]->ScreenRect();
            const Rect b = ribbons[other]->ScreenRect();
            const Rect both = a.Intersection(b);
            if (!both.IsEmpty() && both != a && both != b) {
                flaws.push_back(Describe(*ribbons[one]) + " overlaps " + Describe(*ribbons[other]));
            }
        }
    }
}

/// The dialog over the play screen, if there is one.
const SceneObject* DialogOnTop() {
    const ViewManager* views = ViewManager::Instance();
    return views && views->CurrentViewCount() > 1 && views->TopView() ? &views->TopView()->Object() : nullptr;
}

/// The topmost title of the dialog on top.
std::optional<Rect> DialogTitle(const std::vector<DrawItem>& items) {
    const SceneObject* dialog = DialogOnTop();
    std::optional<Rect> title;
    for (const DrawItem& item : items) {
        const SceneObject& object = item.graphic->Object();
        if (!dialog || object.name != "Title" || !object.IsWithin(*dialog) || !dynamic_cast<const Text*>(item.graphic))
            continue;
        if (const Rect rect = object.ScreenRect(); !title || rect.max.y > title->max.y) title = rect;
    }
    return title;
}

bool IsReadable(const DrawItem& item) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    return text && item.alpha * text->color.a > 0.5f && text->PlainText().find_first_not_of(' ') != std::string::npos;
}

/// The goal's words are never missing, and never lie over a dialog's title or the room icons.
void CheckGoalTooltip(const std::vector<DrawItem>& items, std::vector<std::string>& flaws) {
    const SceneObject* header = Scene::Find("GoalHeader");
    if (!header || !header->IsActive()) return;
    const auto shown = std::ranges::find_if(
        items, [&](const DrawItem& item) { return item.graphic->Object().IsWithin(*header) && item.alpha > 0.5f; });
    if (shown == items.end()) return;
    const Text& goal = *header->GetInChildren<Text>();
    if (goal.PlainText().find_first_not_of(' ') == std::string::npos) flaws.push_back("the goal tooltip is empty");
    const Rect rect = header->ScreenRect();
    if (const auto title = DialogTitle(items); title && !title->Intersection(rect).IsEmpty()) {
        flaws.push_back(fmt::format("the goal \"{}\" lies over the dialog's title", goal.PlainText()));
    }
    // It has a lane of its own, between the room's sign and its icons: below them the room leaves no lane on a short
    // screen, where the arch over the middle nest rises to just under the icons.
    const Rect lane = rect.Inset(Insets::All(-kit::Space::MARGIN));
    bool dropped = false;
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        const SceneObject* icon = Scene::Find("Room" + std::to_string(room));
        if (icon && icon->IsActive() && !icon->ScreenRect().Intersection(rect).IsEmpty()) {
            flaws.push_back(fmt::format("the goal \"{}\" lies over {}", goal.PlainText(), icon->name));
        }
        dropped = dropped || (icon && icon->IsActive() && rect.min.y < icon->ScreenRect().max.y);
        const SceneObject* picture = icon ? icon->FindChild("Icon") : nullptr;
        if (picture && picture->IsActive() && !picture->ScreenRect().Intersection(lane).IsEmpty()) {
            flaws.push_back(fmt::format("the goal \"{}\" crowds {}", goal.PlainText(), icon->name));
        }
    }
    if (dropped)
        flaws.push_back(fmt::format("the goal \"{}\" drops out of its lane above the icons", goal.PlainText()));
    if (const SceneObject* sign = Scene::Find("RoomSign");
        sign && sign->IsActive() && !sign->ScreenRect().Intersection(rect).IsEmpty()) {
        flaws.push_back(fmt::format("the goal \"{}\" lies over the room's sign", goal.PlainText()));
    }
}

constexpr float HAND_RIM = 6;

/// The goal's hand points at its target, stays on the screen, and covers no room icon on the farm.
void CheckPointingHand(const std::vector<DrawItem>& items, std::vector<std::string>& flaws) {
    const PlayView* play = PlayView::Instance();
    const TooltipBehaviour* tooltip = play ? play->tooltip.Get() : nullptr;
    const SceneObject* pointer = tooltip ? tooltip->handPointerObject.Get() : nullptr;
    const SceneObject* hand = pointer ? pointer->FindChild("Hand") : nullptr;
    const bool shown = hand && std::ranges::any_of(items, [hand](const DrawItem& item) {
                           return &item.graphic->Object() == hand && item.alpha > 0.5f;
                       });
    if (!shown) return;
    // The hand's picture hangs from the fingertip, whichever way it is turned; a button's picture may leave a rim of
    // its rectangle bare, so the fingertip keeps off that.
    if (const SceneObject* target = tooltip->Target()) {
        const Rect rect = target->ScreenRect();
        const float rim = std::min({HAND_RIM, rect.Size().x / 4, rect.Size().y / 4});
        if (!rect.Inset(Insets::All(rim)).Contains(hand->Parent()->ScreenPosition()))
            flaws.push_back("the goal's hand points beside " + target->name);
    }
    const Rect rect = hand->ScreenRect();
    if (rect.min.x < 0 || rect.min.y < 0 || rect.max.x > Screen::Size().x || rect.max.y > Screen::Size().y)
        flaws.push_back("the goal's hand leaves the screen");
    if (DialogOnTop()) return;
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        const SceneObject* icon = Scene::Find("Room" + std::to_string(room));
        if (icon && icon->IsActive() && !icon->ScreenRect().Intersection(rect).IsEmpty())
            flaws.push_back("the goal's hand covers " + icon->name);
    }
}

/// Where a text's letters and their outline are, within its rectangle.
Rect InkOf(const DrawItem& item, const Text& text) {
    const Rect box = item.toScreen.Bounds(item.rect);
    const Vec2 natural = text.PreferredSize(text.wrap ? box.Size().x : Text::UNLIMITED_WIDTH);
    const Vec2 size = Vec2{std::min(natural.x, box.Size().x), std::min(natural.y, box.Size().y)} *
                      (text.FittedFontSize() / text.fontSize);
    const Vec2 min = box.min + (box.Size() - size) * text.alignment;
    const float outline = text.outlined ? text.outlineWidth * text.FittedFontSize() : 0;
    return Rect{min, min + size}.Inset(Insets::All(-outline)).Intersection(item.clip);
}

/// The hand lies on the target, which is in view, and leaves its words and gauges in sight.
void CheckHand(const std::vector<DrawItem>& items, const TutorialStepOverlay& overlay, const SceneObject& target,
               std::vector<std::string>& flaws) {
    const TutorialPointerBehaviour& pointer = *overlay.handPointer;
    const bool handShown = std::ranges::any_of(items, [&](const DrawItem& item) {
        return &item.graphic->Object() == pointer.hand.Get() && item.alpha * item.graphic->color.a > 0.5f;
    });
    if (!handShown) return flaws.push_back("the hand does not show where the target is");
    const Rect targetRect = target.ScreenRect();
    if (const auto* list = target.GetInParents<ScrollView>()) {
        const Rect window = list->Object().ScreenRect();
        if (window.Intersection(targetRect) != targetRect) flaws.push_back("the target lies out of its list's view");
    }
    // The hand's picture hangs from the fingertip.
    if (!targetRect.Contains(pointer.hand->Parent()->ScreenPosition()))
        flaws.push_back("the hand points beside the target");

    std::vector<std::pair<std::string, Rect>> parts;
    for (const DrawItem& item : items) {
        if (!IsReadable(item) || !item.graphic->Object().IsWithin(target)) continue;
        const auto& text = static_cast<const Text&>(*item.graphic);
        parts.emplace_back(fmt::format("\"{}\"", text.PlainText()), InkOf(item, text));
    }
    for (const LoadBar* gauge : target.GetAllInChildren<LoadBar>())
        parts.emplace_back(gauge->Object().name, gauge->Object().ScreenRect());
    for (const Rect& drawn : pointer.DrawnRects()) {
        for (const auto& [what, rect] : parts) {
            if (!drawn.Intersection(rect).IsEmpty()) flaws.push_back("the hand covers " + what);
        }
    }
}

/// The frame around the target stays whole on the screen, however near its edge the target lies.
void CheckSpotlightFrame(const TutorialSpotlight& spotlight, const SceneObject& target,
                         std::vector<std::string>& flaws) {
    const Rect frame = spotlight.Frame().Inset(Insets::All(ROUNDING));
    if (frame.Intersection(Rect{{}, Screen::Size()}) != frame)
        flaws.push_back(fmt::format("the screen's edge cuts the frame around {}", target.name));
}

/// Only the target shows through the dimmer, and the farmer and his box leave in sight the target, the words beside
/// it, the coin counter and the title of the dialog that the step is about.
void CheckLesson(const std::vector<DrawItem>& items, std::vector<std::string>& flaws) {
    const QuestManager* quests = QuestManager::Instance();
    const TutorialStepOverlay* overlay = quests ? quests->Overlay() : nullptr;
    if (!overlay || !overlay->Item() || !overlay->tapArea->IsActive()) return;
    const SceneObject* target = overlay->ClickableObject();

    const auto spotlight = std::ranges::find_if(
        items, [](const DrawItem& item) { return dynamic_cast<const TutorialSpotlight*>(item.graphic); });
    if (spotlight == items.end()) return flaws.push_back("the lesson has no dimmer");
    if (const float opacity = static_cast<const TutorialSpotlight*>(spotlight->graphic)->Opacity();
        opacity + 0.02f < kit::Palette::DIMMER.a) {
        flaws.push_back(fmt::format("the dimmer hides only {:.2f} of the farm", opacity));
    }
    if (target) CheckSpotlightFrame(*static_cast<const TutorialSpotlight*>(spotlight->graphic), *target, flaws);
    const std::vector<std::string> layers = Layers::All();
    const auto effects = static_cast<int>(std::ranges::find(layers, Layers::TOP) - layers.begin());
    for (auto item = spotlight + 1; item != items.end(); ++item) {
        const SceneObject& object = item->graphic->Object();
        if (object.IsWithin(overlay->Object()) || (target && object.IsWithin(*target)) || item->layer == effects)
            continue;
        if (item->alpha * item->graphic->color.a > 0.05f) flaws.push_back(Describe(object) + " shows above the dimmer");
    }

    std::vector<std::pair<std::string, Rect>> subjects;
    Rect targetRect;
    if (target) subjects.emplace_back("the target", targetRect = target->ScreenRect());
    if (const auto title = DialogTitle(items)) subjects.emplace_back("the dialog's title", *title);
    const SceneObject* dialog = DialogOnTop();
    for (const DrawItem& item : items) {
        const SceneObject& object = item.graphic->Object();
        if (!IsReadable(item) || object.IsWithin(overlay->Object()) || (dialog && !object.IsWithin(*dialog))) continue;
        const Rect rect = object.ScreenRect().Intersection(item.clip);
        const bool beside = target && !rect.IsEmpty() && rect.max.y > targetRect.min.y && rect.min.y < targetRect.max.y;
        const bool coins = !dialog && object.Parent() && object.Parent()->name == "SoftMoney";
        if (beside || coins)
            subjects.emplace_back(fmt::format("\"{}\"", dynamic_cast<const Text*>(item.graphic)->PlainText()), rect);
    }
    for (const char* part : {"SpeechBox", "Farmer"}) {
        const SceneObject& shown = *overlay->characterObject->FindChild(part);
        if (!shown.IsActive()) continue;
        for (const auto& [what, rect] : subjects) {
            if (!shown.ScreenRect().Intersection(rect).IsEmpty())
                flaws.push_back(fmt::format("{} covers {}", part, what));
        }
    }
    // A step that only shows its target leaves the hand out.
    if (target && !overlay->Item()->showOnly) CheckHand(items, *overlay, *target, flaws);
}

/// A notice on show lies clear of every control that can be touched, of the room's sign, a locked room's card and the
/// goal, and of a lesson's target, its farmer and his words.
void CheckNotice(const std::vector<DrawItem>& items, std::vector<std::string>& flaws) {
    const SceneObject* notice = Scene::Find("Notice");
    const bool shown = notice && std::ranges::any_of(items, [&](const DrawItem& item) {
                           return item.graphic->Object().IsWithin(*notice) && item.alpha * item.graphic->color.a > 0.5f;
                       });
    if (!shown) return;
    const Rect rect = notice->FindChild("NoticePanel")->ScreenRect();
    const QuestManager* quests = QuestManager::Instance();
    const TutorialStepOverlay* overlay = quests ? quests->Overlay() : nullptr;
    const bool lesson = overlay && overlay->Object().IsActive();
    std::vector<std::pair<std::string, Rect>> covered;
    for (const DrawItem& item : items) {
        const SceneObject& object = item.graphic->Object();
        if (!item.graphic->touchable || !item.blocksTouches || !object.GetInParents<PointerHandler>() ||
            object.IsWithin(*notice) || (lesson && object.IsWithin(overlay->Object())))
            continue;
        covered.emplace_back(Describe(object),
                             item.toScreen.Bounds(item.rect.Inset(item.graphic->touchInsets)).Intersection(item.clip));
    }
    for (const char* name : {"RoomSign", "LockedRoomInfo", "GoalHeader"}) {
        if (const SceneObject* shownPart = Scene::Find(name); shownPart && shownPart->IsActive())
            covered.emplace_back(name, shownPart->ScreenRect());
    }
    if (lesson) {
        if (const SceneObject* target = overlay->ClickableObject())
            covered.emplace_back("the lesson's target", target->ScreenRect());
        for (const char* part : {"SpeechBox", "Farmer"}) {
            const SceneObject& shownPart = *overlay->characterObject->FindChild(part);
            if (shownPart.IsActive()) covered.emplace_back(std::string("the lesson's ") + part, shownPart.ScreenRect());
        }
    }
    for (const auto& [what, where] : covered) {
        if (!where.Intersection(rect).IsEmpty()) flaws.push_back("the notice covers " + what);
    }
}

/// A card laid over a whole dialog, such as the hired manager's, keeps what it shows together in its middle, and leaves
/// no large empty band at one end.
void CheckCards(const std::vector<DrawItem>& items, std::vector<std::string>& flaws) {
    for (const char* name : {"HiredPanel"}) {
        const SceneObject* card = Scene::Find(name);
        if (!card || !card->IsActive()) continue;
        std::optional<Rect> shown;
        for (const DrawItem& item : items) {
            const SceneObject& object = item.graphic->Object();
            const bool isPicture = dynamic_cast<const Text*>(item.graphic) || dynamic_cast<const Image*>(item.graphic);
            if (&object == card || !object.IsWithin(*card) || !isPicture || item.alpha < 0.5f) continue;
            const Rect rect = object.ScreenRect().Intersection(item.clip);
            if (rect.IsEmpty()) continue;
            shown = shown ? Rect{{std::min(shown->min.x, rect.min.x), std::min(shown->min.y, rect.min.y)},
                                 {std::max(shown->max.x, rect.max.x), std::max(shown->max.y, rect.max.y)}}
                          : rect;
        }
        if (!shown) continue;
        const Rect frame = card->ScreenRect();
        const float above = frame.max.y - shown->max.y;
        const float below = shown->min.y - frame.min.y;
        if (std::abs(above - below) > 2 * kit::Space::WIDE_GAP) {
            flaws.push_back(
                fmt::format("{} leaves {:.0f} empty above what it shows and {:.0f} below", name, above, below));
        }
    }
}

/// Takes in the rows that a list has scrolled out of view as well.
std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    std::vector<const SceneObject*> ribbons;
    DrawList list;
    std::vector<const Text*> floating;
    CheckGoalTooltip(list.Collect(), flaws);
    CheckPointingHand(list.Collect(), flaws);
    CheckCards(list.Collect(), flaws);
    CheckLesson(list.Collect(), flaws);
    CheckNotice(list.Collect(), flaws);
    for (const DrawItem& item : list.Collect()) {
        const SceneObject& object = item.graphic->Object();
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (text && item.alpha * text->color.a > 0.5f) CheckText(*text, flaws);
        if (text && Floats(*text)) CheckFloatingText(item, *text, flaws);
        if (text && Floats(*text) && item.alpha * text->color.a > 0.5f) floating.push_back(text);
        if (item.graphic->touchable && item.blocksTouches && object.Get<PointerHandler>()) CheckTarget(item, flaws);
        if (item.alpha > 0) CheckLayering(object, flaws);
        if (object.name == "Ribbon" && !IsCovered(object) && std::ranges::find(ribbons, &object) == ribbons.end()) {
            ribbons.push_back(&object);
        }
        if (object.name == "Ribbon" || object.name == "Panel") {
            const Rect rect = object.ScreenRect();
            if (rect.min.y < 0 || rect.max.y > Screen::Size().y)
                flaws.push_back(Describe(object) + " leaves the screen");
        }
    }
    CheckRibbons(ribbons, flaws);
    CheckFloatingRoom(floating, flaws);
    return flaws;
}

bool AreCloserThan(const SceneObject& one, const SceneObject& other, float gap) {
    return !one.ScreenRect().Inset(Insets::All(-gap)).Intersection(other.ScreenRect()).IsEmpty();
}

/// What comes and goes on the play screen, glow and all, keeps clear of the buttons that are always there.
std::vector<std::string> CrowdedButtons(const Driver& game) {
    std::vector<std::string> flaws;
    const SceneObject* egg = game.Find("SpecialEgg/Glow");
    for (const char* button : {"SellAllButton", "BottomMenu"}) {
        const SceneObject* fixed = game.Find(button);
        if (egg && egg->IsActive() && fixed && AreCloserThan(*egg, *fixed, 0))
            flaws.push_back(fmt::format("the special egg covers {}", button));
    }
    const SceneObject* special = game.Find("RoomSpecialButton");
    const SceneObject* abilities = game.Find("Abilities");
    if (!special || !special->IsActive() || !abilities) return flaws;
    const SceneObject* level = game.Find("RoomSpecialButton/Level");
    for (const SceneObject* part : {special, level}) {
        for (const AbilityItem* item : abilities->GetAllInChildren<AbilityItem>()) {
            if (part && part->IsActive() && AreCloserThan(item->Object(), *part, kit::Space::MARGIN))
                flaws.push_back(fmt::format("an ability crowds {}", part->name));
        }
    }
    return flaws;
}

/// A missed goal's reward is a consolation, and nothing on it cheers as if it were a win.
std::vector<std::string> CheersForAMiss(const Driver& game) {
    std::vector<std::string> flaws;
    if (!game.IsVisible("GoalMissed")) return flaws;
    for (const char* cheer : {"Backdrop/Rays", "InfoPanel/Confetti", "InfoPanel/Stars"}) {
        if (game.Find(cheer)) flaws.push_back(fmt::format("{} cheers a missed goal", cheer));
    }
    return flaws;
}

void Inspect(Driver& game, const std::string& name, const char* goal) {
    if (const char* folder = std::getenv("HENVALE_SHOTS")) game.Shot(fmt::format("{}/{}.png", folder, name));
    EXPECT_TRUE(game.IsVisible(goal));
    EXPECT_THAT(FlawsOnScreen(), testing::IsEmpty());
    EXPECT_THAT(CrowdedButtons(game), testing::IsEmpty());
    EXPECT_THAT(CheersForAMiss(game), testing::IsEmpty());
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

/// With `notice`, the longest standing notice is up from the start.
void Visit(const Route& route, bool notice) {
    for (const bool rich : {false, true}) {
        for (const float height : {1280.0f, 1600.0f}) {
            const std::string name =
                fmt::format("{}{}-{}-{}", notice ? "Notice-" : "", route.name, rich ? "rich" : "poor", height);
            SCOPED_TRACE(name);
            Farm farm = rich ? Tycoon() : Pauper();
            if (route.arrange) farm.With(route.arrange);
            Driver game{farm, {.windowSize = {Screen::DESIGN_SIZE.x, height}}};
            if (notice) Notice::Stand(GameController::CANNOT_SAVE_NOTICE);
            game.Wait(OFFERS_START);
            for (const Step& step : route.steps) step(game);
            Inspect(game, name, route.goal);
        }
    }
}

class Screens : public testing::TestWithParam<Route> {};

TEST_P(Screens, CanBeReadAndTouchedWithAnyAmounts) {
    Visit(GetParam(), false);
}

/// A notice stands on every screen, or waits behind it.
TEST_P(Screens, LeaveEveryControlInSightOfANotice) {
    Visit(GetParam(), true);
}

TEST(PlayScreen, ShowsTheFloorsFrontPropsOnlyWhereTheScreenBottomWouldNotCutThem) {
    for (const float height : {1280.0f, 1600.0f}) {
        SCOPED_TRACE(height);
        Driver game{Pauper(), {.windowSize = {Screen::DESIGN_SIZE.x, height}}};
        game.Wait(1);
        EXPECT_EQ(game.IsVisible("Background0/Props"), height > Screen::DESIGN_SIZE.y);
    }
}

/// Paint, and not the soft shadows and glows around it.
constexpr std::uint8_t PAINT = 128;
/// Any closer, and a prop seems to touch the tile.
constexpr float PROP_GAP = kit::Space::MARGIN;

/// What the picture of a room marks as its props, drawn alone when the tests are built.
Bitmap PropsOf(int room) {
    return Bitmap::LoadPng(fmt::format("{}/room_{}@1x.png", HENVALE_PROPS, room));
}

/// The pixels of `props`, drawn over `picture` on the screen a pixel to the unit, that lie under `rect`.
PixelBox PixelsUnder(const Bitmap& props, const Rect& picture, const Rect& rect) {
    const auto column = [&](float x) {
        return std::clamp(static_cast<int>(std::round(x - picture.min.x)), 0, props.Width());
    };
    const auto row = [&](float y) {
        return std::clamp(static_cast<int>(std::round(picture.max.y - y)), 0, props.Height());
    };
    const int left = column(rect.min.x);
    const int top = row(rect.max.y);
    return {left, top, std::max(0, column(rect.max.x) - left), std::max(0, row(rect.min.y) - top)};
}

/// Numbers the pieces of paint: pixels of paint side by side share a number, and the rest have 0.
std::vector<int> NumberThePieces(const Bitmap& props) {
    const int width = props.Width();
    const int height = props.Height();
    std::vector<int> pieces(static_cast<std::size_t>(width) * height, 0);
    const auto isPaint = [&](int x, int y) { return props.Row(y)[x].a >= PAINT; };
    int count = 0;
    std::vector<std::pair<int, int>> next;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isPaint(x, y) || pieces[y * width + x] != 0) continue;
            pieces[y * width + x] = ++count;
            next.assign(1, {x, y});
            while (!next.empty()) {
                const auto [atX, atY] = next.back();
                next.pop_back();
                for (const auto& [byX, byY] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nearX = atX + byX;
                    const int nearY = atY + byY;
                    if (nearX < 0 || nearY < 0 || nearX >= width || nearY >= height || !isPaint(nearX, nearY) ||
                        pieces[nearY * width + nearX] != 0)
                        continue;
                    pieces[nearY * width + nearX] = count;
                    next.emplace_back(nearX, nearY);
                }
            }
        }
    }
    return pieces;
}

/// Where the pictures of an object and all below it are drawn.
std::vector<Rect> PicturesOf(const std::vector<DrawItem>& items, const SceneObject& object) {
    std::vector<Rect> rects;
    for (const DrawItem& item : items) {
        if (dynamic_cast<const Image*>(item.graphic) && item.graphic->Object().IsWithin(object) &&
            item.alpha * item.graphic->color.a > 0.5f) {
            rects.push_back(item.toScreen.Bounds(item.rect).Intersection(item.clip));
        }
    }
    return rects;
}

/// The props that the lowest ability cuts off: pieces of paint that it covers or touches, and that do not run up the
/// wall past the ability above it. The column stands in front of those that do, such as a pipe, on purpose.
std::vector<std::string> PropsCutOff(const Driver& game, int room) {
    const Bitmap props = PropsOf(room);
    if (props.IsEmpty()) return {fmt::format("the props of room {} were not drawn", room)};
    // The picture has no rectangle, and so its own size about its middle; its props are drawn at that size.
    const Rect picture = Rect::Around(game.Get("Background" + std::to_string(room)).ScreenPosition(),
                                      {static_cast<float>(props.Width()), static_cast<float>(props.Height())});
    std::vector<AbilityItem*> abilities = game.Get("Abilities").GetAllInChildren<AbilityItem>();
    if (abilities.size() < 2) return {"the abilities do not fill the column"};
    std::ranges::sort(abilities, {}, [](const AbilityItem* item) { return item->Object().ScreenPosition().y; });
    const int above = PixelsUnder(props, picture, abilities[1]->Object().ScreenRect()).y;

    const std::vector<int> pieces = NumberThePieces(props);
    std::set<int> cutOff;
    DrawList list;
    for (const Rect& rect : PicturesOf(list.Collect(), abilities.front()->Object())) {
        const PixelBox box = PixelsUnder(props, picture, rect.Inset(Insets::All(-PROP_GAP)));
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                if (const int piece = pieces[y * props.Width() + x]) cutOff.insert(piece);
            }
        }
    }
    std::vector<std::string> flaws;
    for (const int piece : cutOff) {
        // Pieces are numbered from the top, so the first pixel found is the highest.
        const auto top = std::ranges::find(pieces, piece) - pieces.begin();
        if (top / props.Width() >= above) {
            flaws.push_back(fmt::format("the lowest ability covers the prop at {}, {} of the {}'s picture",
                                        top % props.Width(), top / props.Width(), game.State().rooms.at(room).title));
        }
    }
    return flaws;
}

TEST(PlayScreen, LeavesWhollyInSightThePropsBelowTheAbilitiesInEveryRoom) {
    for (const float height : {Screen::DESIGN_SIZE.y, Screen::MAX_HEIGHT}) {
        SCOPED_TRACE(height);
        // Every kind of ability, so that the column reaches as low as it can.
        Driver game{Tycoon(), {.windowSize = {Screen::DESIGN_SIZE.x, height}}};
        game.Wait(1);
        for (int room = 0; room < Room::ROOM_COUNT; ++room) {
            if (room > 0) TapAndSettle(game, "Room" + std::to_string(room));
            game.Wait(1);
            EXPECT_THAT(PropsCutOff(game, room), testing::IsEmpty());
        }
    }
}

TEST(TopBar, ShowsEveryBalanceAndMultiplierWholeHoweverLarge) {
    // A multiplier of "x7900001".
    Driver game{Pauper().WithMoney(1e30f).WithMoney(1e30f, Currency::HARD).WithMoney(2e7f, Currency::PRESTIGE)};
    game.Wait(OFFERS_START);
    ASSERT_TRUE(game.IsVisible("ProfitMultiplier/Panel"));
    for (const char* label : {"SoftMoney/Amount", "HardMoney/Amount", "ProfitMultiplier/Panel/Multiplier"}) {
        const Text& text = *game.Get(label).Get<Text>();
        EXPECT_GE(text.PlainText().size(), 8u) << label;
        EXPECT_FALSE(text.Overflows()) << label << " \"" << text.PlainText() << '"';
    }
}

TEST(LoaderScreen, CanBeRead) {
    Driver game{{.conditions = {.ads = AdCondition::SLOW}, .passLoader = false}};
    game.Wait(5);
    Inspect(game, "Loader", "LoadBar");
}

INSTANTIATE_TEST_SUITE_P(Every, Screens, testing::ValuesIn(ROUTES), testing::PrintToStringParamName());

class Lessons : public testing::TestWithParam<int> {};

TEST_P(Lessons, LeaveWhatEachStepIsAboutInSight) {
    const std::vector<QuestData>& steps = TutorialTable::Get().lines.at(GetParam());
    for (const float height : {Screen::DESIGN_SIZE.y, Screen::MAX_HEIGHT}) {
        const auto game = ComeToLine(LineCases().at(GetParam()), {.windowSize = {Screen::DESIGN_SIZE.x, height}});
        // It waits for the lesson, or else keeps clear of it.
        Notice::Stand(GameController::CANNOT_SAVE_NOTICE);
        for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
            const QuestData& step = steps[index];
            SCOPED_TRACE(fmt::format("{} at height {}", step.title, height));
            Pupil::AwaitStep(*game);
            game->Wait(0.5s);
            if (const char* folder = std::getenv("HENVALE_SHOTS")) {
                game->Shot(fmt::format("{}/Lesson-{}-{}-{}.png", folder, QuestLine::Find(GetParam())->name, index,
                                       static_cast<int>(height)));
            }
            EXPECT_THAT(FlawsOnScreen(), testing::IsEmpty());
            Pupil::DoStep(*game);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Lessons, testing::Range<int>(0, QuestLine::COUNT),
                         [](const auto& line) { return std::string(QuestLine::Find(line.param)->name); });

}  // namespace
}  // namespace henvale
