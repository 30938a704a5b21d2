/*
 * Keeps the enabled views in a roster and lists them by `Order`.
 */
#include "engine/render/View.h"

namespace engine {
namespace {
Roster<View> roster;
}

std::vector<View*> View::All() {
    std::vector<View*> views = roster.Members();
    // Stable, so that views of equal order stay as the roster lists them.
    std::ranges::stable_sort(views, {}, &View::Order);
    return views;
}

void View::OnEnable() {
    roster.Join(*this);
}

void View::OnDisable() {
    roster.Leave(*this);
}

} // namespace engine
