/*
 * Gives each kind of row access to its own table in the item database. Two templates do the work,
 * one listing a table through base pointers and one appending a copy; the methods only choose the
 * table. The row a method is called on must have itemDataBase set.
 */
#include "core/data/AbstractData.h"

#include "core/data/ItemDatabase.h"

namespace henvale {
namespace {

// The pointers lead into the table itself, so they hold only until it grows or is changed.
template <class Row>
std::vector<const AbstractData*> ListOf(const std::vector<Row>& table) {
    std::vector<const AbstractData*> rows;
    rows.reserve(table.size());
    for (const Row& row : table) rows.push_back(&row);
    return rows;
}

template <class Row>
void Append(std::vector<Row>& table, const AbstractData& newItem) {
    // A row of another kind throws std::bad_cast here, before the table is touched.
    Row row = dynamic_cast<const Row&>(newItem);
    // Counted before the row is added, so it equals the new index: the fifth row gets 4.
    row.databaseId = Count(table);
    row.alreadyInDatabase = true;
    table.push_back(std::move(row));
}

}  // namespace

std::vector<const AbstractData*> MutationData::GetItemDatabaseArray() const {
    return ListOf(itemDataBase->mutationTypes);
}

void MutationData::AddNewDatabaseItem(const AbstractData& newItem) {
    Append(itemDataBase->mutationTypes, newItem);
}

std::vector<const AbstractData*> RoomManagerData::GetItemDatabaseArray() const {
    return ListOf(itemDataBase->roomManagers);
}

void RoomManagerData::AddNewDatabaseItem(const AbstractData& newItem) {
    Append(itemDataBase->roomManagers, newItem);
}

std::vector<const AbstractData*> DailyQuestData::GetItemDatabaseArray() const {
    return ListOf(itemDataBase->dailyQuests);
}

void DailyQuestData::AddNewDatabaseItem(const AbstractData& newItem) {
    Append(itemDataBase->dailyQuests, newItem);
}

std::vector<const AbstractData*> IAPMultiplierData::GetItemDatabaseArray() const {
    return ListOf(itemDataBase->profitMultiplierUpgrades);
}

void IAPMultiplierData::AddNewDatabaseItem(const AbstractData& newItem) {
    Append(itemDataBase->profitMultiplierUpgrades, newItem);
}

}  // namespace henvale
