/*
 * Turns one line of a script into calls on a Driver and a JSON answer. RunCommand trims the line,
 * Run looks up its first word in COMMANDS, SplitArguments cuts the rest to fit that entry's usage,
 * and the entry's function gets both in a Call. The Call's answer starts as {"ok":true}, and the
 * function adds its own fields to it. An exception on the way drops that answer for one with the
 * error's text. The usage text serves both the help and the splitting, so changing it changes how
 * a command is parsed.
 */
#include "drive/Commands.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/save/SavedFields.h"
#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"
#include "drive/autoplay/LessonTally.h"
#include "drive/autoplay/Timeline.h"
#include "drive/monkey/Monkey.h"
#include "drive/monkey/SaveFuzzer.h"
#include "platform/device/Files.h"

namespace henvale {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

// The result is a view into the caller's text and lives no longer than that. Text of blanks alone
// needs its own case, since substr from npos would throw.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// One command as it is carried out.
struct Call {
    Driver& game;
    std::vector<std::string> arguments;
    Json answer = Json::Object({{"ok", true}});

    // Negative numbers pass here, because background, restart and kill take them to turn the clock
    // back.
    double Number(std::size_t index) const {
        const std::optional<double> number = ParseNumber(arguments[index]);
        if (!number) throw DriverError(fmt::format("\"{}\" is not a number", arguments[index]));
        return *number;
    }

    // For times that are played frame by frame, which cannot run backwards.
    double PlayTime(std::size_t index) const {
        if (Number(index) < 0) throw DriverError("a time to play cannot be negative");
        return Number(index);
    }

    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 3 passes, while 2.5 fails since its floor is 2. NaN fails too, being unequal to
    // itself.
    int Count(std::size_t index) const {
        const double count = Number(index);
        if (count < 0 || count > INT_MAX || count != std::floor(count)) {
            throw DriverError(fmt::format("\"{}\" is not a count", arguments[index]));
        }
        return static_cast<int>(count);
    }

    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        // Collects the words that did not match, each with a space before it, so a wrong word
        // gives: "maybe" is none of: on off.
        std::string words;
        for (const auto& [word, value] : choices) {
            if (word == arguments[0]) return value;
            words.append(" ").append(word);
        }
        throw DriverError(fmt::format("\"{}\" is none of:{}", arguments[0], words));
    }
};

void Drag(Call& call) {
    call.game.Drag(call.arguments[0], {static_cast<float>(call.Number(1)), static_cast<float>(call.Number(2))});
}

void SetAds(Call& call) {
    call.game.SetAds(call.Choice<AdCondition>({{"ready", AdCondition::READY},
                                               {"slow", AdCondition::SLOW},
                                               {"fail", AdCondition::FAIL},
                                               {"unsupported", AdCondition::UNSUPPORTED}}));
}

void SetOnline(Call& call) {
    call.game.SetOnline(call.Choice<bool>({{"on", true}, {"off", false}}));
}

// The file is read before the driver is touched, so a path that cannot be read leaves the current
// run going.
void Load(Call& call) {
    const std::optional<std::string> json = ReadFile(call.arguments[0]);
    if (!json) throw DriverError(fmt::format("cannot read {}", call.arguments[0]));
    call.game.Load(*json);
}

void DescribeState(Call& call) {
    // The saved text is parsed again so that the answer nests it as JSON and not as one long
    // string. State() throws when the game scene is not running.
    call.answer.Set("state", Json::Parse(ToSavedJson(call.game.State())).value());
}

void DescribeScreen(Call& call) {
    Json& views = call.answer.Set("views", Json::Array());
    for (const std::string& view : call.game.Views()) views.Push(view);

    // Corner and size are rounded separately, so the far edge can be off by one: a corner at 10.4
    // with a width of 20.4 ends at 30.8, but is given as 10 and 20.
    const auto whole = [](float units) { return static_cast<int>(std::lround(units)); };
    Json items = Json::Array();
    for (const ScreenItem& item : call.game.Items()) {
        const Vec2 corner = item.rect.min;
        const Vec2 size = item.rect.Size();
        items.Push(
            Json::Object({{"name", item.name},
                          {"tag", item.tag},
                          {"text", item.text},
                          {"rect", Json::Array({whole(corner.x), whole(corner.y), whole(size.x), whole(size.y)})},
                          {"touchable", item.touchable}}));
    }
    call.answer.Set("items", std::move(items));
}

