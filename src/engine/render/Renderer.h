#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PagePiece.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDL_Point;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Rasterises draw lists into a window. The frame is kept in a picture of its own, in which only what changed since the
/// last frame is drawn again; a frame that changed nothing is not drawn or presented at all.
class Renderer {
public:
    /// Takes the graphics card if there is one, unless told to draw in software. Throws when nothing can draw.
    Renderer(SDL_Window* window, bool software);
    ~Renderer();

    /// In pixels.
    Vec2 OutputSize() const;
    void SetVerticalSync(bool on);

    /// Draws the list as the next frame. Where it `stays`, unchanged until the next frame is drawn, the renderer
    /// compares that frame with it rather than with a copy of its triangles.
    void Draw(const DrawList& list, bool stays = false);
    /// Shows what was drawn, unless it is what the window shows already.
    void Present();
    /// Draws the next frame whole and presents it, as when the window's pixels may have been lost.
    void Invalidate() { invalid_ = true; }
    /// Waits until all that was handed over is drawn: without a graphics card, drawing goes on in threads of its own.
    void Finish();
    /// Draws the list, as a frame, into a picture of that size instead of the window.
    Bitmap Snapshot(const DrawList& list, int width, int height);
    /// Starts reading a picture file into its page before the page is first drawn: it is decoded on a thread of its
    /// own and handed to the driver a few strips a frame. Nothing for a page that this renderer has made already.
    void Prepare(const std::shared_ptr<Texture>& page);

    /// Shows a rectangle of what was drawn, in pixels from the bottom left, without the rest of the window.
    using SubPresenter = std::function<void(const SDL_Rect&)>;

private:
    struct Arrival;

    /// Hands the driver what has been read of the pages on their way; those that the list draws are finished first.
    void TakeArrivals(const DrawList& list);
    /// Whether the texture's uploaded copy is one that this renderer made.
    bool HasMade(const Texture& texture) const;
    /// Makes the textures that the list draws for the first time, and fills them from their files or with transparency.
    void UploadNewPages(const DrawList& list);
    /// Starts reading a picture file on a thread of its own, at the size it is drawn, into a new copy: the page's own,
    /// or one that replaces it once it is in.
    void StartReading(const std::shared_ptr<Texture>& page, bool replacing);
    bool Arriving(const Texture& page) const;
    /// The share of its size at which a picture is decoded: where it is drawn smaller, no more than it shows.
    static float WantedScale(const Texture& texture);
    static SDL_Point SizeAt(const Texture& texture, float scale);
    /// How the driver keeps the texture's copy: a picture from a file in blocks, where it can.
    PageKeeping KeepingOf(const Texture& texture) const;
    /// Null when the driver has no room for it.
    SDL_Texture* Make(SDL_Point size, PageKeeping keeping);
    /// Makes the texture's copy, at the size at which it is drawn. Null when the driver has no room for it.
    SDL_Texture* Create(Texture& texture);
    /// Makes it the texture's copy, decoded at that share of its size.
    void Adopt(Texture& texture, SDL_Texture* made, float scale);
    /// Writes the changes made since the last frame, and adds the rectangles written, in texels.
    void Upload(Texture& texture, std::vector<Rect>& written);
    /// Brings the frame's picture up to the list, at that size. False when nothing changed.
    bool Render(const DrawList& list, int width, int height, bool stays = false);
    /// The part of the frame in which the batch may draw.
    static Rect Within(const DrawList::Batch& batch, const SDL_Rect& area);
    static std::size_t TriangleCount(const DrawList& list);
    /// Picks, for each part and batch, the triangles that reach into it, and tells how many were picked in all.
    std::size_t ChooseTriangles(const DrawList& list, std::span<const SDL_Rect> areas);
    /// Only the `chosen` triangles, when they are given.
    void Rasterise(const DrawList::Batch& batch, const Rect& within, const std::vector<int>* chosen);

    std::shared_ptr<SDL_Renderer> renderer_;
    /// The frame, y up, and what it shows.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> frame_;
    int frameWidth_ = 0, frameHeight_ = 0;
    /// What the frame shows: the list drawn last, where it stays, or else a copy of its batches.
    const DrawList* kept_ = nullptr;
    std::vector<DrawList::Batch> shown_;
    Color shownBackground_;
    bool invalid_ = true;
    bool unpresented_ = false;
    bool verticalSync_ = false;
    /// The software renderer cuts off the fractions of corners and sizes apart, which would open seams between quads,
    /// and is handed every triangle of a batch in each part (see `OrderRectangles`).
    bool wholePixels_ = false;
    /// Whether the driver keeps pictures from files in blocks of a byte a texel, and samples them as they are, and can
    /// be given the room for a page's smaller copies as it is made.
    bool blocks_ = false;
    /// Whether it keeps pages of opacities alone in a byte a texel.
    bool opacities_ = false;
    std::vector<Vertex> rounded_;
    std::vector<Rect> changes_;
    std::vector<std::vector<Rect>> triangles_;
    /// The triangles of each batch that reach into each part of the frame, part by part.
    std::vector<std::vector<int>> chosen_;
    std::vector<int> within_;
    /// The parts of the frame drawn since the window last showed it, and how to show only those, where the driver can.
    std::vector<SDL_Rect> unshown_;
    SubPresenter presentPart_;
    /// Goes before the driver does.
    std::vector<std::unique_ptr<Arrival>> arrivals_;
};

} // namespace engine
