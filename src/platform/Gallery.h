#pragma once

#include "engine/render/Texture.h"
#include "platform/Platform.h"

namespace platform {

/// The player's own pictures.
class Gallery : public Service<Gallery> {
public:
    virtual ~Gallery() = default;

    /// Lets the player choose one picture of that type. Asks for `Permission::Photos` first, and faults without it.
    virtual void PickImage(const std::string& title, const std::string& mimeType,
                           Callback<std::filesystem::path> done) = 0;
    /// Shrunk so that no side exceeds `maxSize`, if that is positive. Nothing when the file is no sound picture.
    virtual std::optional<Bitmap> LoadImage(const std::filesystem::path& file, int maxSize) const = 0;
    /// Lets the player choose a square of at least `side` pixels, or as many as there are, and resizes it to `side`.
    virtual void CropSquare(Bitmap source, int side, Callback<Bitmap> done) = 0;
};

} // namespace platform
