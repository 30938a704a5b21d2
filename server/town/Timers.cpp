#include "server/town/Timers.h"

#include "server/town/BuildTree.h"
#include "server/town/Layout.h"

#include <cmath>

namespace server {
namespace {

/// Rounded down to the protocol's whole seconds, so that the server is never later than the client.
base::TimeSpan LengthOfRun(const Call& call, const Placed& placed) {
    const Row* level = placed.Type == ItemType::Builds ? FindNodeLevel(call, placed.TableIdx) : nullptr;
    const double percent = 100 - (level ? level->Real("ProductTimePer") : 0);
    const double seconds = RowOf(call.Tables, placed).Real("ProductTime") * 60;
    return base::TimeSpan::FromSeconds(std::floor(seconds * percent / 100));
}

} // namespace

void RunFrom(const Call& call, Placed& placed, base::DateTime start) {
    placed.Timer = {TimeKind::InProgress, start, start + LengthOfRun(call, placed)};
}

void EndRun(const Call& call, Placed& placed) {
    // The client wants the end to lie in the past, and its clock may be up to a second behind.
    RunFrom(call, placed, call.Now.AddSeconds(-1) - LengthOfRun(call, placed));
}

} // namespace server
