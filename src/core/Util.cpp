/*
 * Helpers for setting keys, country codes, Base64 and the fitting of nodes, none of which keeps
 * state. The two resize functions share FitInto, which sets a node's scale, while FitWellToList
 * changes a node's size.
 */
#include "core/Util.h"

#include "base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/world/SpriteRenderer.h"
#include "shell/PlatformManager.h"

namespace game::Util {
namespace {

// Entries must be lower case, because IsEUContry lowers the code before it compares.
constexpr std::string_view EU_Country[] = {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                                           "se", "es", "sk", "si", "ie", "ee", "gb", "at", "it", "cz", "hr",
                                           "cy", "pt", "pl", "fr", "fi", "hu", "is", "li", "no"};

void FitInto(Node& node, Vec2 size, Vec2 box, bool flipX) {
    if (size.x <= 0 || size.y <= 0)
        return;
    // The smaller ratio keeps both sides inside: 200 by 100 in a box of 100 by 100 gets 0.5 and
    // shows as 100 by 50.
    const float scale = std::min(box.x / size.x, box.y / size.y);
    node.SetLocalScale(Vec3(flipX ? -scale : scale, scale, 0));
}

} // namespace

std::string GetSaveKey(std::string_view key) {
    return Format("{0}_{1}", key, PlatformManager::Instance().PlatformId);
}

bool IsEUContry(std::string_view code) {
    return std::ranges::count(EU_Country, ToLower(code)) > 0;
}

std::string GetBase64String(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t start = 0; start < text.size(); start += 3) {
        const std::string_view group = text.substr(start, 3);
        std::uint32_t bits = 0;
        // Bytes missing from the last group count as zero, so the others keep their place in the
        // 24 bits.
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<std::uint8_t>(group[i]) : 0);
        // A group of n bytes gives n + 1 letters, then padding: "M" becomes "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            encoded += i <= group.size() ? Alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return encoded;
}

void ResizeImage(Image& image, float width, float height, bool flipX) {
    FitInto(image.GetNode(), image.GetNode().Size(), {width, height}, flipX);
}

void ResizeSpriteRenderer(SpriteRenderer& renderer, float width, float height, bool flipX) {
    if (const SpritePtr& sprite = renderer.GetSprite())
        FitInto(renderer.GetNode(), sprite->Size, {width, height}, flipX);
}

void FitWellToList(Node& well, const ScrollView& list) {
    // The sizes read below depend on an up-to-date layout.
    Layout::Rebuild(well);
    const float most = well.Size().y;
    // The part of the well outside the viewport. With a well of 500 and a viewport of 460 it is
    // 40, so content of 200 gives 240, and content of 900 stays at 500.
    const float frame = most - list.Viewport().Size().y;
    well.SetSize({well.Size().x, std::min(most, list.Content().Size().y + frame)});
}

} // namespace game::Util
