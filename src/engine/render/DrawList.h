#pragma once

#include "engine/render/Texture.h"

#include <array>

namespace engine {

struct Sprite;

/// The texels of its page that a unit of the sprite shows, as the page is asked for them: a building baked at two a
/// unit shows all of its detail where its page is decoded at half the scale it is drawn at. One for a picture baked
/// at fewer texels than units, which is drawn larger than its texels: it asks for its page at the scale it is drawn
/// at. None for a wash baked at a quarter of a texel a unit or fewer, as the town's sea is: it shows its blur however
/// small its page is decoded.
float DetailPerUnit(const Sprite& sprite);

struct Vertex {
    float X,
        Y; ///< In the units of its batch: screen pixels from the bottom left, or what its projection maps to those.
    std::uint8_t R, G, B, A;
    float U, V; ///< Fractions from the texture's top left.

    static Vertex At(Vec2 position, Color color, Vec2 uv = Vec2(0));
};
static_assert(sizeof(Vertex) == 5 * sizeof(float), "vertices are compared bit for bit, so they have no padding");

/// A rectangle's corners, made once and added to each frame's list for as long as it stays the same.
struct Quad {
    std::array<Vertex, 4> Corners;
    /// In the units of the list it is added to, as the corners are.
    Rect Bounds;
    /// Of its rectangle's own units to the list's.
    float Scale = 1;

    /// A rectangle, mapped to the list's units, that shows `uv` of a texture upright.
    static Quad Of(const Affine& toList, const Rect& rect, const Rect& uv, Color color);
};

/// One frame's triangles, back to front, gathered into as few batches as their textures and clips allow.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> Page;
        /// Maps the vertices to screen pixels: a camera's batches keep their world units, so that they stay the same
        /// while the camera moves, and the renderer keeps what it handed the driver of them.
        Affine Projection;
        /// In screen pixels, as the bounds are.
        std::optional<Rect> Clip;
        Rect Bounds;
        std::vector<Vertex> Vertices;
        std::vector<int> Indices;
    };

    /// How many batches a shape may be moved back past, when it overlaps none of them, to join one with its texture.
    static constexpr std::size_t LookBack = 4;

    /// How far the list has come, to go back to: its batches, and the last of them as far back as a shape may join.
    struct Mark {
        struct Size {
            std::size_t Vertices = 0;
            std::size_t Indices = 0;
            Rect Bounds;
        };
        std::size_t Batches = 0;
        std::array<Size, LookBack> Last;
    };

    /// Empties the list, keeping its memory.
    void Clear();
    Mark Here() const;
    /// Forgets what was added since the mark was taken; the projection, clip and detail stay as they are.
    void Rewind(const Mark& mark);
    /// Forgets the triangles added so far, since what comes next hides them all; keeps the clip and the detail.
    void Cover();

    /// What is added from now on is given in units that this maps to screen pixels (none by default).
    void SetProjection(const Affine& projection) { projection_ = projection; }
    /// Limits what is added from now on to a rectangle of the screen.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& Clip() const { return clip_; }
    /// The scale, in screen pixels to a picture's own, at which the triangles added from now on draw their pictures:
    /// the canvas's scale to the screen, or a camera's pixels to a unit. A picture is decoded no larger than the
    /// largest scale at which it is drawn: this for triangles, and for a rectangle that of its own units.
    void SetDetail(float scale) { detail_ = scale; }

    /// A rectangle, mapped to the list's units, that shows `uv` of the texture upright. No texture gives plain colour.
    /// `texelsPerUnit` is how many of the page's texels a unit of `rect` shows, which tells how large the page must be
    /// decoded for it; none asks nothing of the page.
    void AddQuad(const std::shared_ptr<Texture>& page, const Affine& toScreen, const Rect& rect, const Rect& uv,
                 Color color, float texelsPerUnit = 1);
    void AddQuad(const std::shared_ptr<Texture>& page, const Quad& quad, float texelsPerUnit = 1);
    void AddTriangles(const std::shared_ptr<Texture>& page, std::span<const Vertex> vertices,
                      std::span<const int> indices);

    std::span<const Batch> Batches() const { return {batches_.data(), used_}; }

    Color Background = Color::Black();

private:
    /// With their bounds, in the list's units. False where the clip leaves nothing of them.
    bool Add(const std::shared_ptr<Texture>& page, std::span<const Vertex> vertices, std::span<const int> indices,
             const Rect& bounds);
    bool Add(const std::shared_ptr<Texture>& page, std::span<const Vertex> vertices, std::span<const int> indices);
    Batch& BatchFor(const std::shared_ptr<Texture>& page, const Rect& bounds);

    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    std::optional<Rect> clip_;
    Affine projection_;
    float detail_ = 1;
};

/// Where the vertex is on the screen, in pixels.
inline Vec2 OnScreen(const DrawList::Batch& batch, const Vertex& vertex) {
    return batch.Projection(Vec2(vertex.X, vertex.Y));
}

/// Replaces `changed` with the parts of the screen where a frame drawn from `after` may differ from one drawn from
/// `before`, in the same textures: none when the two look the same. Batches of the same shape and projection are
/// compared triangle by triangle; a batch whose projection changed, as when its camera moved, changed all over. It
/// stops once it has found `most` parts or one more, which tells that much changed; and where a batch that changed all
/// over covers more than four fifths of the `frame`, `changed` holds the frame alone.
void FindChanges(std::span<const DrawList::Batch> before, std::span<const DrawList::Batch> after,
                 std::vector<Rect>& changed, std::size_t most = SIZE_MAX,
                 const std::optional<Rect>& frame = std::nullopt);
/// Adds to `changed` the parts of the screen where the batches draw from the rectangles written to the page, given in
/// its texels: what those triangles show may differ though they did not move. Filtering reads a texel beyond each.
void FindReaders(std::span<const DrawList::Batch> batches, const Texture& page, std::span<const Rect> written,
                 std::vector<Rect>& changed);

} // namespace engine
