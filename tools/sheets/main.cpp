// Draws contact sheets of all art and of the UI kit, through the game's own renderer.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>

#include "platform/device/SimulatedDevice.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/scene/Engine.h"
#include "sheets/Sheets.h"
#include "ui/Layers.h"

namespace henvale {
namespace {

/// Long enough for a dialog to have opened, and short enough to catch a burst in the air.
constexpr int FRAMES_BEFORE_SHOT = 17;
constexpr double FRAME_SECONDS = 1.0 / 60;

void DrawSheets(const std::filesystem::path& folder, const std::string& only, int zoom) {
    // Not used by name, but it lives until the function returns, longer than the renderer and the
    // engines, since locals are destroyed in reverse order.
    const SimulatedDevice device;
    OffscreenRenderer renderer(static_cast<int>(Screen::DESIGN_SIZE.x) * zoom,
                               static_cast<int>(Screen::DESIGN_SIZE.y) * zoom);
    std::filesystem::create_directories(folder);

    // Both lists are made in full even if the filter drops one of them, but a dropped sheet costs
    // no engine.
    for (const auto& sheets : {KitSheets(), ArtSheets()}) {
        for (const Template& sheet : sheets) {
            // Without --only the prefix is empty and every name passes; "art-hen" keeps names such
            // as art-hen-1.
            if (!sheet.name.starts_with(only)) continue;
            const auto build = [&sheet](SceneObject& screen) { Instantiate(sheet, &screen); };
            // A new engine for each sheet keeps one scene out of the next, while the renderer is
            // shared. The closure can hold the sheet by reference, as the engine ends with the
            // same pass of the loop.
            Engine engine({.scenes = {{sheet.name, build}}, .sortingLayers = Layers::All()});
            for (int i = 0; i < FRAMES_BEFORE_SHOT; ++i) engine.Frame(FRAME_SECONDS);

            const std::string path = folder / (sheet.name + ".png");
            renderer.SaveScreenshot(path);
            fmt::print("{}\n", path);
        }
    }
}

}  // namespace
}  // namespace henvale

int main(int argc, char** argv) try {
    std::string folder = "sheets";
    std::string only;
    int zoom = 2;
    CLI::App options("Draws contact sheets of all art and of the UI kit.");
    options.add_option("folder", folder, "Where the pictures go")->capture_default_str();
    options.add_option("--only", only, "Only the sheets whose names start like this, such as kit or art-hen");
    options.add_option("--zoom", zoom, "Pixels to a canvas unit")->check(CLI::Range(1, 3))->capture_default_str();
    // Returns from main by itself on --help or a bad value, such as a zoom of 4, so nothing is
    // drawn then.
    CLI11_PARSE(options, argc, argv);

    henvale::DrawSheets(folder, only, zoom);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
