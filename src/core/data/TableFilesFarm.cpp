/*
 * Reads the tables of the farm itself: hens, upgrades, abilities, mutations and managers. Each
 * reader turns rows into entries of `tables.items`, checks every value against its limits as it is
 * read, and then checks rules that span a row or the whole list. Hens, upgrades and abilities are
 * filled in place and take their row index as their id. Mutations and managers are built as locals
 * and handed over through `AddNewDatabaseItem` once complete.
 */
#include <algorithm>

#include "core/data/DesignerTables.h"
#include "core/data/TableFiles.h"
#include "core/data/TableReader.h"
#include "core/records/Room.h"

namespace henvale::TableFiles {
namespace {

// Both ends of a `Limits` are allowed, which is why the room index stops at `ROOM_COUNT - 1`. A
// single number, as in `{1}`, sets only the lower end.
constexpr Limits<float> CHANCE{0, 1};
constexpr Limits<int> ROOM_INDEX{0, Room::ROOM_COUNT - 1};

// The table holds a bare number of at least 1, and the currency is implied.
MoneyValue SoftAmount(TableReader& row, const char* key) {
    return {Currency::SOFT, row.Float(key, {1})};
}

HSVColor ReadTint(TableReader& row) {
    HSVColor tint;
    row.Object("hsvColor", [&](TableReader& fields) {
        // A shift may go either way round the colour circle, so -30 is as valid as 330.
        tint.HUE = fields.Float("HUE", {-360, 360});
        tint.saturation = fields.Float("saturation", {0, 2});
        tint.value = fields.Float("value", {0, 2});
        // Only alpha has a fallback, the 1 that `HSVColor` starts with.
        tint.alpha = fields.Float("alpha", {0, 1}, tint.alpha);
        tint.backupColor = fields.Colour("backupColor");
    });
    return tint;
}

// Only these effects last for a while, so only their rows have a duration read. A new effect that
// lasts must be added here, or its row keeps the default duration type.
bool IsTimed(AbilityData::Effect effect) {
    using enum AbilityData::Effect;
    return effect == HATCH_SPEED || effect == DESTRESS || effect == PROFIT_BOOST;
}

/// Any other pairing would use up a charge for nothing.
bool Works(AbilityData::Effect effect, AbilityData::EffectArea area) {
    using enum AbilityData::Effect;
    switch (effect) {
        // No area suits this effect, so a row that uses it is reported whatever else it says.
        case CHICKEN_UPGRADE: return false;
        case HATCH_SPEED: return area == AbilityData::EffectArea::THIS_ROOM;
        // These three share one rule: `OMELETTE` on a whole room passes, while `OMELETTE` on
        // `SINGLE_RANDOM_CHICKEN` is reported.
        case GOLDEN_ROAST:
        case DESTRESS:
        case OMELETTE: return area != AbilityData::EffectArea::SINGLE_RANDOM_CHICKEN;
        // An effect without a case of its own is accepted in every area, so a new one needs a case
        // if some areas do not suit it.
        default: return true;
    }
}

}  // namespace

void ReadHens(TableReader& file, DesignerTables& tables) {
    std::vector<ChickData>& hens = tables.items.chickTypes;
    file.Rows("chickTypes", [&](TableReader& row) {
        // This reference holds only until the next row is added, so it must not outlive the
        // callback.
        ChickData& hen = hens.emplace_back();
        hen.databaseIndex = row.Index();
        hen.chickType = row.Enum<ChickType>("chickType");
        hen.title = row.Text("title");
        hen.description = row.Text("description");
        hen.chickTemplate = row.Text("chickTemplate", "Chicken");
        hen.roastTemplate = row.Text("roastTemplate", "Roast");
        hen.basePrice = SoftAmount(row, "basePrice");
        hen.eggValue = SoftAmount(row, "eggValue");
        // Where a field is passed as the last argument, its own default is the fallback, so the
        // default is written only in the struct.
        hen.goldenRoastChance = row.Float("goldenRoastChance", CHANCE, hen.goldenRoastChance);
        hen.extraGoldenEggChance = row.Float("extraGoldenEggChance", CHANCE, hen.extraGoldenEggChance);
        hen.sleepDelayMinutes = row.Float("sleepDelayMinutes", {0.1f});
        hen.layEggFreq = row.Float("layEggFreq", {0.5f});
        hen.eggStateDuration = row.Float("eggStateDuration", {0.1f});
        hen.lockedUntilRoomIndexAtLeast = row.Int("lockedUntilRoomIndexAtLeast", ROOM_INDEX);
        hen.shimmeringType = row.Enum<ChickData::ShimmeringType>("shimmeringType", hen.shimmeringType);
        hen.hsvColor = ReadTint(row);
        // Lets a `ChickType` cast to int serve as an index into this list: the colour with code 3
        // must stand in row 3. `ReadMultipliers` stores such an index.
        row.Require(static_cast<int>(hen.chickType) == row.Index(),
                    "the colours must come in the order of their codes");
        // Later rows may unlock in any room, but without this rule the first room could have no
        // hen to sell.
        row.Require(row.Index() > 0 || hen.lockedUntilRoomIndexAtLeast == 0, "the first hen must be sold in room 0");
    });
    // With the order already checked row by row, the count is all that is left to prove that each
    // colour has its row.
    file.Require(Count(hens) == EnumCount<ChickType>(), "needs one row for each of the eleven colours");
}

void ReadUpgrades(TableReader& file, DesignerTables& tables) {
    constexpr int MAX_UPGRADE_LEVEL = 1000;
    // The stress factor falls towards 0 as the level rises.
    constexpr int MAX_STRESS_LEVEL = 100;
    file.Rows("upgradeTypes", [&](TableReader& row) {
        UpgradeData& upgrade = tables.items.upgradeTypes.emplace_back();
        upgrade.dataIndex = row.Index();
        upgrade.boostType = row.Enum<UpgradeData::BoostType>("boostType");
        upgrade.title = row.Text("title");
        upgrade.description = row.Text("description");
        upgrade.sprite = row.Picture("sprite");
        upgrade.basePrice = row.Money("basePrice");
        // The boost type has to be read before the level, because it decides the limit. A
        // `maxLevel` of 500 passes for other boosts but is reported for `STRESS`.
        const bool stress = upgrade.boostType == UpgradeData::BoostType::STRESS;
        upgrade.maxLevel = row.Int("maxLevel", {1, stress ? MAX_STRESS_LEVEL : MAX_UPGRADE_LEVEL}, upgrade.maxLevel);
        upgrade.analyticsItemId = row.Text("analyticsItemId");
    });
}

void ReadAbilities(TableReader& file, DesignerTables& tables) {
    std::vector<AbilityData>& abilities = tables.items.abilityTypes;
    file.Rows("abilityTypes", [&](TableReader& row) {
        AbilityData& ability = abilities.emplace_back();
        ability.abilityId = row.Index();
        ability.title = row.Text("title");
        ability.effect = row.Enum<AbilityData::Effect>("effect");
        ability.effectArea = row.Enum<AbilityData::EffectArea>("effectArea");
        ability.effectMultiplier = row.Int("effectMultiplier", {1}, ability.effectMultiplier);
        // An effect that is not timed keeps the struct's own duration type, and a duration written
        // in its row is not read.
        if (IsTimed(ability.effect)) {
            ability.durationType = AbilityData::DurationTypes::SECONDS;
            ability.abilityDurationInSeconds = row.Float("abilityDurationInSeconds", {1});
        }
        ability.lockedUntilThisRoomIndex = row.Int("lockedUntilThisRoomIndex", ROOM_INDEX, 0);
        ability.allowAsRandomResult = row.Bool("allowAsRandomResult", ability.allowAsRandomResult);
        ability.abilitySprite = row.Picture("abilitySprite");
        ability.soundEffectOnUse = row.Clip("soundEffectOnUse");
        // Comes after both fields are read, since it judges the pair and not either value alone.
        row.Require(Works(ability.effect, ability.effectArea), "this effect does nothing in this area");
    });
    // All three conditions must meet in one ability. A list whose random results are all locked
    // until room 1 is reported, even if each row is fine by itself.
    const auto drawableFromTheStart = [](const AbilityData& ability) {
        return ability.allowAsRandomResult && ability.effect != AbilityData::Effect::RANDOM &&
               ability.lockedUntilThisRoomIndex == 0;
    };
    file.Require(std::ranges::any_of(abilities, drawableFromTheStart), "needs an ability that can be drawn in room 0");
}

void ReadMutations(TableReader& file, DesignerTables& tables) {
    file.Rows("mutationTypes", [&](TableReader& row) {
        MutationData mutation;
        // Must be set before `AddNewDatabaseItem` below. It names the tables being filled, as
        // `ItemDatabase::Get` cannot be used while they are still loading.
        mutation.itemDataBase = &tables.items;
        mutation.title = row.Text("title");
        mutation.description = row.Text("description");
        mutation.mutationType = row.Enum<MutationData::MutationType>("mutationType");
        mutation.requiredRoomLevel =
            row.Int("requiredRoomLevel", {0, Room::MAX_ROOM_LEVEL}, mutation.requiredRoomLevel);
        mutation.effectFactor = row.Float("effectFactor", {0}, mutation.effectFactor);
        mutation.addEffectFactorToTitleText =
            row.Bool("addEffectFactorToTitleText", mutation.addEffectFactorToTitleText);
        mutation.stressChance = row.Float("stressChance", CHANCE, mutation.stressChance);
        mutation.stressAmount = row.Float("stressAmount", {0}, mutation.stressAmount);
        mutation.goldenRoastChance = row.Float("goldenRoastChance", CHANCE, mutation.goldenRoastChance);
        row.Require(row.Index() > 0 || mutation.mutationType != MutationData::MutationType::ROAST,
                    "row 0 stands in for a roast that fizzles, so it must be harmless");
        mutation.AddNewDatabaseItem(mutation);
    });
    const std::vector<MutationData>& mutations = tables.items.mutationTypes;
    // Serves as the projection of both checks, so they compare plain levels. Required levels of 1,
    // 1 and 2 pass, while 1 and 1 fail the second check, because better rooms do not draw from the
    // rows of level 1.
    const auto level = &MutationData::requiredRoomLevel;
    file.Require(std::ranges::count(mutations, 1, level) > 0, "needs a mutation for rooms of level 1");
    file.Require(std::ranges::any_of(
                     mutations, [](int required) { return required > 1; }, level),
                 "needs a mutation for rooms above level 1");
}

void ReadManagers(TableReader& file, DesignerTables& tables) {
    constexpr int MAX_TAPS_PER_SECOND = 60;
    file.Rows("roomManagers", [&](TableReader& row) {
        RoomManagerData manager;
        manager.itemDataBase = &tables.items;
        manager.title = row.Text("title");
        manager.managerSprite = row.Picture("managerSprite");
        // The portrait variants are optional and `Picture` is given no fallback, so the row is
        // asked first. A missing variant leaves its sprite as the struct made it.
        if (row.Has("managerSpriteNoGlasses")) manager.managerSpriteNoGlasses = row.Picture("managerSpriteNoGlasses");
        if (row.Has("managerSpriteNoPupils")) manager.managerSpriteNoPupils = row.Picture("managerSpriteNoPupils");
        manager.tapFrequency = row.Int("tapFrequency", {1, MAX_TAPS_PER_SECOND}, manager.tapFrequency);
        manager.tapPowerFactor = row.Float("tapPowerFactor", {0}, manager.tapPowerFactor);
        manager.AddNewDatabaseItem(manager);
    });
    // An empty list never runs the callback above, so no check inside it could notice this.
    file.Require(!tables.items.roomManagers.empty(), "needs at least one manager");
}

}  // namespace henvale::TableFiles
