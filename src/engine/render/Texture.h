#pragma once

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture from a file drawn more than a fifth larger than it was decoded for is read again larger: its whole page,
/// or a close copy of its own rectangle where it is a small part of its page.
constexpr float ScaleHeadroom = 1.2f;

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

    /// A copy of a rectangle of a page from a file, in texels from its top left, read on its own at the size at which
    /// it is drawn: a small picture drawn far larger than the rest of its page, as an icon that grows with the zoom,
    /// has one rather than the whole page read again larger. The same copy for the same rectangle; null for a page
    /// that is not from a file, or that has as many copies as it keeps.
    std::shared_ptr<Texture> CloseCopy(int x, int y, int width, int height);
    /// Gives up the renderer's copy of a picture from a file once it is all in, as of a page that is not drawn again
    /// for a long while: it is read again if it is drawn again.
    void GiveUp();
    /// Whether what the renderer reads of it from its file is all in: until then, a close copy is not drawn from.
    bool Arrived() const { return arrived_; }
    /// The share of its size at which the renderer's copy was decoded, or 0 before there is one.
    float DecodedScale() const { return uploaded_ ? decodedScale_ : 0; }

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
    /// Where it is a close copy, the corner of its rectangle in the file; and the file's size.
    int fileX_ = 0, fileY_ = 0, fileWidth_ = 0, fileHeight_ = 0;
    std::vector<std::shared_ptr<Texture>> closeCopies_;
    bool arrived_ = false;
    /// What was written since the renderer last took it.
    std::vector<Patch> patches_;
    /// The copy that a renderer made, and that renderer.
    std::shared_ptr<void> uploaded_;
    std::weak_ptr<void> uploader_;
};

} // namespace engine
