/*
 * Draws a bar by destroying its old blocks and instantiating one block for each place in a level.
 * The filled count runs over all levels: the level reached colours the filled places, and the rest
 * show the level below or the empty colour. Set the total first, because the filled count is
 * clamped against it and only the second call redraws.
 */
#include "ui/upgrades/BlockBarBehaviour.h"

#include <algorithm>

#include "core/data/Rows.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

namespace {

constexpr Vec2 LAST_FILLED_BLOCK_SCALE{1, 1.5f};
constexpr Color FALLBACK_COLOR{0, 1, 0};

}  // namespace

void BlockBarBehaviour::SetNumBlocksTotal(int value) {
    const int levels = std::max(1, totalNumberOfStackedBlockLevels);
    if (value % levels != 0) {
        Log::Error(
            "NumBlocksTotal: value % totalNumberOfStackedBlockLevels > 0: {}. You have to use a NumBlocksTotal value "
            "that "
            "is cleanly (no decimals) divisible by totalNumberOfStackedBlockLevels: {}",
            value % levels, levels);
    }
    // Holds the blocks of one level: a total of 15 over 3 levels gives 5. A remainder is logged
    // and then dropped, so 16 gives 5 too.
    numBlocksTotal = value / levels;
}

void BlockBarBehaviour::SetNumBlocksFilled(int amt) {
    const int capacity = std::max(1, totalNumberOfStackedBlockLevels) * numBlocksTotal;
    numBlocksFilled = std::max(0, std::min(amt, capacity));
    UpdateUI();
}

void BlockBarBehaviour::UpdateUI() {
    for (SceneObject* block : Object().Children()) block->DestroyImmediate();

    // A level that is just full keeps its colour, rather than starting the next one empty.
    int filled = numBlocksFilled;
    _currentBlockColorLevelIndex = 0;
    if (totalNumberOfStackedBlockLevels != 1 && filled > numBlocksTotal) {
        if (numBlocksTotal <= 0) return Log::Error("FATAL ERROR. BlockBarBehaviour.UpdateUI: numBlocksTotal <= 0");
        // With 5 blocks a level and 12 filled, (12 - 1) / 5 gives level 2 and leaves 2 filled
        // places, the other 3 showing level 1. With 10 filled, taking one off first keeps level 1,
        // with all 5 places filled.
        _currentBlockColorLevelIndex = (filled - 1) / numBlocksTotal;
        filled -= _currentBlockColorLevelIndex * numBlocksTotal;
    }

    for (int index = 0; index < numBlocksTotal; ++index) {
        SceneObject& block = Instantiate(blockTemplate, &Object());
        block.Get<Image>()->color =
            index < filled ? GetCurrentFillColorForThisBlock() : GetCurrentFillColorForPreviousBlock();
        // With nothing filled the comparison is against -1, so no block is enlarged.
        if (index == filled - 1) block.scale = LAST_FILLED_BLOCK_SCALE;
    }
}

Color BlockBarBehaviour::GetCurrentFillColorForThisBlock() const {
    return ColorOfLevel(_currentBlockColorLevelIndex, "GetCurrentFillColor");
}

Color BlockBarBehaviour::GetCurrentFillColorForPreviousBlock() const {
    if (_currentBlockColorLevelIndex == 0) return blockColorEmpty;
    return ColorOfLevel(_currentBlockColorLevelIndex - 1, "GetCurrentFillColorForPreviousBlock");
}

Color BlockBarBehaviour::ColorOfLevel(int level, const char* caller) const {
    if (const Color* color = RowAt(blockColorByLevel, level)) return *color;
    Log::Error("BlockBarBehaviour.{}: invalid _currentBlockColorLevelIndex: {}", caller, _currentBlockColorLevelIndex);
    return FALLBACK_COLOR;
}

}  // namespace henvale
