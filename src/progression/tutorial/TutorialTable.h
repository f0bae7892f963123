#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/data/CharacterData.h"
#include "core/data/QuestData.h"
#include "progression/tutorial/QuestLine.h"

namespace henvale {

/// The lines of tutorials.json, read and checked. See docs/tutorial-lines.md.
struct TutorialTable {
    std::map<std::string, CharacterData> characters;
    std::array<std::vector<QuestData>, QuestLine::COUNT> lines;
    /// Every fault found, each naming its line and step.
    std::vector<std::string> faults;

    explicit TutorialTable(const std::string& folder);
    // Steps point at the characters.
    TutorialTable(const TutorialTable&) = delete;
    TutorialTable& operator=(const TutorialTable&) = delete;

    /// The game's own table. The first call loads it; it throws StartupError, listing the faults, if there are any.
    static const TutorialTable& Get();
};

}  // namespace henvale
