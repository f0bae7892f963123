#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class Text;

/// A few words to the player on the play screen, over the farm, that leave the game playable beneath them. It steps
/// aside while a dialog is open, a lesson speaks or a mission runs, so that it hides none of them. A passing word goes
/// after it has been in sight for a while. A standing one stays until it is taken back, and shows again once a
/// passing word has gone. Without a notice in the scene, the calls do nothing.
class Notice final : public Component, public SingleInstance<Notice> {
public:
    /// In sight.
    static constexpr float PASSING_SECONDS = 8;
    /// In sight long enough to be read.
    static constexpr float SEEN_SECONDS = 2;

    /// Shown and hidden whole.
    Handle<SceneObject> panel;
    Handle<Text> label;

    /// `onSeen` runs once the word has been in sight for SEEN_SECONDS; never if another word takes its place first.
    static void Pass(std::string_view text, std::function<void()> onSeen = {});
    static void Stand(std::string_view text);
    /// Takes back the standing word, if it is this one.
    static void Withdraw(std::string_view text);

    /// What is on show, or nothing.
    std::string_view Shown() const;

private:
    void Awake() override;
    void Update() override;
    void Refresh();

    std::string _passing;
    float _passingLeft = 0;
    std::function<void()> _onSeen;
    std::string _standing;
};

}  // namespace henvale
