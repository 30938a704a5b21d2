#include "base/Faults.h"

#include "base/Format.h"
#include "base/Log.h"

#include <mutex>
#include <utility>

namespace base {
namespace {

/// Nobody takes them in a real game, so the record must not grow for ever.
constexpr std::size_t MaxRecorded = 100;

std::mutex mutex;
std::vector<std::string> recorded;

void Record(std::string fault) {
    const std::scoped_lock lock(mutex);
    if (recorded.size() < MaxRecorded)
        recorded.push_back(std::move(fault));
}

} // namespace

void Faults::Report(std::string_view where, std::string_view what) {
    std::string fault = Format("Fault in {0}: {1}", where, what);
    Log::Fault(fault);
    Record(std::move(fault));
}

void Faults::ReportMissing(std::string_view kind, std::string_view name) {
    Record(Format("Missing {0}: {1}", kind, name));
}

std::vector<std::string> Faults::Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(recorded, {});
}

} // namespace base
