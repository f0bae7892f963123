#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

class Text;

/// The lifetime statistics, kept up to date while they are seen.
class StatsDialog final : public DialogView<StatsDialog> {
public:
    Handle<Text> timePlayed;
    Handle<Text> coinEarned;
    Handle<Text> coinSpent;
    Handle<Text> greenEarned;
    Handle<Text> greenSpent;
    Handle<Text> prestigesCount;
    Handle<Text> eggsCount;
    Handle<Text> roastsCount;
    Handle<Text> missionsCount;

    void OnOpened() override;
    void OnClosed() override;

private:
    void Update() override { UpdateUI(); }

    void UpdateUI();
};

}  // namespace henvale
