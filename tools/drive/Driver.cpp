/*
 * Runs the game's Engine against a simulated device, moving the device's clock and the engine's
 * frames on together. Nearly all time passes through LongFrame, which also carries out the game's
 * own request to quit. A null _engine means that the game is not running: looking and pressing
 * then throw, while waiting just lets the clock run. The device outlives each engine, so the
 * clock, log and host carry over when Kill or Restart launches a new one.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/ScrollView.h"
#include "platform/device/DataFolder.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/input/InputRouter.h"
#include "platform/scene/Engine.h"

namespace henvale {
namespace {

constexpr double LONGEST_LOADER_SECONDS = 30;
constexpr double DRAG_REST_SECONDS = 0.25;
/// Keeps rounding from adding a frame to a wait.
constexpr double TIME_SLACK = 1e-6;

}  // namespace

// The device reads the options before they are moved from, because it is declared before _options
// in the class; keep that order. The body must use _options, as the parameter has been emptied by
// then.
Driver::Driver(DriverOptions options)
    : device({.dataFolder = options.dataFolder, .seed = options.seed, .audio = options.audio}, options.start),
      _options(std::move(options)) {
    device.host.online = _options.online;
    device.host.conditions = _options.conditions;
    Launch(_options.prepare);
}

// Defined here because the unique_ptrs need the complete Engine and OffscreenRenderer. The engine
// is declared last, so it is destroyed first, while the device still exists.
Driver::~Driver() = default;

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) LongFrame(FrameSeconds());
}

// The clock moves first, so the frame sees the time at its end. Without an engine only the clock
// moves.
void Driver::LongFrame(Duration time) {
    device.clock.Advance(TimeSpan::FromSeconds(time.seconds));
    if (!_engine) return;
    _engine->Frame(time.seconds);
    // Acted on once Frame has returned, because Quit destroys the engine.
    if (_engine->requests.quit) Quit();
}

// Plays whole frames and rounds up: 0.02 s at 60 frames a second takes two. The frame's length is
// subtracted before it is played, since the frame itself may change the rate. Zero or less plays
// nothing.
void Driver::Wait(Duration time) {
    for (double left = time.seconds; left > TIME_SLACK;) {
        left -= FrameSeconds();
        Frames();
    }
}

double Driver::WaitUntil(const std::function<bool()>& done, Duration limit, std::string_view what) {
    double waited = 0;
    // The condition is tested before the limit and before any frame, so one that already holds
    // returns 0 and plays nothing. Even a limit of 0 allows one frame before it fails.
    while (!done()) {
        if (waited > limit.seconds) throw DriverError(fmt::format("waited {} s in vain for {}", limit.seconds, what));
        waited += FrameSeconds();
        Frames();
    }
    return waited;
}

double Driver::WaitFor(const Target& target, Duration limit) {
    // IsVisible throws if the game quits meanwhile, which ends the wait at once.
    return WaitUntil([&] { return IsVisible(target); }, limit, target.description);
}

void Driver::Tap(const Target& target) {
    Release(Press(target));
}

void Driver::Hold(const Target& target, Duration time) {
    const Vec2 point = Press(target);
    Wait(time);
    Release(point);
}

void Driver::Drag(const Target& target, Vec2 by, Duration time) {
    const Vec2 from = Press(target);
    // One step per frame, so 0.25 s at 60 frames a second gives 15. At least one, so that a drag
    // of no time still moves. Each point is reckoned from the start, so the last is exactly from +
    // by.
    const int steps = std::max(1, static_cast<int>(std::lround(time.seconds / FrameSeconds())));
    for (int step = 1; step <= steps; ++step) Move(from + by * (static_cast<float>(step) / static_cast<float>(steps)));
    Wait(DRAG_REST_SECONDS);
    Release(from + by);
}

void Driver::Back() {
    GetEngine().Inputs().PressBack();
    Frames();
}

Vec2 Driver::Press(const Target& target, int finger) {
    RequireRunning();
    // A bare point is pressed as it is, whatever lies there. Any other target must yield a point
    // where a touch reaches it.
    const Sight::Aim aim = target.point ? Sight::Aim{target.point} : Look().AimAt(target);
    if (!aim.point) throw DriverError(aim.obstacle);
    _engine->Inputs().FingerDown(finger, *aim.point);
    Frames();
    return *aim.point;
}

void Driver::Move(Vec2 point, int finger) {
    // Unlike Press, Move and Release put up with a missing engine, because the frame after the
    // press may have made the game quit.
    if (_engine) _engine->Inputs().FingerMove(finger, point);
    Frames();
}

void Driver::Release(Vec2 point, int finger) {
    if (_engine) _engine->Inputs().FingerUp(finger, point);
    Frames();
}

void Driver::ScrollTo(const Target& target) {
    const SceneObject& object = Get(target);
    auto* list = object.GetInParents<ScrollView>();
    if (!list) throw DriverError(target.description + " is in no scroll view");
    list->ScrollTo(object);
    Frames();
}

void Driver::Background(Duration away) {
    GetEngine().EnterBackground();
    device.clock.Advance(TimeSpan::FromSeconds(away.seconds));
    // The whole absence is a single frame between leaving and returning. A negative time still
    // turns the clock back, but the frame gets 0.
    _engine->Frame(std::max(away.seconds, 0.0));
    _engine->EnterForeground();
    Frames();
}

void Driver::Restart(Duration away, const std::function<void()>& prepare) {
    if (_engine) Quit();
    Kill(away, prepare);
}

void Driver::Kill(Duration away, const std::function<void()>& prepare) {
    // Dropping the engine without calling its Quit is what denies the game its last save. Restart
    // calls Quit first and then comes through here.
    _engine.reset();
    device.Stop();
    device.clock.Advance(TimeSpan::FromSeconds(away.seconds));
    device.Relaunch();
    Launch(prepare);
}

bool Driver::IsVisible(const Target& target) const {
    const Sight sight = Look();
    const std::vector<SceneObject*> found = sight.Find(target);
    // Matches by name come frontmost first and those with nothing drawn last, so if the first is
    // out of sight, so are the rest.
    return !found.empty() && !sight.VisibleRect(*found.front()).IsEmpty();
}

SceneObject* Driver::Find(const Target& target) const {
    const std::vector<SceneObject*> found = Look().Find(target);
    return found.empty() ? nullptr : found.front();
}

SceneObject& Driver::Get(const Target& target) const {
    SceneObject* object = Find(target);
    if (!object) throw DriverError(Look().WhyMissing(target));
    return *object;
}

Vec2 Driver::PointOf(const Target& target) const {
    if (target.point) return *target.point;
    const Rect rect = Look().VisibleRect(Get(target));
    if (rect.IsEmpty()) throw DriverError(target.description + " is out of sight");
    return rect.Centre();
}

// Each call takes a new snapshot that points into the live scene, so use it before the next frame
// is played.
Sight Driver::Look() const {
    RequireRunning();
    return {};
}

void Driver::Shot(const std::string& path) {
    RequireRunning();
    const Vec2 size = _options.windowSize;
    if (!_renderer) _renderer = std::make_unique<OffscreenRenderer>(static_cast<int>(size.x), static_cast<int>(size.y));
    _renderer->SaveScreenshot(path);
}

std::vector<Json> Driver::Events(std::string_view name) const {
    std::vector<Json> named;
    for (const Json& event : device.host.events) {
        if (event["name"].AsString() == name) named.push_back(event);
    }
    return named;
}

Engine& Driver::GetEngine() const {
    RequireRunning();
    return *_engine;
}

void Driver::Launch(const std::function<void()>& prepare) {
    // Comes before prepare, so that a save written there already has to fit the limited disk. The
    // engine comes after both, so it starts with that save in place.
    if (_options.diskBytes) DataFolder::InjectCapacity(_options.diskBytes);
    if (prepare) prepare();
    _engine = std::make_unique<Engine>(_options.define(), Screen::CanvasSizeFor(_options.windowSize));
    if (!_options.passLoader) return;
    const std::vector<SceneDefinition>& scenes = _engine->Definition().scenes;
    // With several scenes the first is taken to be the loader, and frames are played until another
    // replaces it. A game with one scene gets a single frame.
    if (scenes.size() > 1) {
        const std::string loader = scenes.front().name;
        WaitUntil([&] { return GetEngine().SceneName() != loader; }, LONGEST_LOADER_SECONDS, "the loader to finish");
    }
    Frames();
}

void Driver::Quit() {
    _engine->Quit();
    _engine.reset();
}

void Driver::RequireRunning() const {
    if (!_engine) throw DriverError("the game has quit");
}

double Driver::FrameSeconds() const {
    // A rate below 1 counts as 1, which avoids dividing by zero. Without an engine the default
    // rate applies, so waits still come to an end.
    return 1.0 / std::max(1, (_engine ? _engine->requests : Engine::Requests()).frameRate);
}

}  // namespace henvale
