#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/AudioLibrary.h"
#include "core/data/CurrencyData.h"
#include "core/data/ItemDatabase.h"
#include "core/data/SpinWheelItemData.h"
#include "core/store/IAPProductDatabase.h"

namespace henvale {

/// The tables of assets/data, read and checked. See docs/tables.md.
struct DesignerTables {
    AudioLibrary audio;
    std::array<CurrencyData, EnumCount<Currency>()> currencies;
    ItemDatabase items;
    IAPProductDatabase store;
    /// In their order around the wheel.
    std::vector<SpinWheelItemData> wheelSlices;
    /// Every fault found, each naming its file and row.
    std::vector<std::string> faults;

    explicit DesignerTables(const std::string& folder);
    // Rows point at one another.
    DesignerTables(const DesignerTables&) = delete;
    DesignerTables& operator=(const DesignerTables&) = delete;

    /// The game's own tables. The first call loads them; it throws StartupError, listing the faults, if there are any.
    static const DesignerTables& Get();
};

}  // namespace henvale
