#pragma once

#include <string>
#include <vector>

namespace henvale {

struct ItemDatabase;

/// A row that knows its table and its place in it.
struct AbstractData {
    ItemDatabase* itemDataBase = nullptr;
    bool alreadyInDatabase = false;
    /// Its index in its table.
    int databaseId = -1;
    std::string title;

    virtual ~AbstractData() = default;

    /// The rows of this row's table in `itemDataBase`.
    virtual std::vector<const AbstractData*> GetItemDatabaseArray() const = 0;
    /// Appends a copy of a row of the same kind to that table, under the next id. Only for use while loading.
    virtual void AddNewDatabaseItem(const AbstractData& newItem) = 0;
    /// The tables are edited as files, so there is nothing to write back.
    virtual void SaveDatabase() {}
};

}  // namespace henvale
