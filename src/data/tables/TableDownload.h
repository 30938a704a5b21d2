#pragma once

#include "data/tables/TableCache.h"

#include <map>
#include <set>

namespace game {

/// One load of the design tables: the current ones come from the cache, the others from the server in batches.
class TableDownload : public std::enable_shared_from_this<TableDownload> {
public:
    using Batch = std::vector<int>;

    /// Where the tables come from and go to.
    struct Hooks {
        std::function<void(const Batch&, std::function<void(const Json& reply)>)> Request;
        std::function<void(int idx, const Json& rows)> Load;
        /// Every table is there.
        std::function<void()> Complete;
        /// A reply lacked a table that was asked for; the load is given up.
        std::function<void()> Fail;
    };

    explicit TableDownload(Hooks hooks) : hooks_(std::move(hooks)) {}

    /// Takes the reply with the server's version times. Batches that arrive after this object is gone are ignored.
    void Start(const Json& reply);

    TableCache Cache;

private:
    void LoadTableDataList(const Batch& batch, const Json& reply);
    void Take(int idx, const Json& rows);
    void CompleteIfWhole();

    Hooks hooks_;
    std::set<int> awaited_;
    /// The tables that add to the shop's rows, held back until those are surely there.
    std::map<int, Json> heldBack_;
    bool failed_ = false;
};

} // namespace game
