#include "drive/monkey/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "drive/Driver.h"
#include "drive/monkey/WayBack.h"
#include "farm/play/PlayView.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "platform/device/DataFolder.h"
#include "platform/input/InputRouter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

constexpr int INPUTS_BETWEEN_PLAYABLE_CHECKS = 500;
constexpr std::size_t TRAIL_LENGTH = 16;

constexpr float LONGEST_HOLD_SECONDS = 3.5f;
/// Outlasts a video.
constexpr float LONGEST_IDLE_SECONDS = 6;
constexpr float LONGEST_AWAY_SECONDS = 10 * 24 * 3600;
constexpr int DRAG_STEPS = 3;
constexpr int WESTERNMOST_ZONE = -12;
constexpr int EASTERNMOST_ZONE = 14;

/// A control that cuts things short, and which the monkey therefore only sees once in so many looks.
struct WayOut {
    const char* control;
    int reluctance;
};
constexpr WayOut WAYS_OUT[] = {{"ExitButton", 30}, {"SkipButton", 20}, {"CloseButton", 2}};

}  // namespace

void Monkey::Play(int inputCount) {
    for (int sent = 0; sent < inputCount; ++sent) {
        Send(PickInput());
        if (_inputsSent % INPUTS_BETWEEN_PLAYABLE_CHECKS == 0) CheckPlayable();
    }
}

void Monkey::CheckPlayable() {
    Step("way back", [this] { WayBack(_game, _chance).ReachAndPlayFarm(); });
}

void Monkey::Send(std::string_view kind) {
    const auto input = std::ranges::find(Kinds(), kind, &Input::name);
    if (input == Kinds().end()) throw DriverError(fmt::format("the monkey has no input \"{}\"", kind));
    Send(*input);
}

void Monkey::Send(const Input& input) {
    ++_inputs[input.name];
    ++_inputsSent;
    Step(input.name, [&] {
        (this->*input.send)();
        Dawdle();
    });
    if (!_game.IsRunning()) Step("relaunch", [this] { Restart(); });
}

std::span<const Monkey::Input> Monkey::Kinds() {
    // clang-format off
    static constexpr Input INPUTS[] = {
        {"tap", 637, &Monkey::Tap},
        {"tap anywhere", 60, &Monkey::TapAnywhere},
        {"double tap", 70, &Monkey::DoubleTap},
        {"hold", 15, &Monkey::Hold},
        {"two fingers", 90, &Monkey::TwoFingers},
        {"drag", 40, &Monkey::Drag},
        {"back", 45, &Monkey::Back},
        {"idle", 12, &Monkey::Idle},
        {"special egg", 3, &Monkey::CatchSpecialEgg},
        {"background", 8, &Monkey::Background},
        {"interrupt", 3, &Monkey::Interrupt},
        {"restart", 1, &Monkey::Restart},
        {"kill", 1, &Monkey::Kill},
        {"clock", 5, &Monkey::JumpClock},
        {"time zone", 1, &Monkey::ChangeTimeZone},
        {"ads", 5, &Monkey::ChangeAds},
        {"network", 4, &Monkey::ChangeNetwork},
    };
    // clang-format on
    return INPUTS;
}

const Monkey::Input& Monkey::PickInput() {
    int total = 0;
    for (const Input& input : Kinds()) total += input.weight;
    const Input* picked = Kinds().data();
    for (int roll = _chance.Range(0, total); roll >= picked->weight; ++picked) roll -= picked->weight;
    return *picked;
}

void Monkey::Step(const char* name, const std::function<void()>& action) {
    _trail.emplace_back(name);
    if (_trail.size() > TRAIL_LENGTH) _trail.pop_front();
    try {
        action();
        _inspector.Inspect();
    } catch (const DriverError& fault) {
        throw DriverError(fmt::format("after {} inputs: {} [{}] The last inputs: {}", _inputsSent, fault.what(),
                                      DescribeScene(), fmt::join(_trail, "; ")));
    }
}

std::string Monkey::DescribeScene() const {
    return _game.IsRunning() ? fmt::format("{}", fmt::join(_game.Views(), " < ")) : "not running";
}

void Monkey::Tap() {
    _game.Tap(PickControl());
}

void Monkey::TapAnywhere() {
    _game.Tap(PickPoint());
}

/// Half of these put both taps into one frame.
void Monkey::DoubleTap() {
    const Vec2 point = PickControl();
    InputRouter& fingers = _game.GetEngine().Inputs();
    fingers.FingerDown(0, point);
    fingers.FingerUp(0, point);
    if (OneIn(2)) _game.Frames();
    if (!_game.IsRunning()) return;
    fingers.FingerDown(0, point);
    _game.Release(point);
}

void Monkey::Hold() {
    const Vec2 point = _game.Press(PickControl());
    PassTime(_chance.Range(0.0f, LONGEST_HOLD_SECONDS));
    _game.Release(point);
}

/// Both come down together. The second lifts in the same frame as the first, or stays through what the first began.
void Monkey::TwoFingers() {
    const Vec2 first = PickControl();
    const Vec2 second = PickControl();
    InputRouter& fingers = _game.GetEngine().Inputs();
    fingers.FingerDown(0, first);
    _game.Press(second, 1);
    fingers.FingerUp(0, first);
    if (OneIn(4)) fingers.PressBack();
    if (OneIn(2)) PassTime(_chance.Range(0.01f, 0.5f));
    _game.Release(second, 1);
}

