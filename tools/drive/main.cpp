/*
 * Turns the command line into DriverOptions, starts the game with them, and then runs commands
 * from standard input until it ends. Answers go to standard output, one per command, while a fatal
 * error goes to standard error. The exit code separates bad usage from a failed command or an
 * exception.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Commands.h"
#include "drive/Driver.h"

namespace henvale {
namespace {

constexpr int EXIT_USAGE = 2;

DateTime ReadStart(const std::string& text) {
    const std::optional<DateTime> start = DateTime::Parse(text);
    // A time that parses but is not in UTC is refused as well.
    if (start && start->Kind() == DateTimeKind::UTC) return *start;
    // Thrown while the options are being parsed, and a kind of CLI::ParseError, so Main reports it
    // as bad usage.
    throw CLI::ValidationError("--start", "expected a time like 2026-03-02T09:00:00Z");
}

Vec2 ReadSize(const std::string& text) {
    constexpr Rect SIZES{{16, 16}, {8192, 8192}};
    const std::optional<Vec2> size = ParsePair(text, 'x');
    // Both sides must be in range: 720x1280 passes, 720x8 does not.
    if (size && SIZES.Contains(*size)) return *size;
    throw CLI::ValidationError("--size", "expected a size like 720x1280");
}

bool RunScript(Driver& game) {
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (IsBlankOrComment(line)) continue;
        const Json answer = RunCommand(game, line);
        // A command that fails does not stop the script; the later lines still run, and the
        // failure shows in the exit code.
        allOk = allOk && answer["ok"].AsBool();
        std::cout << answer << std::endl;  // Flushed, since the caller may be waiting for it.
    }
    return allOk;
}

int Main(int argc, char** argv) {
    DriverOptions options;
    CLI::App cli("Plays the game without a window: a command a line in, a line of JSON out.", "henvale-drive");
    cli.footer(DescribeCommands());
    cli.add_option("--data-dir", options.dataFolder, "The data folder; by default a temporary one")->type_name("DIR");
    cli.add_option("--disk", options.diskBytes, "Makes the data folder a disk of so many bytes")
        ->type_name("BYTES")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
    cli.add_option_function<std::string>(
           "--start", [&](const std::string& text) { options.start = ReadStart(text); }, "The clock at launch, in UTC")
        ->type_name("2026-03-02T09:00:00Z");
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = ReadSize(text); }, "The screen, in pixels")
        ->type_name("WxH");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but exits with 0; other codes of the
        // library become EXIT_USAGE.
        return cli.exit(error) == 0 ? EXIT_SUCCESS : EXIT_USAGE;
    }

    // The option callbacks write into options by reference, so it may be moved from only after
    // parsing.
    Driver game(std::move(options));
    return RunScript(game) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace henvale

int main(int argc, char** argv) {
    try {
        // Errors from starting the game or running a command end up here, as Main catches only
        // those of parsing.
        return henvale::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "henvale-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
