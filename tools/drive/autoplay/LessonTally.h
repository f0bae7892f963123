#pragma once

#include "platform/device/Json.h"

namespace henvale {

struct QuestData;

/// Counts the tutorial steps that come up while the autoplayer plays, and the words that they ask it to read, so that
/// the farmer can be kept brief. Like the timeline it only looks; nothing flows back.
class LessonTally {
public:
    /// Call after every move. A step counts once each time it is shown.
    void Observe();

    /// `{"steps": 24, "words": 310, "lines": {"startTutorial": 5, ...}}`
    Json ToJson() const;

private:
    const QuestData* _shown = nullptr;
    int _steps = 0;
    int _words = 0;
    Json _lines = Json::Object();
};

/// The words of a step's title and description.
int CountWords(const QuestData& step);

}  // namespace henvale
