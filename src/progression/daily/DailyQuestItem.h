#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class QuestTaskProgressItemBehavior;
class Text;
struct DailyQuest;

/// The button at the side of the farm that shows the running quest as a bar for each task.
/// Its object also has the `Button`.
class DailyQuestItem : public Component, public SingleInstance<DailyQuestItem> {
public:
    Handle<SceneObject> iconContainer;
    Handle<SceneObject> notificationMarker;
    Handle<SceneObject> particleObject;
    Handle<SceneObject> questProgressPanel;
    /// Optional.
    Handle<Text> taskCounterText;
    /// A quest should draw no more tasks than there are of these.
    std::vector<Handle<QuestTaskProgressItemBehavior>> taskProgressItems;

    void Show(bool show);
    void UpdateTaskCounter(const DailyQuest* quest);
    void UpdateTaskProgressItems();
    void ShowNotificationMarker(bool show);
    void ShowParticleObject(bool show);
    static void DailyQuestItemOnClick();

private:
    void Awake() override;

    void ShowActiveQuest();

    bool _doneFirstShow = false;
};

}  // namespace henvale
