/*
 * Reads tutorials.json into characters and quest lines, checking the rows on the way. A broken
 * rule goes into the list of faults and reading carries on, so one run can report several; Get
 * then refuses to hand out a table that has any. The characters come before the lines, because a
 * step stores a pointer to its character's entry in the map. Within a line, ReadLine adds the step
 * and lets ReadTarget and ReadSpeech fill it in.
 */
#include "progression/tutorial/TutorialTable.h"

#include <fmt/core.h>

#include "core/data/DesignerTables.h"
#include "core/data/TableReader.h"
#include "platform/device/AssetFolder.h"

namespace henvale {

namespace {

constexpr char EMPHASIS_MARK = '*';

/// Turns each "*phrase*" of the description into rich text.
std::string ReadDescription(TableReader& row, const std::string& emphasisColour) {
    std::string richText;
    bool emphasised = false;
    for (const char letter : row.Text("description")) {
        // Marks open and close the colour by turns, so three marks leave it open, which the check
        // after the loop reports. The mark itself cannot appear in the finished text.
        if (letter == EMPHASIS_MARK) {
            emphasised = !emphasised;
            richText += emphasised ? fmt::format("<color={}>", emphasisColour) : "</color>";
        } else {
            richText += letter;
        }
    }
    row.Require(!emphasised, "\"description\" has an unpaired *");
    return richText;
}

CharacterData ReadCharacter(TableReader& row) {
    const std::string sound = row.Text("dialogSound");
    CharacterData character{.title = row.Text("title"),
                            .avatar = row.Picture("avatar"),
                            .dialogSound = DesignerTables::Get().audio.FindSound(sound)};
    // An unknown sound leaves a null pointer. The character is returned all the same, so that
    // reading can go on and find further faults.
    row.Require(character.dialogSound, fmt::format("there is no sound \"{}\"", sound));
    return character;
}

void ReadTarget(TableReader& row, QuestData& step) {
    // The record's own starting value is the default here, and for the forced position too.
    step.stepType = row.Enum<QuestData::StepType>("stepType", step.stepType);
    step.forcedPosition = row.Enum<QuestData::ForcedPosition>("forcedPosition", step.forcedPosition);
    // The record's own default name would outrank the tags.
    step.focusObjectName = row.Text("focusObjectName", "");
    step.focusObjectTag = row.Text("focusObjectTag", "");
    step.clickableTargetTag = row.Text("clickableTargetTag", "");
    step.showOnly = row.Bool("showOnly");
    step.allowSwiping = row.Bool("allowSwiping");
    step.allowHoldingTap = row.Bool("allowHoldingTap");
    step.pauseTimersUntilFirstTap = row.Bool("pauseTimersUntilFirstTap");

    const bool hasFocus = !step.focusObjectName.empty() || !step.focusObjectTag.empty();
    if (step.stepType == QuestData::StepType::WAIT_SPAWN) {
        // With both empty the overlay's search could never match, and the step would wait for
        // ever.
        row.Require(hasFocus, "a waiting step needs a focus object to wait for");
        row.Require(!step.showOnly, "a waiting step cannot be \"showOnly\"");
    } else {
        // The overlay reads this tag only while it waits, so on another step it would have no
        // effect.
        row.Require(step.clickableTargetTag.empty(), "only a waiting step has a \"clickableTargetTag\"");
        // A step with neither a focus nor "showOnly" is allowed: a tap anywhere completes it.
        row.Require(hasFocus || !step.showOnly, "\"showOnly\" needs a focus object to show");
    }
}

void ReadSpeech(TableReader& row, const TutorialTable& table, const std::string& emphasisColour, QuestData& step) {
    const std::string character = row.Text("character");
    const auto found = table.characters.find(character);
    row.Require(found != table.characters.end(), fmt::format("there is no character \"{}\"", character));
    // The entries of a std::map stay in place when others are added, so the pointer holds for as
    // long as the table does.
    if (found != table.characters.end()) step.character = &found->second;

    step.title = row.Text("title");
    step.description = ReadDescription(row, emphasisColour);
    step.disableCharacterDialog = row.Bool("disableCharacterDialog");
    step.disableCharacterDialogSounds = row.Bool("disableCharacterDialogSounds");
    // Music is optional: an empty name is no fault, but an unknown track is.
    if (const std::string music = row.Text("startStepMusic", ""); !music.empty()) {
        step.startStepMusic = DesignerTables::Get().audio.FindMusic(music);
        row.Require(step.startStepMusic, fmt::format("there is no track \"{}\"", music));
    }
}

void ReadLine(TableReader& lines, int index, const std::string& emphasisColour, TutorialTable& table) {
    const std::string_view name = QuestLine::Find(index)->name;
    std::vector<QuestData>& steps = table.lines.at(index);
    lines.Rows(name, [&](TableReader& row) {
        // Checked before the new step is added, while back() is still the previous one. A reward
        // on step 2 of 3 is therefore reported when step 3 is read.
        row.Require(steps.empty() || !steps.back().giveReward, "only a line's last step can have a reward");
        QuestData& step = steps.emplace_back();
        step.completesQuestLineIndex = index;
        step.openOnStartup = row.Bool("openOnStartup", true);
        ReadTarget(row, step);
        ReadSpeech(row, table, emphasisColour, step);
        step.giveReward = row.Has("reward");
        if (step.giveReward) step.reward = row.Money("reward");
    });
    lines.Require(!steps.empty(), fmt::format("\"{}\" needs a step", name));
    // front() needs a step to exist; an empty line has already been reported just above.
    if (index == QuestLine::START && !steps.empty()) {
        lines.Require(steps.front().openOnStartup, "the very first step must have \"openOnStartup\"");
    }
}

}  // namespace

TutorialTable::TutorialTable(const std::string& folder) {
    TableReader::ReadFile(folder, "tutorials.json", faults, [this](TableReader& file) {
        file.Colour("emphasis");  // Checked as a colour, used as text.
        const std::string emphasisColour = file.Text("emphasis");
        file.Object("characters", [this](TableReader& rows) {
            rows.NamedRows(
                [this](const std::string& name, TableReader& row) { characters[name] = ReadCharacter(row); });
        });
        file.Object("lines", [&](TableReader& rows) {
            for (int index = 0; index < QuestLine::COUNT; ++index) ReadLine(rows, index, emphasisColour, *this);
        });
    });
}

const TutorialTable& TutorialTable::Get() {
    static const TutorialTable table(AssetFolder::PathOf("data"));
    // The table is built once, but its faults are looked at on each call, so a faulty table is
    // never returned.
    TableReader::ThrowIfAny(table.faults);
    return table;
}

}  // namespace henvale
