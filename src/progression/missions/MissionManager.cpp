/*
 * Works out what score each mission level asks for and moves the player's saved levels along. The
 * goal tables are built at compile time and tied, by mission index, to the saved fields that
 * belong to them, so one set of methods serves all three missions. `SetupNewMission` comes before
 * a run and publishes its level and goal in class-wide fields; `CheckForLevelUp` comes after it
 * and writes progress into the save. Without a save, levels read as 1, goals as unreachable and
 * checks as false.
 */
#include "progression/missions/MissionManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/data/Rows.h"
#include "core/records/GameState.h"
#include "platform/device/Log.h"
#include "progression/missions/TempMissionOverlay.h"

namespace henvale {

namespace {

/// Each level asks `increment` more than the last, and every `extraEvery`th asks `extra` on top.
template <int Levels>
constexpr std::array<int, Levels> Goals(int first, int increment, int extra = 0, int extraEvery = 1) {
    // Level n sits at index n - 1. Only the first goal is given here; the loop fills the rest,
    // each from the one before.
    std::array<int, Levels> goals{first};
    // With 15, 1, 1 and 3 the goals run 15, 16, 17, 19, 20, 21, 23: the extra falls on indexes 3,
    // 6 and so on. The default `extraEvery` of 1 matches each index but adds nothing while `extra`
    // is 0.
    for (int i = 1; i < Levels; ++i) goals[i] = goals[i - 1] + increment + (i % extraEvery == 0 ? extra : 0);
    return goals;
}

using M = MissionManager;
// Runs from 100 up to 1300 at level 25, which is 100 + 24 * 50.
constexpr auto NEXT_LEVEL_REQUIREMENTS_HYPERACTIVE =
    Goals<M::HYPERACTIVE_LEVELS>(M::HYPERACTIVE_FIRST_LEVEL_REQUIREMENT, M::HYPERACTIVE_LEVEL_INCREMENT);
// Ends at 47 for level 25: 15, plus 24 single steps, plus 8 extras.
constexpr auto NEXT_LEVEL_REQUIREMENTS_CHICKENS_GO_BOOM =
    Goals<M::CHICKENS_GO_BOOM_LEVELS>(M::CHICKENS_GO_BOOM_FIRST_LEVEL_REQUIREMENT, M::CHICKENS_GO_BOOM_LEVEL_INCREMENT,
                                      M::CHICKENS_GO_BOOM_EXTRA_INCREMENT, /*extraEvery=*/3);
// Ends at 39 for level 25: 9, plus 24 single steps, plus 6 extras.
constexpr auto NEXT_LEVEL_REQUIREMENTS_CHICKHUNT = Goals<M::CHICKHUNT_LEVELS>(
    M::CHICKHUNT_FIRST_LEVEL_REQUIREMENT, M::CHICKHUNT_LEVEL_INCREMENT, M::CHICKHUNT_EXTRA_INCREMENT, /*extraEvery=*/4);

}  // namespace

/// One mission's goals, where its levels are saved, and what the log calls them.
struct MissionManager::Ladder {
    std::span<const int> goals;
    // Pointers to members, so that the same code can read and write the fields of whichever
    // mission it is given.
    int MissionSaveData::*currentLevel;
    /// One past the last level once that is beaten.
    int MissionSaveData::*maxLevelReached;
    std::string_view name;
    std::string_view currentLevelName;
    std::string_view goalName;

    int Levels() const { return Count(goals); }

