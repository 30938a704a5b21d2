#include "engine/scene/Bound.h"

#include "base/Format.h"

#include <stdexcept>

namespace engine {

void Binding::ThrowMissing(const Node& owner, std::string_view type) const {
    const Node* root = &owner;
    while (root->Source.empty() && root->Parent())
        root = root->Parent();
    throw std::runtime_error(Format("{0} has no {1} named \"{2}\"", root->Source, type, name_));
}

} // namespace engine
