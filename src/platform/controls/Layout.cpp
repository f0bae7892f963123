#include "platform/controls/Layout.h"

#include "platform/scene/Engine.h"

namespace henvale {

/// The enabled layouts of a run.
class LayoutSystem final : public EngineSystem {
public:
    void Add(Layout& layout) {
        if (!std::exchange(layout._listed, true)) _layouts.emplace_back(layout);
    }

    // Sizes travel up and down through nested layouts, one level a pass at worst.
    void Settle() override {
        std::erase_if(_layouts, [](Layout* layout) {
            if (layout) layout->_listed = layout->IsActiveAndEnabled();
            return !layout || !layout->_listed;
        });
        bool changed = true;
        for (int pass = 0; changed && pass < MAX_PASSES; ++pass) {
            changed = false;
            for (Layout* layout : _layouts) changed |= layout->Refresh();
        }
    }

private:
    /// Ends the quarrel of two layouts that both want to set one size.
    static constexpr int MAX_PASSES = 16;

    std::vector<Handle<Layout>> _layouts;
};

void Layout::UpdateNow() {
    Engine::Current().System<LayoutSystem>().Settle();
}

void Layout::OnEnable() {
    Engine::Current().System<LayoutSystem>().Add(*this);
}

}  // namespace henvale