void Monkey::Drag() {
    const Vec2 from = _game.Press(OneIn(2) ? PickControl() : PickPoint());
    const Vec2 way = PickPoint() - from;
    for (int step = 1; step <= DRAG_STEPS; ++step) _game.Move(from + way * (static_cast<float>(step) / DRAG_STEPS));
    _game.Release(from + way);
}

void Monkey::Back() {
    _game.Back();
}

void Monkey::Idle() {
    PassTime(_chance.Range(0.0f, LONGEST_IDLE_SECONDS));
}

/// Missions start only from this egg, and it takes longer to come than random taps ever stay on the farm.
void Monkey::CatchSpecialEgg() {
    WayBack(_game, _chance).ReachAndPlayFarm();
    if (_game.IsOpen("SelectEggDialog")) _game.Back();
    const SceneObject& egg = PlayView::Instance()->specialEgg->Object();
    const double due = Time::Now() + Game::Economy().specialEggSpawnDelay;
    while (Time::Now() < due && !egg.IsActive() && PlayView::IsOnTop()) PassTime(1);
    PassTime(1);
    _game.Tap(egg.ScreenRect().Centre());
}

void Monkey::Background() {
    _inspector.rewards.ExpectReturn();
    _game.Background(PickTimeAway());
}

/// A call comes in while a finger is down.
void Monkey::Interrupt() {
    const Vec2 point = _game.Press(PickControl());
    Background();
    _game.Release(point);
}

void Monkey::Restart() {
    const std::optional<std::string> before = DataFolder::Read(GameController::SAVE_FILE_NAME);
    _game.Restart(PickTimeAway(), [this, before] {
        _inspector.Inspect();
        // The quit saves last, unless it comes half-way through a reset, which saves nothing. When it fails or does not
        // save, the next launch has the farm of the last save that worked, which may rightly pay again what came after.
        const bool saved =
            GameController::cannotSaveNotice->empty() && DataFolder::Read(GameController::SAVE_FILE_NAME) != before;
        if (!saved) {
            _inspector.rewards.NoteDeath();
        } else {
            _inspector.rewards.NoteSave();
        }
        _inspector.rewards.ExpectReturn();
    });
}

void Monkey::Kill() {
    _inspector.rewards.NoteDeath();
    _inspector.rewards.ExpectReturn();
    _game.Kill(PickTimeAway());
}

void Monkey::JumpClock() {
    const double seconds = PickTimeAway();
    _game.device.clock.Advance(TimeSpan::FromSeconds(OneIn(2) ? seconds : -seconds));
}

void Monkey::ChangeTimeZone() {
    _game.device.clock.SetUtcOffset(TimeSpan::FromHours(_chance.Range(WESTERNMOST_ZONE, EASTERNMOST_ZONE + 1)));
}

void Monkey::ChangeAds() {
    using enum AdCondition;
    static constexpr std::array CONDITIONS{READY, READY, READY, READY, SLOW, NO_VIDEO, FAIL, FAIL, UNSUPPORTED};
    _game.SetAds(CONDITIONS[_chance.Range(0, static_cast<int>(CONDITIONS.size()))]);
}

void Monkey::ChangeNetwork() {
    _game.SetOnline(!OneIn(3));
}

/// It often takes the control that it has touched least, which leads it into the corners of the game.
Vec2 Monkey::PickControl() {
    std::vector<Spot> spots = FindSpots();
    for (const WayOut& way : WAYS_OUT) {
        if (!OneIn(way.reluctance)) std::erase_if(spots, [&](const Spot& spot) { return spot.control == way.control; });
    }
    if (spots.empty()) return PickPoint();
    const std::string view = _game.Views().back();
    const auto touches = [&](const Spot& spot) -> int& { return _touches[view + '/' + spot.control]; };
    const Spot& spot = OneIn(4) ? *std::ranges::min_element(spots, {}, touches) : spots[_chance.Range(0, Count(spots))];
    ++touches(spot);
    Note(spot.control);
    return spot.point;
}

Vec2 Monkey::PickPoint() {
    return Screen::Size() * Vec2{_chance.Value(), _chance.Value()};
}

/// Seconds are as likely as minutes, hours or days, and now and then the clock has been turned back.
double Monkey::PickTimeAway() {
    const double seconds = std::round(std::pow(LONGEST_AWAY_SECONDS, _chance.Value())) * (OneIn(8) ? -1 : 1);
    Note(fmt::format("{} s", seconds));
    return seconds;
}

/// The gap before the next input: none, or long enough for the shorter cooldowns to end.
void Monkey::Dawdle() {
    if (!OneIn(3)) _game.LongFrame(_chance.Range(0.02f, 0.3f));
}

/// In the longest frames that the engine takes, which is what makes a million inputs affordable.
void Monkey::PassTime(double seconds) {
    for (; seconds > 0; seconds -= Time::LONGEST_FRAME) _game.LongFrame(std::min(seconds, Time::LONGEST_FRAME));
}

}  // namespace henvale
