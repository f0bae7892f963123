#pragma once

namespace henvale {

class TableReader;
struct DesignerTables;

/// One reader for each file of assets/data that `DesignerTables` holds. Each may rely on the ones listed before it.
namespace TableFiles {

void ReadSounds(TableReader& file, DesignerTables& tables);
void ReadMusic(TableReader& file, DesignerTables& tables);
void ReadCurrencies(TableReader& file, DesignerTables& tables);
void ReadHens(TableReader& file, DesignerTables& tables);
void ReadUpgrades(TableReader& file, DesignerTables& tables);
void ReadAbilities(TableReader& file, DesignerTables& tables);
void ReadMutations(TableReader& file, DesignerTables& tables);
void ReadManagers(TableReader& file, DesignerTables& tables);
void ReadTasks(TableReader& file, DesignerTables& tables);
void ReadDailyQuests(TableReader& file, DesignerTables& tables);
void ReadMissions(TableReader& file, DesignerTables& tables);
void ReadWheel(TableReader& file, DesignerTables& tables);
void ReadMultipliers(TableReader& file, DesignerTables& tables);
void ReadProducts(TableReader& file, DesignerTables& tables);

}  // namespace TableFiles

}  // namespace henvale
