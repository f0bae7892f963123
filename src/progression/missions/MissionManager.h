#pragma once

#include <span>
#include <string_view>

#include "core/controller/AbstractDataManager.h"
#include "core/data/TempMissionData.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

struct MissionSaveData;

/// The ladders of the three missions: the goal of each level, the levels that the player has reached, and the set-up
/// of a run. A mission index is a `TempMissionData::databaseIndex`; levels count from 1.
class MissionManager final : public AbstractDataManager, public SingleInstance<MissionManager> {
public:
    static constexpr int HYPERACTIVE_LEVELS = 25;
    static constexpr int HYPERACTIVE_FIRST_LEVEL_REQUIREMENT = 100;
    static constexpr int HYPERACTIVE_LEVEL_INCREMENT = 50;

    static constexpr int CHICKENS_GO_BOOM_LEVELS = 25;
    static constexpr int CHICKENS_GO_BOOM_FIRST_LEVEL_REQUIREMENT = 15;
    static constexpr int CHICKENS_GO_BOOM_LEVEL_INCREMENT = 1;
    static constexpr int CHICKENS_GO_BOOM_EXTRA_INCREMENT = 1;

    static constexpr int CHICKHUNT_LEVELS = 25;
    static constexpr int CHICKHUNT_FIRST_LEVEL_REQUIREMENT = 9;
    static constexpr int CHICKHUNT_LEVEL_INCREMENT = 1;
    static constexpr int CHICKHUNT_EXTRA_INCREMENT = 1;

    static constexpr float DOUBLED_TIME_GOAL_FACTOR = 2;
    /// The goal of a level that does not exist.
    static constexpr int UNREACHABLE_GOAL = 9999;

    static inline ClassWide<bool> DEV_ALL_MISSION_LEVELS_UNLOCKED;

    // The run that was set up last
    static inline ClassWide<int> currentMissonIndex;
    static inline ClassWide<int> currentMissionLevel;
    static inline ClassWide<int> currentMissionMaxLevelReached;
    static inline ClassWide<bool> alreadyBeatCurrentLevel;
    static inline ClassWide<int> lastFinishedMissionScore;

    int HyperactiveCurrentLevel() { return CurrentLevel(TempMissionData::HYPERACTIVE_MISSION_INDEX); }
    int ChickensGoBoomCurrentLevel() { return CurrentLevel(TempMissionData::CHICKENS_GO_BOOM_MISSION_INDEX); }
    int ChickHuntCurrentLevel() { return CurrentLevel(TempMissionData::CHICKHUNT_MISSION_INDEX); }

    /// The goals of those levels.
    int HyperactiveNextLevelGoal(bool doubledTime) {
        return CurrentGoal(TempMissionData::HYPERACTIVE_MISSION_INDEX, doubledTime);
    }
    int ChickensGoBoomNextLevelGoal(bool doubledTime) {
        return CurrentGoal(TempMissionData::CHICKENS_GO_BOOM_MISSION_INDEX, doubledTime);
    }
    int ChickHuntNextLevelGoal(bool doubledTime) {
        return CurrentGoal(TempMissionData::CHICKHUNT_MISSION_INDEX, doubledTime);
    }
    static int NextLevelGoal(std::span<const int> arrayToCheck, int arrayIndex, std::string_view callingMethodName,
                             bool doubledTime);

    /// True when the score beats the current level, which then makes way for the next.
    bool CheckForLevelUp(int missionIndex, int missionScore, int missionLevel, bool usingDoubledTime);
    bool HyperactiveCheckForLevelUp(int missionScore, int missionLevel, bool usingDoubledTime) {
        return CheckForLevelUp(TempMissionData::HYPERACTIVE_MISSION_INDEX, missionScore, missionLevel,
                               usingDoubledTime);
    }
    bool ChickHuntCheckForLevelUp(int missionScore, int missionLevel, bool usingDoubledTime) {
        return CheckForLevelUp(TempMissionData::CHICKHUNT_MISSION_INDEX, missionScore, missionLevel, usingDoubledTime);
    }
    bool ChickensGoBoomCheckForLevelUp(int missionScore, int missionLevel, bool usingDoubledTime) {
        return CheckForLevelUp(TempMissionData::CHICKENS_GO_BOOM_MISSION_INDEX, missionScore, missionLevel,
                               usingDoubledTime);
    }

    bool IsLevelUnlocked(int missionIndex, int levelNumber);
    static bool IsMaxPossibleLevel(int missionIndex, int levelNumber);
    bool HyperactiveMaxLevelReached();
    static bool IsMissionLevelHighestSoFarForPlayer(int missionLevel, int maxLevel) { return missionLevel >= maxLevel; }

    /// Chooses the level that the next run plays.
    void SetLevel(int newLevel, int missionIndex);
    /// The nearest level that exists.
    static int ValidateLevel(int level, int maxLevel, std::string_view missionName);
    void ValidateMissionLevels();
    /// Gives the overlay the level and the goal of the next run.
    void SetupNewMission(int missionIndex, bool doubledTime);

private:
    struct Ladder;

    void Awake() override { ClaimInstance(); }

    /// By mission index.
    static std::span<const Ladder> Ladders();
    /// Both give null, after a log line under the method's name, when there is none.
    static const Ladder* FindLadder(int missionIndex, std::string_view methodName);
    MissionSaveData* Saved(std::string_view methodName);
    int CurrentLevel(int missionIndex);
    int CurrentGoal(int missionIndex, bool doubledTime);
};

}  // namespace henvale
