#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "core/controller/Game.h"
#include "drive/DriverError.h"
#include "drive/Sight.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace henvale {

using namespace std::chrono_literals;  // For `game.Wait(2.5s)`.

class Engine;
class OffscreenRenderer;

struct DriverOptions {
    std::string dataFolder;  ///< Empty for a temporary one.
    /// In every launch, the data folder is a disk of this many bytes, which its files fill. Nothing for the real one.
    std::optional<std::int64_t> diskBytes;
    std::uint64_t seed = 1;
    DateTime start = SimulatedClock::DefaultStart();
    Vec2 windowSize = Screen::DESIGN_SIZE;  ///< In pixels. It shapes the canvas and sizes the screenshots.
    AudioMode audio = AudioMode::SILENT;
    bool online = true;
    ServiceConditions conditions;
    /// False leaves each launch in the first scene, with no frame played.
    bool passLoader = true;
    /// Runs before the first launch, with the Device in place: the moment to write a save.
    std::function<void()> prepare;
    std::function<AppDefinition()> define = DefineGame;
};

template <class T>
concept SavedGame = requires(const T& save) {
    { save.ToJson() } -> std::same_as<std::string>;
};

/// Plays the real game without a window, on a simulated clock. Touches go through the real hit test. What cannot be
/// done throws a DriverError that says why. There is one driver at a time.
///
///     Driver game;
///     game.Tap("MenuButton");
///     game.Tap(Target::Label("Settings"));
///     game.WaitFor("SettingsDialog");
///     EXPECT_TRUE(game.Sees("Music"));
class Driver {
public:
    /// Seconds, written as 2.5, 2.5s or 10min.
    struct Duration {
        double seconds;

        Duration(double count) : seconds(count) {}
        template <class Rep, class Period>
        Duration(std::chrono::duration<Rep, Period> time) : seconds(std::chrono::duration<double>(time).count()) {}
    };

    /// The clock, the log and the outside world (`device.host`), which last through every restart.
    SimulatedDevice device;

    /// Launches the game.
    explicit Driver(DriverOptions options = {});
    /// Launches the game from a save, such as a `Farm`.
    template <SavedGame Save>
    explicit Driver(const Save& save, DriverOptions options = {})
        : Driver(WithSave(save.ToJson(), std::move(options))) {}
    ~Driver();

    // Time

    void Frames(int count = 1);
    /// One frame that takes this long, as on a device that stutters.
    void LongFrame(Duration time);
    void Wait(Duration time);
    /// Plays frames until `done`; fails if that takes longer than `limit`. Returns the seconds that it took.
    double WaitUntil(const std::function<bool()>& done, Duration limit = 10, std::string_view what = "the condition");
    /// Until the target is in sight.
    double WaitFor(const Target& target, Duration limit = 10);

    // Input. A target must be in sight and uncovered; to touch whatever lies over it, aim at its `PointOf`.

    /// Down for one frame and up for the next.
    void Tap(const Target& target);
    void Hold(const Target& target, Duration time);
    /// Comes to rest before it lets go, so that a list does not glide on.
    void Drag(const Target& target, Vec2 by, Duration time = 0.25);
    void Back();
    /// One step of a finger, and the frame that delivers it. Press returns where the finger is.
    Vec2 Press(const Target& target, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    /// Scrolls the list that holds the target until the target is in view.
    void ScrollTo(const Target& target);

    // Leaving and coming back. A negative time turns the clock back. `prepare` runs just before the new launch.

    void Background(Duration away);
    /// Quits as the player would, and launches again.
    void Restart(Duration away = 0, const std::function<void()>& prepare = {});
    /// Dies with no chance to save, and launches again.
    void Kill(Duration away = 0, const std::function<void()>& prepare = {});
    /// Dies, has this JSON for its save, and launches again.
    void Load(const std::string& json);
    /// False once the game has quit by itself. Time then passes without it, until `Restart`.
    bool IsRunning() const { return _engine != nullptr; }

    // Looking

    /// Whether a visible label has `text` in it.
    bool Sees(std::string_view text) const { return IsVisible(Target::Label(text)); }
    bool IsVisible(const Target& target) const;
    /// Whether the target is in sight and uncovered.
    bool CanTouch(const Target& target) const { return Look().AimAt(target).point.has_value(); }
    /// The frontmost active object that answers to the target, or null.
    SceneObject* Find(const Target& target) const;
    /// The same, but it must be there.
    SceneObject& Get(const Target& target) const;
    /// A component at or below the target.
    template <class T>
    T& Get(const Target& target) const {
        return Required(Get(target).GetInChildren<T>(), target.description);
    }
    /// The scene's first active component of a type.
    template <class T>
    T& Get() const {
        RequireRunning();
        return Required(Scene::FindComponent<T>(), "the scene");
    }
    std::string TextOf(const Target& target) const { return Look().TextWithin(Get(target)); }
    /// The middle of what is visible of the target, covered or not.
    Vec2 PointOf(const Target& target) const;
    std::vector<ScreenItem> Items() const { return Look().Items(); }
    Sight Look() const;
    /// Writes the frame as a PNG. Only this starts a renderer.
    void Shot(const std::string& path);

    /// The open views by class name, bottom first.
    std::vector<std::string> Views() const;
    bool IsOpen(std::string_view viewClass) const;

    // The live game. None of these outlasts a restart, and nests do not outlast a prestige reset.

    GameController& Controller() const;
    GameState& State() const { return *Controller().gameState; }
    ItemSlot& Slot(int index, int room = 0) const { return State().rooms.at(room).itemSlots.at(index); }
    /// The balance.
    float Money(Currency currency = Currency::SOFT) const;

    // What the game has reported, over all its runs

    std::vector<std::string> Errors() const { return device.log.Errors(); }
    std::vector<std::string> Warnings() const { return device.log.Warnings(); }
    bool Logged(std::string_view fragment) const { return device.log.Count(fragment) > 0; }
    /// The analytics messages of that name.
    std::vector<Json> Events(std::string_view name) const;

    // The outside world

    void SetAds(AdCondition condition) { device.host.conditions.ads = condition; }
    void SetOnline(bool online) { device.host.online = online; }

    std::uint64_t Seed() const { return _options.seed; }
    Engine& GetEngine() const;

private:
    template <class T>
    static T& Required(T* component, const std::string& where) {
        if (!component) throw DriverError(where + " has no active component of that type");
        return *component;
    }

    static DriverOptions WithSave(std::string json, DriverOptions options);
    void Launch(const std::function<void()>& prepare);
    void Quit();
    void RequireRunning() const;
    double FrameSeconds() const;

    DriverOptions _options;
    std::unique_ptr<OffscreenRenderer> _renderer;
    std::unique_ptr<Engine> _engine;
};

}  // namespace henvale
