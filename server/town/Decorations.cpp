#include "server/town/Decorations.h"

#include "server/town/Layout.h"
#include "server/town/Timers.h"

namespace server {
namespace {

std::vector<int> PlacedWith(const Call& call, DecoKind kind) {
    std::vector<int> indexes;
    for (const Placed& decoration : call.Player.Decos.All()) {
        if (KindOf(call.Tables, decoration) == kind)
            indexes.push_back(decoration.Idx);
    }
    return indexes;
}

/// A skill's timer is of the kind `Wait`: the client takes a tap on a finished `InProgress` one for a harvest, and
/// would never open the panel that offers more time.
Timer SkillTimer(const Call& call, double minutes) {
    return {TimeKind::Wait, call.Now, call.Now.AddMinutes(minutes)};
}

} // namespace

DecoKind KindOf(const Tables& tables, const Placed& placed) {
    return placed.Type == ItemType::Decos ? RowOf(tables, placed).As<DecoKind>("DecoKind") : DecoKind::None;
}

void StartDecoration(Call& call, Placed& decoration) {
    const DecoKind kind = KindOf(call.Tables, decoration);
    if (kind == DecoKind::DevPointProduction)
        RunFrom(call, decoration, call.Now);
    if (!IsSkill(kind))
        return;

    const bool isFirst = !call.Player.SkillTimes.Find(kind);
    // Touched even when unchanged: the client ignores a skill's time while its character is off the land.
    Timer& shared = call.Player.SkillTimes.Put(kind).Timer;
    if (isFirst)
        shared = SkillTimer(call, RowOf(call.Tables, decoration).Real("ProductTime"));
    decoration.Timer = shared;
}

double PathBonus(const Call& call) {
    double percent = 0;
    for (const int idx : PlacedWith(call, DecoKind::DevPointProductionUp))
        percent += RowOf(call.Tables, call.Player.Decos.Get(idx)).Real("DecoValue");
    return percent;
}

bool CanUseSkill(const Call& call, DecoKind skill) {
    const SkillTime* time = call.Player.SkillTimes.Find(skill);
    return time && call.Now <= time->Timer.End && !PlacedWith(call, skill).empty();
}

void ExtendSkill(Call& call, DecoKind skill, double minutes) {
    const std::vector<int> characters = PlacedWith(call, skill);
    Require(!characters.empty(), Code::NotFound);
    Timer& shared = call.Player.SkillTimes.Edit(skill).Timer;
    Require(shared.End <= call.Now, Code::Busy);
    shared = SkillTimer(call, minutes);
    for (const int idx : characters)
        call.Player.Decos.Edit(idx).Timer = shared;
}

} // namespace server
