#pragma once

#include "engine/render/DrawList.h"

#include <memory>
#include <vector>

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

    void Draw(const DrawList& list);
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

private:
    struct Arrival;

    /// Hands the driver what has been read of the pages on their way; those that the list draws are finished first.
    void TakeArrivals(const DrawList& list);
    /// Whether the texture's uploaded copy is one that this renderer made.
    bool HasMade(const Texture& texture) const;
    /// Makes the textures that the list draws for the first time, and fills them from their files or with transparency.
    void UploadNewPages(const DrawList& list);
    /// Null when the driver has no room for it.
    SDL_Texture* Create(Texture& texture);
    /// Writes the changes made since the last frame, and tells whether there were any.
    bool Upload(Texture& texture);
    /// Brings the frame's picture up to the list, at that size. False when nothing changed.
    bool Render(const DrawList& list, int width, int height);
    /// Only the triangles that overlap `within`, when their bounds are given.
    void Rasterise(const DrawList::Batch& batch, const Rect& within, const std::vector<Rect>* triangles);

    std::shared_ptr<SDL_Renderer> renderer_;
    /// The frame, y up, and what it shows.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> frame_;
    int frameWidth_ = 0, frameHeight_ = 0;
    std::vector<DrawList::Batch> shown_;
    Color shownBackground_;
    bool invalid_ = true;
    bool unpresented_ = false;
    bool verticalSync_ = false;
    /// The software renderer cuts off the fractions of corners and sizes apart, which would open seams between quads,
    /// and is handed every triangle of a batch in each part (see `OrderRectangles`).
    bool wholePixels_ = false;
    std::vector<Vertex> rounded_;
    std::vector<Rect> changes_;
    std::vector<std::vector<Rect>> triangles_;
    std::vector<int> within_;
    /// Goes before the driver does.
    std::vector<std::unique_ptr<Arrival>> arrivals_;
};

} // namespace engine
