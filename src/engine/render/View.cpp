#include "engine/render/View.h"

namespace engine {
namespace {
std::vector<View*> enabledViews;
}

std::vector<View*> View::All() {
    std::vector<View*> views = enabledViews;
    std::ranges::stable_sort(views, {}, &View::Order);
    return views;
}

void View::OnEnable() {
    enabledViews.push_back(this);
}

void View::OnDisable() {
    std::erase(enabledViews, this);
}

} // namespace engine
