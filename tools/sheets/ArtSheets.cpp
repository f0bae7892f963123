/*
 * Sorts the ids of all sprites by folder and cuts each folder into pages, with one template to a
 * page. ArtSheets only settles the name, grid and ids of a page; the drawing waits in a closure
 * until the template is built. BuildPage then lays out the title and calls AddCell for each id.
 */
#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "platform/controls/GridLayout.h"
#include "sheets/Sheets.h"
#include "templates/kit/Kit.h"

namespace henvale {

namespace {

using Ids = std::vector<std::string_view>;

struct Grid {
    int columns;
    int rows;
    Vec2 cell;
};

constexpr float CAPTION_HEIGHT = 18;
constexpr Grid FINE_GRID{6, 9, {118, 134}};
constexpr Grid COARSE_GRID{3, 5, {236, 244}};
constexpr Grid BACKGROUND_GRID{4, 3, {177, 408}};

// The ids must share one folder and not be empty, as the first one speaks for them all. Large
// pictures need a strict majority: 5 of 10 give 10 > 10, which is false, so the grid stays fine.
Grid GridFor(const Ids& ids) {
    if (ids.front().starts_with("backgrounds/")) return BACKGROUND_GRID;
    const auto large = std::ranges::count_if(ids, [](std::string_view id) { return Sprite(id).Size().x > 160; });
    return 2 * large > Count(ids) ? COARSE_GRID : FINE_GRID;
}

void AddCell(SceneObject& page, std::string_view id, Vec2 cell) {
    SceneObject& object = kit::Box(page, std::string(id), cell);
    const Vec2 own = Sprite(id).Size();
    // The 1 keeps small art from being enlarged. A 464 by 222 picture in a 236 by 244 cell gets
    // min(1, 232 / 464, 222 / 222) = 0.5.
    const float scale = std::min({1.0f, (cell.x - 4) / own.x, (cell.y - CAPTION_HEIGHT - 4) / own.y});
    kit::Picture(object, {.art = std::string(id), .size = own * scale, .at = {0, CAPTION_HEIGHT / 2}}).fit =
        Fit::STRETCH;
    kit::Label(object, {.text = std::string(id.substr(id.find('/') + 1)),
                        .style = {12, kit::Palette::WHITE, false},
                        .size = {cell.x, CAPTION_HEIGHT},
                        .at = {0, CAPTION_HEIGHT / 2},
                        .anchor = Anchor::BOTTOM})
        .minFontSize = 8;
}

void BuildPage(SceneObject& root, const std::string& title, const Ids& ids, const Grid& grid) {
    kit::Backing(root.Stretch(), "", Color::Hex(0x7C6A5C));
    kit::Label(root, {.text = title, .style = kit::Type::TAB, .at = {0, -24}, .anchor = Anchor::TOP});
    SceneObject& page = root.AddChild("Page").Stretch({.top = 48});
    page.Add<GridLayout>(GridLayout::Settings{.cellSize = grid.cell, .columns = grid.columns});
    for (const std::string_view id : ids) AddCell(page, id, grid.cell);
}

}  // namespace

std::vector<Template> ArtSheets() {
    std::map<std::string_view, Ids> folders;
    for (const std::string_view id : Sprite::AllIds()) folders[id.substr(0, id.find('/'))].push_back(id);

    std::vector<Template> sheets;
    for (const auto& [folder, ids] : folders) {
        const Grid grid = GridFor(ids);
        const int perPage = grid.columns * grid.rows;
        for (int first = 0; first < Count(ids); first += perPage) {
            // With 54 to a page, 60 ids give page 1 the first 54 and page 2 the last 6.
            const Ids page(ids.begin() + first, ids.begin() + std::min(first + perPage, Count(ids)));
            const std::string name = fmt::format("{}-{}", folder, first / perPage + 1);
            // Captures by copy, as the closure runs after these locals are gone.
            sheets.push_back({"art-" + name, [=](SceneObject& root) { BuildPage(root, name, page, grid); }});
        }
    }
    return sheets;
}

}  // namespace henvale
