#pragma once

#include "base/Json.h"
#include "data/TableDataManager.h"
#include "data/tables/ReferenceDBType.h"
#include "server/ServerOptions.h"
#include "server/frame/Tables.h"

namespace game {

/// A JSON text that the test wrote, which must be whole.
inline Json Parse(std::string_view text) {
    return Json::Parse(text).value();
}

/// Loads rows that the test wrote, as a list of lists in the order of the table's columns, into a design table.
inline void Load(ReferenceDBType table, std::string_view rows) {
    TableDataManager::Instance().LoadGetReferenceDB(static_cast<int>(table), Parse(rows));
}

/// The design tables that the local server ships, as it reads them.
inline const server::Tables& ShippedTables() {
    static const server::Tables tables(server::ServerOptions().TablesFolder);
    return tables;
}

/// Loads every table that the local server publishes, as the client downloads it in English.
inline void LoadShippedTables() {
    for (const auto& [number, table] : ShippedTables().Published)
        TableDataManager::Instance().LoadGetReferenceDB(number, table->ForClient(server::LanguageCode::en));
}

} // namespace game
