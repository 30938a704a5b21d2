#pragma once

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture to draw from. It needs no renderer to exist: its pixels move there when it is first drawn, and what was
/// written to it is then given up. A picture from a file is read again by a renderer that needs it again.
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

    /// Tells that it is drawn at that scale, in screen pixels to its own: a picture from a file is decoded no larger
    /// than the largest scale told, and again larger when a larger one is told. Untold, it is decoded whole.
    void DrawnAt(float scale) { drawnScale_ = std::max(drawnScale_, scale); }

    /// Drawn at many sizes, as the world is: a picture from a file then takes smaller copies of itself as well, so
    /// that its fine detail does not shimmer where it is drawn small. Set before it is first drawn.
    bool Mipmaps = false;
    /// Every texel white, with an opacity of its own, as the glyphs of text are: the driver may then keep only the
    /// opacity, a byte a texel. Set before it is first drawn.
    bool OpacityOnly = false;
    /// Drawn over most of every frame, as a world's sea and ground are: the driver keeps it at four bytes a texel,
    /// which it samples at half the cost of blocks, where any other picture from a file is kept in blocks. Set before
    /// it is first drawn.
    bool Wide = false;
    /// Made whole in memory and never written to again, as a picture that was downloaded: the driver may keep it in
    /// blocks, as it keeps a picture from a file. Set before it is first drawn.
    bool Unchanging = false;

private:
    friend class Renderer;

    struct Patch {
        int X, Y;
        Bitmap Pixels;
    };

    int width_;
    int height_;
    float drawnScale_ = 0;
    /// The share of its size at which the renderer's copy was decoded.
    float decodedScale_ = 1;
    std::filesystem::path file_;
    /// What was written since the renderer last took it.
    std::vector<Patch> patches_;
    /// The copy that a renderer made, and that renderer.
    std::shared_ptr<void> uploaded_;
    std::weak_ptr<void> uploader_;
};

} // namespace engine
