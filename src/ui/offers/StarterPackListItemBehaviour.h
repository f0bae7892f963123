#pragma once

#include "platform/scene/ClassWide.h"
#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Text;

/// Advertises the running limited-time pack in the left column, for as long as its object is active.
class StarterPackListItemBehaviour final : public Component {
public:
    Handle<Text> packValidTimeLeftLabel;
    Handle<Image> packIcon;

    int StarterPackDatabaseIndex() const { return starterPackDatabaseIndex; }
    void SetStarterPackDatabaseIndex(int index);
    void OnOpenPressed();

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutine(_updatingTime); }

    Routine KeepTimeUpdated();
    void UpdateTimeLeft();

    static inline ClassWide<bool> _updateTimeLeftError;

    int starterPackDatabaseIndex = 0;
    RoutineId _updatingTime;
};

}  // namespace henvale
