#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class ScrollView;
class SpriteRenderer;
} // namespace engine

/// Small operations that the whole game shares.
namespace game::Util {

/// The key of a saved setting that belongs to the signed-in account.
std::string GetSaveKey(std::string_view key);

/// Whether the country's players must be asked for consent.
bool IsEUContry(std::string_view code);

/// Null stays null; an object of another class throws `std::bad_cast`.
template <class T, class From>
T* DownCasting(From* value) {
    return value ? &dynamic_cast<T&>(*value) : nullptr;
}
template <class T, class From>
std::shared_ptr<T> DownCasting(const std::shared_ptr<From>& value) {
    return {value, DownCasting<T>(value.get())};
}

std::string GetBase64String(std::string_view text);

/// These scale a picture to fit a box, keeping its proportions. One without a size keeps its scale.
void ResizeImage(Image& image, float width, float height, bool flipX = false);
void ResizeSpriteRenderer(SpriteRenderer& renderer, float width, float height, bool flipX = false);

/// Shrinks a well, whose template gives it the most height it may take, to what the list inside it holds; past that
/// height the list scrolls. Once for each well, since it leaves the well at the height it gives.
void FitWellToList(Node& well, const ScrollView& list);

} // namespace game::Util
