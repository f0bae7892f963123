/*
 * Parses the command line, opens the device, builds the game and its window, and hands the engine
 * to the window to run. Control passes from `main` through `Main` to `Play`, and what they return
 * becomes the exit code. Expected failures are turned into messages where they occur; other
 * standard exceptions travel up to `main`, which prints them and reports failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/StartupError.h"
#include "platform/graphics/Alert.h"
#include "platform/graphics/GameWindow.h"
#include "platform/scene/Engine.h"

namespace henvale {
namespace {

// Differs from `EXIT_FAILURE`, usually 1, so that a script can tell a mistyped option from a
// failed start.
constexpr int EXIT_USAGE = 2;

void SayWhyItCannotRun(std::string_view why) {
    fmt::print(stderr, "henvale: {}\n", why);
}

/// The same words as a sentence of their own.
std::string Sentence(std::string words) {
    // `std::toupper` is undefined for most negative values, and a plain `char` beyond ASCII may be
    // negative, hence the cast to unsigned.
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words + ".";
}

int Play(const DeviceOptions& options) {
    // Whatever can stop the start comes before the sound device, which only warns.
    std::optional<Device> device;
    try {
        // Built inside the `try` but declared outside it, so the device outlives the window and
        // the engine below, which are destroyed first.
        device.emplace(options);
    } catch (const StartupError& error) {
        // The data folder cannot be used. A player who started the game from the desktop sees no terminal.
        SayWhyItCannotRun(error.what());
        ShowAlert(fmt::format("{} cannot start", BuildSettings::APP_NAME), Sentence(error.what()));
        return EXIT_FAILURE;
    }
    AppDefinition game = DefineGame();
    GameWindow window{std::string(BuildSettings::APP_NAME)};
    device->GetAudio();

    Engine engine(std::move(game), window.CanvasSize());
    window.Run(engine);
    return EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
    DeviceOptions options{.audio = AudioMode::SPEAKERS};
    CLI::App cli(fmt::format("{}, an idle tapping game about a chicken farm.", BuildSettings::APP_NAME), "henvale");
    cli.add_option("--data-dir", options.dataFolder, "Keep the save and the settings here")->type_name("DIR");
    cli.add_flag_callback(
        "--verbose", [] { Log::SetVerbose(true); }, "Log everything, not only warnings and errors");
    cli.set_version_flag("--version", fmt::format("{} {}", BuildSettings::APP_NAME, BuildSettings::VERSION));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // `--help` and `--version` also end parsing by throwing. `exit` prints their text and
        // gives code 0.
        return cli.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "henvale: {} (see --help)\n", error.what());
        return EXIT_USAGE;
    }
    return Play(options);
}

}  // namespace
}  // namespace henvale

int main(int argc, char** argv) {
    try {
        return henvale::Main(argc, argv);
    } catch (const std::exception& error) {
        henvale::SayWhyItCannotRun(error.what());
        return EXIT_FAILURE;
    }
}
