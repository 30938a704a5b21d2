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
        /// False when a row could not be read.
        std::function<bool(int idx, const Json& rows)> Load;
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
    /// Loads the rows, and keeps those of the server in the cache if every row could be read.
    void Take(int idx, const Json& rows, bool isDownloaded);
    void CompleteIfWhole();

    Hooks hooks_;
    std::set<int> awaited_;
    /// The tables that add to the shop's rows, held back until those are surely there; and whether they were
    /// downloaded.
    std::map<int, std::pair<Json, bool>> heldBack_;
    bool failed_ = false;
};

} // namespace game
