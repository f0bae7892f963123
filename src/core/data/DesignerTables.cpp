/*
 * Loads every designer table once and serves it to the rest of the game. The constructor walks
 * `FILES` in order and lets each reader fill its part of the one `DesignerTables`, while faults
 * gather in `faults`. The three `Get` and `Of` functions at the end are views into that shared
 * instance.
 */
#include "core/data/DesignerTables.h"

#include "core/data/TableFiles.h"
#include "core/data/TableReader.h"
#include "platform/device/AssetFolder.h"

namespace henvale {
namespace {

struct TableFile {
    const char* name;
    void (*read)(TableReader&, DesignerTables&);
};

// The order matters: missions look up music, and the wheel looks up sounds and abilities.
constexpr TableFile FILES[] = {
    {"sounds.json", TableFiles::ReadSounds},         {"music.json", TableFiles::ReadMusic},
    {"currencies.json", TableFiles::ReadCurrencies}, {"hens.json", TableFiles::ReadHens},
    {"upgrades.json", TableFiles::ReadUpgrades},     {"abilities.json", TableFiles::ReadAbilities},
    {"mutations.json", TableFiles::ReadMutations},   {"managers.json", TableFiles::ReadManagers},
    {"tasks.json", TableFiles::ReadTasks},           {"daily_quests.json", TableFiles::ReadDailyQuests},
    {"missions.json", TableFiles::ReadMissions},     {"multipliers.json", TableFiles::ReadMultipliers},
    {"products.json", TableFiles::ReadProducts},     {"wheel.json", TableFiles::ReadWheel},
};

}  // namespace

DesignerTables::DesignerTables(const std::string& folder) {
    for (const TableFile& table : FILES) {
        // Stays false if `ReadFile` never calls back. Faults noted inside a table that was parsed
        // do not end the loop.
        bool parsed = false;
        TableReader::ReadFile(folder, table.name, faults, [&](TableReader& file) {
            parsed = true;
            table.read(file, *this);
        });
        if (!parsed) break;  // The later tables refer to this one, and their complaints would bury the cause.
    }
}

const DesignerTables& DesignerTables::Get() {
    // Readers must use the `tables` they are given, because calling `Get` during loading would
    // re-enter this initialisation. The check stays outside the constructor, so faulty tables are
    // not read again but throw on each call.
    static const DesignerTables tables(AssetFolder::PathOf("data"));
    TableReader::ThrowIfAny(tables.faults);
    return tables;
}

const ItemDatabase& ItemDatabase::Get() {
    return DesignerTables::Get().items;
}

const IAPProductDatabase& IAPProductDatabase::Get() {
    return DesignerTables::Get().store;
}

const CurrencyData& CurrencyData::Of(Currency currency) {
    return DesignerTables::Get().currencies.at(static_cast<std::size_t>(currency));
}

}  // namespace henvale
