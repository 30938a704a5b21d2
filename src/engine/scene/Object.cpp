#include "engine/scene/Object.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {
int liveCount = 0;
}

Object::Object() : alive_(std::make_shared<bool>(true)) {
    ++liveCount;
}

Object::~Object() {
    MarkDestroyed();
    --liveCount;
}

int Object::LiveCount() {
    return liveCount;
}

void ThrowEmptyHandle(std::string_view where) {
    throw std::logic_error("empty handle in " + std::string(where));
}

} // namespace engine
