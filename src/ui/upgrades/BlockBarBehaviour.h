#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace henvale {

/// A bar of blocks, its object's children, that can fill up several times over in successive colours.
class BlockBarBehaviour final : public Component {
public:
    /// Its root carries the image that is coloured.
    Template blockTemplate;
    Color blockColorEmpty{0.5f, 0.5f, 0.5f};
    int totalNumberOfStackedBlockLevels = 1;
    std::vector<Color> blockColorByLevel{{0, 1, 0}, {1, 0.92f, 0.016f}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};

    /// The blocks in one colour level.
    int NumBlocksTotal() const { return numBlocksTotal; }
    /// Takes the blocks of all levels together.
    void SetNumBlocksTotal(int value);
    void SetNumBlocksFilled(int amt);
    void UpdateUI();
    Color GetCurrentFillColorForThisBlock() const;
    Color GetCurrentFillColorForPreviousBlock() const;

private:
    void Start() override { UpdateUI(); }

    Color ColorOfLevel(int level, const char* caller) const;

    int numBlocksTotal = 5;
    int numBlocksFilled = 0;
    int _currentBlockColorLevelIndex = 0;
};

}  // namespace henvale
