// A batch of design tables as the server sends it: an object whose members are tables, by number, each a list of rows.
#include "data/tables/DesignTables.h"
#include "tests/fuzz/Client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    // The formulas and the store's products go to their managers, which live in the client.
    fuzz::Client::Get();
    const auto reply = Json::Parse(fuzz::Bytes(data, size));
    if (!reply || !reply->IsMap())
        return 0;
    // As a download loads them: the tables that add to the shop's rows come after it.
    DesignTables tables;
    std::vector<std::pair<ReferenceDBType, const Json*>> later;
    for (const auto& [name, rows] : reply->Members()) {
        const auto idx = ParseInt(name);
        if (!idx || !rows.IsList())
            continue;
        const auto table = static_cast<ReferenceDBType>(*idx);
        if (DesignTables::CompletesShops(table))
            later.emplace_back(table, &rows);
        else
            tables.Load(table, rows);
    }
    for (const auto& [table, rows] : later)
        tables.Load(table, *rows);
    fuzz::Client::Get().Frames(0);
    return 0;
}
