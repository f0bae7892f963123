#pragma once

#include <string>

#include "core/records/MoneyValue.h"

namespace henvale {

struct CharacterData;
struct MusicTrackData;

/// One step of a tutorial line.
struct QuestData {
    enum class StepType { WAIT_TAP, WAIT_SPAWN };
    enum class ForcedPosition { NONE, TOP, BOTTOM };

    StepType stepType = StepType::WAIT_TAP;
    ForcedPosition forcedPosition = ForcedPosition::NONE;
    std::string focusObjectName = "topPanel";
    std::string focusObjectTag;
    /// The tag of an object that may be clicked while the step waits.
    std::string clickableTargetTag;
    /// The focus object is lit, but the hand does not point at it and nothing is pressed for the player: a tap
    /// anywhere ends the step, and one that lands on the focus object presses it as well.
    bool showOnly = false;
    bool pauseTimersUntilFirstTap = false;
    bool allowSwiping = false;
    bool allowHoldingTap = false;
    int completesQuestLineIndex = -1;
    bool openOnStartup = true;
    bool disableCharacterDialog = false;
    bool disableCharacterDialogSounds = false;
    /// Whether `reward` is paid when the line ends.
    bool giveReward = false;
    MoneyValue reward;
    const CharacterData* character = nullptr;
    std::string title;
    std::string description;
    /// Played once.
    const MusicTrackData* startStepMusic = nullptr;
};

constexpr auto EnumNames(QuestData::StepType) {
    return std::array{"WAIT_TAP", "WAIT_SPAWN"};
}

constexpr auto EnumNames(QuestData::ForcedPosition) {
    return std::array{"NONE", "TOP", "BOTTOM"};
}

}  // namespace henvale
