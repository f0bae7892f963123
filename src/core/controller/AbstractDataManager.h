#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Component.h"

namespace henvale {

struct GameState;
struct ItemDatabase;

/// The base of the managers that work on the controller's state and tables. It binds to them on first need.
class AbstractDataManager : public Component {
public:
    void Init();
    /// Every public operation begins with this, and does nothing when it is false.
    bool IsInitialized(std::string_view methodName);

protected:
    /// An override must call `Init`.
    void Start() override { Init(); }

    std::shared_ptr<GameState> _gameState;
    const ItemDatabase* _itemDatabase = nullptr;

private:
    bool _initialized = false;
};

}  // namespace henvale
