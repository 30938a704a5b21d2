/*
 * Gathers one full set of design tables from cache and server and reports once it is whole.
 * `Start` loads what is current and requests the rest; each reply then strikes its tables off
 * `awaited_`. When that set is empty, the tables held back for the shop are loaded, the version
 * times are saved and `Complete` is called.
 */
#include "data/tables/TableDownload.h"

#include "base/Log.h"
#include "data/tables/DesignTables.h"

namespace game {

namespace {

constexpr int refStartCount = static_cast<int>(ReferenceDBType::Grounds);
// Exclusive: the last table asked for is the one before `Max`.
constexpr int refEndCount = static_cast<int>(ReferenceDBType::Max);
constexpr std::size_t refOnceCount = 10;
/// The unused number and the guild tables.
constexpr std::array skipIdxs{19, 43, 44, 45};

} // namespace

void TableDownload::Start(const Json& reply) {
    Cache.SetReferenceDBTime(reply);
    std::vector<Batch> batches;
    for (int idx = refStartCount; idx < refEndCount; ++idx) {
        // A current time is not enough: if the saved rows cannot be read, the table is requested
        // like an outdated one.
        if (const auto rows = Cache.CheckDBTime(idx) ? Cache.LoadFileData(idx) : std::nullopt) {
            Take(idx, *rows, false);
        } else if (std::ranges::count(skipIdxs, idx) == 0) {
            // Opens a new batch when the last is full. With nothing cached, the numbers 1 to 51
            // less the four skipped make 47 tables: four batches of 10 and one of 7.
            if (batches.empty() || batches.back().size() == refOnceCount)
                batches.emplace_back();
            batches.back().push_back(idx);
            awaited_.insert(idx);
        }
    }

    // Covers the case in which nothing has to be requested. It stands before the requests so that
    // a reply handled during `Request` cannot lead to a second completion.
    CompleteIfWhole();
    for (const Batch& batch : batches) {
        // The weak pointer lets a late reply find the object gone. It works only if a `shared_ptr`
        // owns this object when `Start` runs.
        hooks_.Request(batch, [load = weak_from_this(), batch](const Json& tables) {
            if (const auto self = load.lock())
                self->LoadTableDataList(batch, tables);
        });
    }
}

void TableDownload::LoadTableDataList(const Batch& batch, const Json& reply) {
    if (failed_ || awaited_.empty())
        return;
    for (const auto& [name, rows] : reply.Members()) {
        const auto idx = ParseInt(name);
        // An entry passed over here stays in `awaited_`, so it counts as missing below if this
        // batch asked for it.
        if (!idx || !rows.IsList())
            continue;
        Take(*idx, rows, true);
        awaited_.erase(*idx);
    }

    // Looks at this batch alone, since tables of other batches may still be on their way.
    const auto missing = std::ranges::find_if(batch, [&](int idx) { return awaited_.contains(idx); });
    if (missing == batch.end()) {
        CompleteIfWhole();
        return;
    }
    Log::Error(Format("The server did not send the table {0}", static_cast<ReferenceDBType>(*missing)));
    failed_ = true;
    hooks_.Fail();
}

void TableDownload::Take(int idx, const Json& rows, bool isDownloaded) {
    if (DesignTables::CompletesShops(static_cast<ReferenceDBType>(idx))) {
        // The downloaded flag is kept along, so that rows from the cache are not written back to
        // it later.
        heldBack_[idx] = {rows, isDownloaded};
        return;
    }
    // A table with a faulty row is not kept, so that the next start asks for it again.
    if (hooks_.Load(idx, rows) && isDownloaded)
        Cache.SaveFileData(idx, rows);
}

void TableDownload::CompleteIfWhole() {
    if (!awaited_.empty())
        return;
    // Nothing is awaited any more, so `Shops` has had its turn. The exchange empties the member
    // before the hooks run.
    for (const auto& [idx, held] : std::exchange(heldBack_, {})) {
        if (hooks_.Load(idx, held.first) && held.second)
            Cache.SaveFileData(idx, held.first);
    }
    // Comes after the last `SaveFileData`, so that the times written include those of the
    // held-back tables.
    Cache.SaveFileDBTime();
    hooks_.Complete();
}

} // namespace game
