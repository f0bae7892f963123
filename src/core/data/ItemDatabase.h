#pragma once

#include <vector>

#include "core/data/AbilityData.h"
#include "core/data/ChickData.h"
#include "core/data/DailyQuestData.h"
#include "core/data/MutationData.h"
#include "core/data/RoomManagerData.h"
#include "core/data/Rows.h"
#include "core/data/TaskData.h"
#include "core/data/TempMissionData.h"
#include "core/data/UpgradeData.h"
#include "core/store/IAPMultiplierData.h"

namespace henvale {

/// The designers' tables. Saved records refer to their rows by index.
struct ItemDatabase {
    std::vector<ChickData> chickTypes;
    std::vector<UpgradeData> upgradeTypes;
    std::vector<TaskData> taskDataObjects;
    std::vector<TempMissionData> tempMissions;
    std::vector<AbilityData> abilityTypes;
    std::vector<MutationData> mutationTypes;
    std::vector<IAPMultiplierData> profitMultiplierUpgrades;
    std::vector<DailyQuestData> dailyQuests;
    std::vector<TaskData> dailyQuestTasks;
    std::vector<RoomManagerData> roomManagers;

    /// The game's tables. They are loaded on first use and never change, so a pointer to a row stays valid.
    static const ItemDatabase& Get();
};

}  // namespace henvale
