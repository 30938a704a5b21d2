#pragma once

#include "engine/render/ChosenTriangles.h"
#include "engine/render/DrawList.h"
#include "engine/render/PagePiece.h"

#include <functional>
#include <memory>
#include <vector>

struct SDL_Point;
struct SDL_Rect;
struct SDL_Window;

namespace engine {

/// The graphics driver's context, and a texture of its own, as the renderer keeps them.
struct DriverContext;
struct DriverPage;
/// A page on its way to the driver, read on a thread of its own.
struct PageArrival;

/// Rasterises draw lists into a window through the graphics driver (OpenGL 3.3, one program: the position through a
/// projection, the vertex colour times the texel). The frame is kept, where the driver can show a part of a window, in
/// the window's back buffer, which is then never swapped, and elsewhere in a texture of its own that is copied to the
/// window; in it only what changed since the last frame is drawn again (the driver's scissor keeps each part to
/// itself), and only that is shown. A frame that changed nothing is not drawn or presented at all.
///
/// The driver keeps each batch's vertices and indices in buffers of its own, the n-th batch of a frame in the n-th
/// pair, in the batch's own units, each batch drawn through its projection: a camera's batches are in world units, so
/// that a camera move changes only their projection. Each frame, what a batch holds is compared with what its buffers
/// were given last, and only the run from the first vertex that differs to the last is handed over again: a still town
/// hands over nothing, a moving boat its own four vertices, a batch that changed all over the whole of it. Where a
/// frame is drawn in parts, the triangles that reach into each are handed over as indices of their own, each frame.
class Renderer {
public:
    /// A picture file read before there is a renderer to take it, as while the window opens: whole, on a thread of its
    /// own, at the size at which it is drawn, packed as a driver that keeps pictures in blocks keeps them.
    class Ahead {
    public:
        /// Nothing for a page that is not from a file.
        explicit Ahead(const std::shared_ptr<Texture>& page);
        Ahead(Ahead&&) noexcept;
        Ahead& operator=(Ahead&&) noexcept;
        ~Ahead();

    private:
        friend class Renderer;
        std::unique_ptr<PageArrival> reading_;
    };

    /// Makes a context of the graphics driver on the window, which must have been made for one. Throws when the driver
    /// cannot draw.
    explicit Renderer(SDL_Window* window);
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
    /// Waits until all that was handed over is drawn: a software driver draws on threads of its own.
    void Finish();
    /// Draws the list, as a frame, into a picture of that size instead of the window.
    Bitmap Snapshot(const DrawList& list, int width, int height);
    /// Starts reading a picture file into its page before the page is first drawn: it is decoded on a thread of its
    /// own and handed to the driver a few strips a frame. Nothing for a page that this renderer has made already.
    void Prepare(const std::shared_ptr<Texture>& page);
    /// Takes over what was read ahead: `Prepare` goes on from there with a page that this renderer keeps at the size
    /// and in the form that was read, and reads any other afresh.
    void TakeAhead(std::vector<Ahead> read);

    /// Shows a rectangle of what was drawn, in pixels from the bottom left, without the rest of the window.
    using SubPresenter = std::function<void(const SDL_Rect&)>;

private:
    /// Triangles of one batch drawn within one part of the frame: all of the batch's, or `Count` of the frame's own
    /// indices from `First`.
    struct Run {
        std::size_t Batch;
        const DriverPage* Page;
        int Scissor[4];
        bool Chosen;
        std::size_t First, Count;
    };
    /// What the driver holds of a batch: its buffers, and what they were last given.
    struct Held {
        unsigned VertexArray = 0, Vertices = 0, Indices = 0;
        std::size_t VertexRoom = 0, IndexRoom = 0;
        std::vector<Vertex> GivenVertices;
        std::vector<int> GivenIndices;
    };

