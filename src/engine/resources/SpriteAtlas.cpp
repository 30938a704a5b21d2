/*
 * Reads an atlas description, a JSON object with one entry for each sprite, into sprites that
 * share textures and are looked up by name. The constructor does all the reading, and a bad entry
 * throws, so an atlas exists either whole or not at all. Textures come from the caller's loader.
 * The set does not change afterwards; the other methods just search it.
 */
#include "engine/resources/SpriteAtlas.h"

#include "base/Json.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Accepts 2 as well as 2.0, since JSON may hold either kind. Too short a list throws through at;
// extra items are not looked at.
float NumberAt(const Json& list, std::size_t index) {
    const Json& number = list.Items().at(index);
    if (const auto* real = number.IfReal())
        return static_cast<float>(*real);
    if (const auto* integer = number.IfInteger())
        return static_cast<float>(*integer);
    throw std::runtime_error("not a number: " + number.Dump());
}

Vec2 ReadVec2(const Json& list) {
    return {NumberAt(list, 0), NumberAt(list, 1)};
}

template <class Four>
Four ReadFour(const Json& list) {
    return {NumberAt(list, 0), NumberAt(list, 1), NumberAt(list, 2), NumberAt(list, 3)};
}

Sprite ReadSprite(const std::string& name, const Json& entry, const SpriteAtlas::PageLoader& loadPage) {
    const std::string* file = entry["page"].IfText();
    Sprite sprite{.Name = name, .Page = file ? loadPage(*file) : nullptr};
    if (!sprite.Page)
        throw std::runtime_error("no page for the sprite " + name);
    const Vec2 page(sprite.Page->Width(), sprite.Page->Height());
    const auto pixels = ReadFour<Rect>(entry["rect"]);
    // From pixels to fractions of the page: on a page of 256 by 128, corners at (64, 32) and (192,
    // 64) become (0.25, 0.25) and (0.75, 0.5).
    sprite.Uv = Rect::Between(pixels.Min() / page, pixels.Max() / page);
    // A picture of one colour is drawn from the middle of its texels, so that its edges stay sharp however far it is
    // stretched and however small its page was decoded; it shows no detail, so it asks none of its page.
    if (const bool* flat = entry["flat"].IfBool(); flat && *flat)
        sprite.Uv = Rect{sprite.Uv.Center().x, sprite.Uv.Center().y, 0, 0};
    sprite.Size = ReadVec2(entry["size"]);
    sprite.Trim = ReadFour<Rect>(entry["trim"]);
    sprite.Pivot = ReadVec2(entry["pivot"]);
    if (entry.Has("border"))
        sprite.Border = ReadFour<Insets>(entry["border"]);
    for (const Json& point : entry["outline"].Items())
        sprite.Outline.push_back(ReadVec2(point));
    return sprite;
}

} // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::string_view description, const PageLoader& loadPage)
    : Name(std::move(name)) {
    const auto json = Json::Parse(description);
    if (!json)
        throw std::runtime_error("the description is not JSON");
    // The loader is asked once for each sprite, not for each page; it must give the same texture
    // for the same file, or Pages would list that file more than once.
    for (const auto& [spriteName, entry] : json->Members())
        sprites_[spriteName] = std::make_shared<Sprite>(ReadSprite(spriteName, entry, loadPage));
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Texture>> SpriteAtlas::Pages() const {
    std::vector<std::shared_ptr<Texture>> pages;
    for (const auto& [name, sprite] : sprites_) {
        if (std::ranges::find(pages, sprite->Page) == pages.end())
            pages.push_back(sprite->Page);
    }
    return pages;
}

// Zero in least means that nothing was found yet, and sprites without detail are passed over: 2, 0
// and 0.5 give 0.5.
float SpriteAtlas::LeastDetailOn(const Texture& page) const {
    float least = 0;
    for (const auto& [name, sprite] : sprites_) {
        const float detail = DetailPerUnit(*sprite);
        if (sprite->Page.get() == &page && detail > 0 && (least == 0 || detail < least))
            least = detail;
    }
    return least > 0 ? least : 1;
}

} // namespace engine