void TakeLog(Call& call) {
    Json& lines = call.answer.Set("lines", Json::Array());
    for (const LogLine& line : call.game.device.log.Lines()) {
        lines.Push(Json::Object({{"level", Log::NameOf(line.level)}, {"text", line.text}}));
    }
    // Cleared only after the lines are copied. The driver's Errors, Warnings and Logged read this
    // same log, so they no longer see these lines either.
    call.game.device.log.Clear();
}

void TakeEvents(Call& call) {
    Json& events = call.answer.Set("events", Json::Array());
    // The exchange leaves the host with an empty list, so each event is given once, and
    // Driver::Events then finds only later ones. The list taken out lives until the loop ends, so
    // its events can be moved.
    for (Json& event : std::exchange(call.game.device.host.events, {})) events.Push(std::move(event));
}

// The timeline and the tally watch through the callback that Play is given. All three objects are
// local, so a second autoplay starts its records afresh.
void Autoplay(Call& call) {
    Autoplayer player(call.game);
    Timeline timeline(call.game);
    LessonTally lessons;
    player.Play(call.PlayTime(0), [&] {
        timeline.Observe(player.SecondsPlayed());
        lessons.Observe();
        return false;
    });
    call.answer.Set("milestones", std::move(timeline.milestones));
    call.answer.Set("samples", std::move(timeline.samples));
    call.answer.Set("lessons", lessons.ToJson());
}

Json ToJson(const Tally& tally) {
    Json counts = Json::Object();
    for (const auto& [what, count] : tally) counts.Set(what, count);
    return counts;
}

// Problems the monkey finds are listed under "errors" while "ok" stays true, so a caller has to
// look at both. The monkey gets the driver's seed each time, so a second run in one script starts
// from the same seed, though perhaps from another game state.
void RunMonkey(Call& call) {
    Monkey monkey(call.game, call.game.Seed());
    monkey.Play(call.Count(0));
    monkey.CheckPlayable();
    call.answer.Set("inputs", ToJson(monkey.Inputs()));
    call.answer.Set("seen", ToJson(monkey.Findings().Seen()));
    call.answer.Set("errors", ToJson(monkey.Findings().Errors()));
}

// As with the monkey, "ok" only says that the run was completed; what went wrong in it is under
// "errors".
void RunFuzzer(Call& call) {
    SaveFuzzer fuzzer(call.game, call.game.Seed());
    fuzzer.Run(call.Count(0));
    call.answer.Set("outcomes", ToJson(fuzzer.Outcomes()));
    call.answer.Set("errors", ToJson(fuzzer.Errors()));
}

// A row of the command table. The name must match exactly, in lower case as listed. As run is a
// plain function pointer, the lambdas in the table cannot capture anything.
struct Command {
    std::string_view name;
    /// One word for each argument. The first argument may have spaces in it.
    std::string_view usage;
    std::string_view help;
    void (*run)(Call&);
};

