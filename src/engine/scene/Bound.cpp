#include "engine/scene/Bound.h"

#include "base/Format.h"

#include <stdexcept>

namespace engine {
namespace {

/// The bindings of the components not created yet, each with its component, in the order they were made.
std::vector<std::pair<const Component*, Binding*>>& Waiting() {
    static std::vector<std::pair<const Component*, Binding*>> waiting;
    return waiting;
}

} // namespace

Binding::Binding(Component* owner, const char* name) : name_(name) {
    Waiting().emplace_back(owner, this);
}

Binding::~Binding() {
    // A component destroyed before it was created leaves its bindings waiting.
    std::erase_if(Waiting(), [this](const auto& waiting) { return waiting.second == this; });
}

std::vector<Binding*> Binding::TakeWaiting(const Component& owner) {
    std::vector<Binding*> taken;
    std::erase_if(Waiting(), [&](const auto& waiting) {
        if (waiting.first != &owner)
            return false;
        taken.push_back(waiting.second);
        return true;
    });
    return taken;
}

void Binding::ThrowMissing(const Node& owner, std::string_view type) const {
    const Node* root = &owner;
    while (root->Source.empty() && root->Parent())
        root = root->Parent();
    throw std::runtime_error(Format("{0} has no {1} named \"{2}\"", root->Source.Text(), type, name_));
}

} // namespace engine
