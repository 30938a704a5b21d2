#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture to draw from. It needs no renderer to exist: its pixels move there when it is first drawn.
class Texture {
public:
    /// A transparent texture, to be filled with `Write`.
    Texture(int width, int height);
    explicit Texture(Bitmap bitmap);
    /// A picture file (PNG, JPEG, or another format whose header stb_image reads), which is not decoded before it is
    /// drawn. Null when it is missing or its header is not a picture's.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Replaces the pixels at (x, y) from the top left.
    void Write(int x, int y, Bitmap pixels);

private:
    friend class Renderer;

    struct Patch {
        int X, Y;
        Bitmap Pixels;
    };

    int width_;
    int height_;
    std::filesystem::path file_;
    /// All that was written, so that another renderer can be filled again.
    std::vector<Patch> patches_;
    /// The copy that a renderer made, that renderer, and how many patches the copy has.
    std::shared_ptr<void> uploaded_;
    std::weak_ptr<void> uploader_;
    std::size_t uploadedPatches_ = 0;
};

} // namespace engine