// clang-format off
constexpr Command COMMANDS[] = {
    {"wait", "S", "plays S seconds, frame by frame", [](Call& call) { call.game.Wait(call.PlayTime(0)); }},
    {"tap", "TARGET", "taps", [](Call& call) { call.game.Tap(call.arguments[0]); }},
    {"hold", "TARGET S", "holds for S seconds", [](Call& call) { call.game.Hold(call.arguments[0], call.PlayTime(1)); }},
    {"drag", "TARGET DX DY", "drags by so many canvas units, y up", Drag},
    {"back", "", "presses the back key", [](Call& call) { call.game.Back(); }},
    {"background", "S", "is away for S seconds", [](Call& call) { call.game.Background(call.Number(0)); }},
    {"restart", "S", "quits, and launches S seconds later", [](Call& call) { call.game.Restart(call.Number(0)); }},
    {"kill", "S", "the same, but dies without saving", [](Call& call) { call.game.Kill(call.Number(0)); }},
    {"load", "FILE.json", "dies, and launches with that JSON as its save", Load},
    {"ads", "ready|slow|fail|unsupported", "sets how the ad networks behave", SetAds},
    {"online", "on|off", "connects or disconnects the device", SetOnline},
    {"state", "", "gives the game state as it would be saved", DescribeState},
    {"screen", "", "lists the open views, and the visible labels and controls", DescribeScreen},
    {"log", "", "gives the log lines since last asked", TakeLog},
    {"events", "", "gives the analytics events since last asked", TakeEvents},
    {"autoplay", "S", "plays sensibly by touch for S seconds, and gives the timeline and the lessons met", Autoplay},
    {"monkey", "N", "sends N random inputs, and checks the game after each", RunMonkey},
    {"fuzz", "N", "launches and plays N damaged copies of the game's save", RunFuzzer},
    {"shot", "FILE.png", "writes the frame as a picture", [](Call& call) { call.game.Shot(call.arguments[0]); }},
};
// clang-format on

/// Splits from the right, so that the first argument keeps its spaces.
std::vector<std::string> SplitArguments(const Command& command, std::string_view text) {
    const auto misused = [&] { return DriverError(fmt::format("usage: {} {}", command.name, command.usage)); };
    // Both must be empty or neither: "back now" and a bare "tap" are refused alike.
    if (command.usage.empty() != text.empty()) throw misused();
    if (text.empty()) return {};
    // One more than the spaces in the usage: "TARGET DX DY" has two, so three arguments. A stray
    // space in a usage text would ask for one more.
    std::vector<std::string> arguments(1 + std::count(command.usage.begin(), command.usage.end(), ' '));
    // For drag with "Play now" 10 -5, the first round takes -5, the second takes 10, and what is
    // left, "Play now" with its space, becomes the first argument.
    for (std::size_t i = arguments.size() - 1; i > 0; --i) {
        const std::size_t gap = text.find_last_of(BLANKS);
        if (gap == std::string_view::npos) throw misused();
        arguments[i] = text.substr(gap + 1);
        // Trimming again lets several blanks stand between arguments. Otherwise the next search
        // would stop at a trailing blank and yield an empty argument.
        text = Trimmed(text.substr(0, gap));
    }
    arguments[0] = text;
    return arguments;
}

// Expects a trimmed line, since a leading blank would make the name empty. With no blank at all,
// as in "back", substr takes the whole line as the name.
Json Run(Driver& game, std::string_view line) {
    const std::string_view name = line.substr(0, line.find_first_of(BLANKS));
    for (const Command& command : COMMANDS) {
        if (command.name != name) continue;
        Call call{game, SplitArguments(command, Trimmed(line.substr(name.size())))};
        command.run(call);
        // A member of a local is not moved implicitly on return, so without std::move the whole
        // answer would be copied.
        return std::move(call.answer);
    }
    throw DriverError(fmt::format("there is no command \"{}\"", name));
}

}  // namespace

// Catches every std::exception and not just DriverError, so a failure in a library call becomes an
// answer too. Whatever the command did to the game before it threw stays done.
Json RunCommand(Driver& game, std::string_view line) {
    try {
        return Run(game, Trimmed(line));
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

// Only a '#' at the start, after any indent, makes a comment. Further along it belongs to the
// arguments, as in "tap #shop".
bool IsBlankOrComment(std::string_view line) {
    return Trimmed(line).empty() || Trimmed(line).starts_with('#');
}

std::string DescribeCommands() {
    std::string text = "Commands:\n";
    for (const Command& command : COMMANDS) {
        // Name and usage are joined before padding, so the help texts line up in one column. The
        // longest pair, that of "ads", has 31 characters and fits in the 33.
        text += fmt::format("  {:33} {}\n", fmt::format("{} {}", command.name, command.usage), command.help);
    }
    return text +
           "\nA TARGET is an object's name (or Ancestor/Name), #tag, \"visible text\" or x,y.\n"
           "Points and rectangles are in canvas units from the lower left corner.";
}

}  // namespace henvale