    /// Hands the driver what has been read of the pages on their way; those that the list draws are finished first.
    void TakeArrivals(const DrawList& list);
    /// Whether the texture's uploaded copy is one that this renderer made.
    bool HasMade(const Texture& texture) const;
    /// Makes the textures that the list draws for the first time: fills them with transparency, or starts reading them
    /// from their files on threads of their own, to be finished in the same frame with what else is on its way.
    void UploadNewPages(const DrawList& list);
    /// Starts reading a picture file on a thread of its own, at the size it is drawn, into a new copy: the page's own,
    /// or one that replaces it once it is in.
    void StartReading(const std::shared_ptr<Texture>& page, bool replacing);
    /// Hands on what was read ahead of the page as its arrival, where it was read as this renderer keeps it.
    bool TakeAheadOf(const std::shared_ptr<Texture>& page);
    bool Arriving(const Texture& page) const;
    /// The share of its size at which a picture is decoded: where it is drawn smaller, no more than it shows.
    static float WantedScale(const Texture& texture);
    static SDL_Point SizeAt(const Texture& texture, float scale);
    /// The rectangle of its file that a picture from a file shows: the whole file, or a close copy's part of it.
    static SDL_Rect InFile(const Texture& texture);
    /// How the driver keeps the texture's copy: a picture from a file in blocks, where it can.
    PageKeeping KeepingOf(const Texture& texture) const;
    /// The same, on a driver that does or does not keep pages in blocks.
    static PageKeeping KeepingOf(const Texture& texture, bool blocks);
    /// A texture of the driver, its room given but not filled.
    std::unique_ptr<DriverPage> Make(SDL_Point size, PageKeeping keeping);
    /// Makes the texture's copy, at the size at which it is drawn.
    DriverPage* Create(Texture& texture);
    /// Makes it the texture's copy, decoded at that share of its size.
    void Adopt(Texture& texture, std::unique_ptr<DriverPage> made, float scale);
    /// Writes the changes made since the last frame, and adds the rectangles written, in texels.
    void Upload(Texture& texture, std::vector<Rect>& written);
    /// Brings the frame's picture up to the list, at that size, in the window's back buffer or in a texture of its own.
    /// False when nothing changed.
    bool Render(const DrawList& list, int width, int height, bool stays = false, bool inWindow = false);
    /// Adds a run of the batch's triangles, within that part of the frame: only the `chosen` ones, when they are given.
    void Rasterise(std::size_t index, const DrawList::Batch& batch, const Rect& within, const std::vector<int>* chosen);
    /// Brings the buffers of the batches drawn up to them, hands the driver the runs' own indices, and draws the runs.
    void DrawRuns(const DrawList& list, int width, int height);
    /// Brings the n-th batch's buffers up to it, and tells how many bytes were handed over.
    std::size_t Hold(std::size_t index, const DrawList::Batch& batch);
    /// Makes room for the frame at that size: the window's back buffer, or a texture and its framebuffer.
    void MakeFrame(int width, int height, bool inWindow);

    SDL_Window* window_;
    std::shared_ptr<DriverContext> context_;
    unsigned program_ = 0, chosenIndices_ = 0;
    int projectionAt_ = -1;
    /// A white texel, drawn from where a batch has no page.
    std::unique_ptr<DriverPage> white_;
    /// The frame, y up, and what it shows: in the window's back buffer (the framebuffer 0), or in a texture.
    unsigned frameBuffer_ = 0, frameTexture_ = 0;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool frameMade_ = false;
    bool inWindow_ = false;
    /// What the frame shows: the list drawn last, where it stays, or else a copy of its batches.
    const DrawList* kept_ = nullptr;
    std::vector<DrawList::Batch> shown_;
    Color shownBackground_;
    bool invalid_ = true;
    bool unpresented_ = false;
    bool verticalSync_ = false;
    /// Whether the driver keeps pictures from files in blocks of a byte a texel, and samples them as they are.
    bool blocks_ = false;
    std::vector<Rect> changes_;
    /// The triangles of each batch that reach into each part of the frame.
    ChosenTriangles chosen_;
    /// What the frame draws, and the indices it draws them by.
    std::vector<Run> runs_;
    std::vector<int> chosenInRuns_;
    std::vector<Held> held_;
    /// The parts of the frame drawn since the window last showed it, and how to show only those, where the driver can.
    std::vector<SDL_Rect> unshown_;
    SubPresenter presentPart_;
    /// Go before the driver does.
    std::vector<std::unique_ptr<PageArrival>> arrivals_;
    /// What was read before there was a renderer, and is not taken yet.
    std::vector<std::unique_ptr<PageArrival>> ahead_;
};

} // namespace engine
