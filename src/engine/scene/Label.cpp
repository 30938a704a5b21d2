#include "engine/scene/Label.h"

#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace

const std::string Label::Empty;

Label::Label(std::string_view text) {
    if (text.empty())
        return;
    // Never destroyed, since labels may be read as the process ends. They come from templates, so they are few.
    static auto* const known = new std::unordered_set<std::string, Hash, std::equal_to<>>;
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    auto found = known->find(text);
    if (found == known->end())
        found = known->emplace(text).first;
    text_ = &*found;
}

} // namespace engine
