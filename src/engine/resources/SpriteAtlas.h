#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

/// A named set of sprites, as the baker describes it.
class SpriteAtlas {
public:
    using PageLoader = std::function<std::shared_ptr<Texture>(const std::string& file)>;

    /// Throws when the description is damaged or a page is missing.
    SpriteAtlas(std::string name, std::string_view description, const PageLoader& loadPage);

    /// Null, without a report, when there is none of that name.
    SpritePtr GetSprite(std::string_view name) const;
    /// The pages that its sprites lie on, each once.
    std::vector<std::shared_ptr<Texture>> Pages() const;
    /// The fewest texels a unit that its sprites on that page show (`DetailPerUnit`): drawn at a scale, the
    /// page needs no more than that scale over these. One where none shows any.
    float LeastDetailOn(const Texture& page) const;

    const std::string Name;

private:
    std::map<std::string, SpritePtr, std::less<>> sprites_;
};

} // namespace engine