    int CurrentGoal(const MissionSaveData& saved, bool doubledTime) const {
        // Saved levels count from 1 and the table from 0, so level 3 reads index 2.
        return NextLevelGoal(goals, saved.*currentLevel - 1, goalName, doubledTime);
    }
};

std::span<const MissionManager::Ladder> MissionManager::Ladders() {
    // The order must match the mission indexes of `TempMissionData`; swapping two entries would
    // write one mission's progress into the other's fields. The array is static because the
    // returned span only points at it.
    static constexpr std::array LADDERS{
        Ladder{NEXT_LEVEL_REQUIREMENTS_HYPERACTIVE, &MissionSaveData::hyperactiveCurrentLevel,
               &MissionSaveData::hyperactiveMaxLevelReached, "Hyperactive", "hyperactiveCurrentLevel",
               "HyperactiveNextLevelGoal"},
        Ladder{NEXT_LEVEL_REQUIREMENTS_CHICKHUNT, &MissionSaveData::chickHuntCurrentLevel,
               &MissionSaveData::chickHuntMaxLevelReached, "ChickHunt", "chickHuntCurrentLevel",
               "NextChickHuntLevelGoal"},
        Ladder{NEXT_LEVEL_REQUIREMENTS_CHICKENS_GO_BOOM, &MissionSaveData::chickensGoBoomCurrentLevel,
               &MissionSaveData::chickensGoBoomMaxLevelReached, "ChickensGoBoom", "chickensGoBoomCurrentLevel",
               "ChickensGoBoomNextLevelGoal"},
    };
    return LADDERS;
}

const MissionManager::Ladder* MissionManager::FindLadder(int missionIndex, std::string_view methodName) {
    if (IsValidIndex(Ladders(), missionIndex)) return &Ladders()[missionIndex];
    Log::Error("MissionManager.{}: missionIndex {} has not been set in this method yet!", methodName, missionIndex);
    return nullptr;
}

MissionSaveData* MissionManager::Saved(std::string_view methodName) {
    // `IsInitialized` is asked first because the game state is dereferenced right after. The
    // result points into that state, so writing through it changes the save itself.
    return IsInitialized(methodName) && _gameState->missionData ? &*_gameState->missionData : nullptr;
}

// Levels and goals

int MissionManager::CurrentLevel(int missionIndex) {
    const MissionSaveData* saved = Saved("CurrentLevel");
    // The index is not checked here, so it has to be a real one, as the constants passed by the
    // wrappers in the header are.
    return saved ? saved->*Ladders()[missionIndex].currentLevel : 1;
}

int MissionManager::CurrentGoal(int missionIndex, bool doubledTime) {
    const MissionSaveData* saved = Saved("CurrentGoal");
    return saved ? Ladders()[missionIndex].CurrentGoal(*saved, doubledTime) : UNREACHABLE_GOAL;
}

int MissionManager::NextLevelGoal(std::span<const int> arrayToCheck, int arrayIndex, std::string_view callingMethodName,
                                  bool doubledTime) {
    const int* goal = RowAt(arrayToCheck, arrayIndex);
    if (!goal) {
        Log::Error("MissionManager.{}: Invalid arrayIndex: {}", callingMethodName, arrayIndex);
        return UNREACHABLE_GOAL;
    }
    // Doubling turns a goal of 100 into 200. The factor is a float, hence the rounding back to a
    // whole score.
    return doubledTime ? static_cast<int>(std::lround(static_cast<float>(*goal) * DOUBLED_TIME_GOAL_FACTOR)) : *goal;
}

bool MissionManager::IsLevelUnlocked(int missionIndex, int levelNumber) {
    if (levelNumber <= 0) {
        Log::Error("MissionManager.IsLevelUnlocked. Invalid levelNumber: {}", levelNumber);
        return false;
    }
    const Ladder* ladder = FindLadder(missionIndex, "IsLevelUnlocked");
    const MissionSaveData* saved = Saved("IsLevelUnlocked");
    // The upper bound is tested before the development flag, so even with everything unlocked
    // there is no level 26.
    if (!ladder || !saved || levelNumber > ladder->Levels()) return false;
    return DEV_ALL_MISSION_LEVELS_UNLOCKED || levelNumber <= saved->*ladder->maxLevelReached;
}

bool MissionManager::IsMaxPossibleLevel(int missionIndex, int levelNumber) {
    const Ladder* ladder = FindLadder(missionIndex, "IsMaxPossibleLevel");
    // An index without a ladder gives false, and a level beyond the last counts as the last.
    return ladder && levelNumber >= ladder->Levels();
}

bool MissionManager::HyperactiveMaxLevelReached() {
    const MissionSaveData* saved = Saved("HyperactiveMaxLevelReached");
    // A value of 25 means only that the last level is open; beating it stores 26.
    return saved && saved->hyperactiveMaxLevelReached > HYPERACTIVE_LEVELS;
}

// Changing them

bool MissionManager::CheckForLevelUp(int missionIndex, int missionScore, int missionLevel, bool usingDoubledTime) {
    // Recorded ahead of the checks, so a losing score is kept as well.
    lastFinishedMissionScore = missionScore;
    const Ladder* ladder = FindLadder(missionIndex, "CheckForLevelUp");
    MissionSaveData* saved = Saved("CheckForLevelUp");
    // The goal is that of the saved current level, not of `missionLevel`, so the save must still
    // hold the level that was played.
    if (!ladder || !saved || missionScore < ladder->CurrentGoal(*saved, usingDoubledTime)) return false;

    // Beating level 7 gives 8. Beating level 25 gives 26, which is stored as the highest reached,
    // while the current level is held at 25 because there is no goal beyond it.
    const int nextLevel = std::min(missionLevel, ladder->Levels()) + 1;
    saved->*ladder->currentLevel = std::min(nextLevel, ladder->Levels());
    int& maxLevelReached = saved->*ladder->maxLevelReached;
    // Replaying level 3 with 10 already reached moves the current level to 4 but leaves the 10
    // alone.
    if (IsMissionLevelHighestSoFarForPlayer(missionLevel, maxLevelReached)) maxLevelReached = nextLevel;
    return true;
}

void MissionManager::SetLevel(int newLevel, int missionIndex) {
    const Ladder* ladder = FindLadder(missionIndex, "SetLevel");
    MissionSaveData* saved = Saved("SetLevel");
    if (ladder && saved) saved->*ladder->currentLevel = ValidateLevel(newLevel, ladder->Levels(), ladder->name);
}

int MissionManager::ValidateLevel(int level, int maxLevel, std::string_view missionName) {
    if (level <= 0) {
        Log::Error("MissionManager.ValidateLevelIndex invalid level: {}. Setting to 1", level);
        return 1;
    }
    if (level > maxLevel) {
        Log::Error("MissionManager.ValidateLevelIndex invalidlevel: {}. Setting to max: {}. missionName: {}", level,
                   maxLevel, missionName);
        return maxLevel;
    }
    return level;
}

void MissionManager::ValidateMissionLevels() {
    MissionSaveData* saved = Saved("ValidateMissionLevels");
    if (!saved) {
        Log::Error(
            "MissionManager.ValidateMissionLevels: ERROR could not validate indexes due to a null instance (was this "
            "called too early?)");
        return;
    }
    // A saved level of 30 becomes 25 with 26 as the highest reached, which marks the whole ladder
    // as beaten.
    for (const Ladder& ladder : Ladders()) {
        int& level = saved->*ladder.currentLevel;
        if (level >= 0 && level <= ladder.Levels()) continue;
        Log::Warning("MissionManager.ValidateMissionLevels: INVALID {}: {}. Setting to max: {}",
                     ladder.currentLevelName, level, ladder.Levels());
        level = ladder.Levels();
        saved->*ladder.maxLevelReached = ladder.Levels() + 1;
    }
}

void MissionManager::SetupNewMission(int missionIndex, bool doubledTime) {
    // Repairs the save first, since the level read below picks the goal and is handed to the
    // overlay.
    ValidateMissionLevels();
    currentMissonIndex = missionIndex;
    const MissionSaveData* saved = Saved("SetupNewMission");
    if (!saved) return;
    if (!IsValidIndex(Ladders(), missionIndex)) {
        Log::Error("Invalid missionIndex/databaseIndex: {}. Forgot to add new mission?", missionIndex);
        return;
    }
    const Ladder& ladder = Ladders()[missionIndex];
    const int level = saved->*ladder.currentLevel;
    const int maxLevelReached = saved->*ladder.maxLevelReached;
    TempMissionOverlay::MISSION_LEVEL = level;
    TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL = ladder.CurrentGoal(*saved, doubledTime);
    currentMissionLevel = level;
    currentMissionMaxLevelReached = maxLevelReached;
    // Level 4 with 6 reached has been beaten before; level 6 with 6 reached has not.
    alreadyBeatCurrentLevel = level < maxLevelReached || maxLevelReached > ladder.Levels();
}

}  // namespace henvale
