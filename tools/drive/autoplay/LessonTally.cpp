/*
 * Notices a new tutorial step by comparing the overlay's item with the one seen at the previous
 * call. A new one adds to the steps, the words and the count of the quest line it completes, if
 * there is one. The totals grow until ToJson reports them.
 */
#include "drive/autoplay/LessonTally.h"

#include "core/data/QuestData.h"
#include "progression/tutorial/QuestLine.h"
#include "progression/tutorial/QuestManager.h"
#include "progression/tutorial/TutorialStepOverlay.h"

namespace henvale {
namespace {

/// A colour tag sits against the phrase that it colours, so it makes no word of its own.
int CountWordsIn(std::string_view text) {
    int words = 0;
    bool inWord = false;
    for (const char letter : text) {
        const bool isBlank = letter == ' ' || letter == '\n';
        // A word begins where a letter follows a blank, so runs of blanks add nothing: "Tap
        // the\nhen" has 3.
        if (!isBlank && !inWord) ++words;
        inWord = !isBlank;
    }
    return words;
}

}  // namespace

int CountWords(const QuestData& step) {
    return CountWordsIn(step.title) + CountWordsIn(step.description);
}

void LessonTally::Observe() {
    const QuestManager* quests = QuestManager::Instance();
    const TutorialStepOverlay* overlay = quests ? quests->Overlay() : nullptr;
    const QuestData* step = overlay ? overlay->Item() : nullptr;
    if (step && step != _shown) {
        ++_steps;
        _words += CountWords(*step);
        if (const QuestLine::Info* line = QuestLine::Find(step->completesQuestLineIndex)) {
            const Json* seen = _lines.Find(line->name);
            _lines.Set(line->name, (seen ? seen->AsInt() : 0) + 1);
        }
    }
    // Also set when no step is up, so that one which goes away and comes back counts again.
    _shown = step;
}

Json LessonTally::ToJson() const {
    return Json::Object({{"steps", _steps}, {"words", _words}, {"lines", _lines}});
}

}  // namespace henvale
