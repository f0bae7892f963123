#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/graphics/GameWindow.h"
#include "platform/scene/Engine.h"

namespace henvale {
namespace {

constexpr int EXIT_USAGE = 2;

void Play(const DeviceOptions& options) {
    // Whatever can stop the start comes before the sound device, which only warns.
    Device device(options);
    AppDefinition game = DefineGame();
    GameWindow window{std::string(BuildSettings::APP_NAME)};
    device.GetAudio();

    Engine engine(std::move(game), window.CanvasSize());
    window.Run(engine);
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
        return cli.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "henvale: {} (see --help)\n", error.what());
        return EXIT_USAGE;
    }
    Play(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace henvale

int main(int argc, char** argv) {
    try {
        return henvale::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "henvale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
