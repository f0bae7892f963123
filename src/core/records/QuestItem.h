#pragma once

namespace henvale {

struct QuestData;

/// A tutorial step that has been opened.
struct QuestItem {
    const QuestData* data;
    bool completed = false;

    explicit QuestItem(const QuestData* d) : data(d) {}
};

}  // namespace henvale
