#include "engine/render/Renderer.h"

#include "base/Numbers.h"
#include "engine/render/ChangedParts.h"
#include "engine/render/DriverBuffer.h"
#include "engine/render/DriverContext.h"
#include "engine/render/DriverPage.h"
#include "engine/render/DriverProgram.h"
#include "engine/render/LibraryPages.h"
#include "engine/render/PageArrival.h"
#include "engine/render/PageLevels.h"
#include "engine/render/PagePiece.h"
#include "engine/render/PictureFile.h"
#include "engine/render/SubPresenter.h"

#include <SDL.h>
#include <array>
#include <bit>
#include <dlfcn.h>
#include <functional>
#include <limits>
#include <link.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// A picture from a file is decoded at a whole number of thirty-seconds of its size, and read again larger once it is
/// drawn more than a fifth larger than it was decoded for. At eighths, the world's page of a town drawn at half a pixel
/// a texel was decoded at five eighths: a fifth more than it shows, and 9 MiB more with its smaller copies.
constexpr float ScaleSteps = 32;

/// Maps pixels of a frame of that size, y up from its bottom left, to the driver's coordinates.
std::array<float, 9> PixelProjection(int width, int height) {
    const float x = 2.0f / static_cast<float>(width), y = 2.0f / static_cast<float>(height);
    return {x, 0, 0, 0, y, 0, -1, -1, 1};
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps every library loaded so far in memory to the end: the driver's leak, and a leak of a library that is gone
/// can be told from no other.
int KeepLoaded(dl_phdr_info* library, std::size_t /*size*/, void* /*data*/) {
    if (library->dlpi_name && *library->dlpi_name)
        dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
#endif

/// The software driver's compiler, which it loads with itself: most of what the loader brings in of it is never run.
constexpr std::string_view DriverCompiler = "libLLVM";

/// What a part of the frame drawn on its own costs this thread beyond its triangles, in triangles: in the biggest
/// town, 13 parts that held 96% of its 8,800 triangles took 4.6 ms, and the whole frame in one pass 3.0.
constexpr std::size_t PartCost = 400;

/// What a draw costs the driver's memory for the frame, in triangles: some 60 KiB, against some 215 bytes a triangle.
/// A frame of the biggest town drawn in 17 parts, 151 draws of 6,354 triangles, had the driver hold 10.5 MiB for it,
/// where the whole frame takes 4.5: a frame drawn in parts is drawn whole where its draws and triangles would take the
/// driver more than some 5 MiB.
constexpr std::size_t DrawCost = 280;
constexpr std::size_t MostPartsCost = 24'000;

} // namespace

Renderer::Renderer(SDL_Window* window) : window_(window) {
    SDL_GLContext made = SDL_GL_CreateContext(window);
    if (!made)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    context_.reset(new DriverContext{window, made});
    context_->MakeCurrent();
    calls = Gl::Load();
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(KeepLoaded, nullptr);
#endif
    blocks_ = SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc");
    presentPart_ = FindSubPresenter(window);
    SDL_GL_SetSwapInterval(0);

    program_ = LinkProgram();
    calls.UseProgram(program_);
    calls.Uniform1i(calls.GetUniformLocation(program_, "Page"), 0);
    projectionAt_ = calls.GetUniformLocation(program_, "Projection");
    calls.GenBuffers(1, &chosenIndices_);
    calls.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    calls.ActiveTexture(GL_TEXTURE0);
    // Plain colour is drawn from a white texel.
    white_ = Make({1, 1}, {});
    const std::uint8_t white[] = {255, 255, 255, 255};
    PutTexels(*white_, {0, 0, 1, 1}, white);
    // The driver is started: of its compiler, only what compiles its programs is touched from here on.
    GiveBackLibraryPages(DriverCompiler);
}

Renderer::Ahead::Ahead(const std::shared_ptr<Texture>& page) {
    if (!page || page->file_.empty())
        return;
    reading_ = std::make_unique<PageArrival>();
    PageArrival& arrival = *reading_;
    arrival.Page = page;
    arrival.Scale = WantedScale(*page);
    arrival.Size = SizeAt(*page, arrival.Scale);
    // Nothing takes its strips before there is a renderer, and the page is drawn soon after.
    arrival.Most = std::numeric_limits<std::size_t>::max();
    // As a driver that keeps pages in blocks would keep it; one that cannot has it read afresh.
    arrival.StartReader(page->fileWidth_, page->fileHeight_, InFile(*page), page->file_, KeepingOf(*page, true));
}

Renderer::Ahead::Ahead(Ahead&&) noexcept = default;
Renderer::Ahead& Renderer::Ahead::operator=(Ahead&&) noexcept = default;
Renderer::Ahead::~Ahead() = default;

Renderer::~Renderer() {
    context_->MakeCurrent();
    arrivals_.clear();
    ahead_.clear();
    white_.reset();
    calls.DeleteFramebuffers(1, &frameBuffer_);
    calls.DeleteTextures(1, &frameTexture_);
    calls.DeleteBuffers(1, &chosenIndices_);
    for (Held& held : held_) {
        calls.DeleteVertexArrays(1, &held.VertexArray);
        calls.DeleteBuffers(1, &held.Vertices);
        calls.DeleteBuffers(1, &held.Indices);
    }
    calls.DeleteProgram(program_);
}

void Renderer::Prepare(const std::shared_ptr<Texture>& page) {
    context_->MakeCurrent();
    if (page && !page->file_.empty() && !HasMade(*page))
        StartReading(page, false);
}

void Renderer::TakeAhead(std::vector<Ahead> read) {
    for (Ahead& ahead : read) {
        if (ahead.reading_)
            ahead_.push_back(std::move(ahead.reading_));
    }
}

bool Renderer::TakeAheadOf(const std::shared_ptr<Texture>& page) {
    const auto found = std::ranges::find_if(ahead_, [&](const auto& read) { return read->Page == page; });
    if (found == ahead_.end())
        return false;
    std::unique_ptr<PageArrival> read = std::move(*found);
    ahead_.erase(found);
    const SDL_Point size = SizeAt(*page, WantedScale(*page));
    if (read->Size.x != size.x || read->Size.y != size.y || read->Keeping != KeepingOf(*page))
        return false;
    read->Target = Create(*page);
    page->arrived_ = false;
    arrivals_.push_back(std::move(read));
    return true;
}

void Renderer::StartReading(const std::shared_ptr<Texture>& page, bool replacing) {
    if (!replacing && TakeAheadOf(page))
        return;
    const float scale = WantedScale(*page);
    auto& arrival = *arrivals_.emplace_back(std::make_unique<PageArrival>());
    if (replacing) {
        arrival.Replacement = Make(SizeAt(*page, scale), KeepingOf(*page));
        arrival.Target = arrival.Replacement.get();
    } else {
        arrival.Target = Create(*page);
        page->arrived_ = false;
    }
    arrival.Page = page;
    arrival.Size = SizeAt(*page, scale);
    arrival.Scale = scale;
    arrival.StartReader(page->fileWidth_, page->fileHeight_, InFile(*page), page->file_, KeepingOf(*page));
}

bool Renderer::Arriving(const Texture& page) const {
    return std::ranges::any_of(arrivals_, [&](const auto& arrival) { return arrival->Page.get() == &page; });
}

void Renderer::TakeArrivals(const DrawList& list) {
    for (auto next = arrivals_.begin(); next != arrivals_.end();) {
        PageArrival& arrival = **next;
        // A page drawn before it is all in is finished now; a larger copy on its way waits while the smaller is drawn.
        const bool drawn =
            !arrival.Replacement && std::ranges::any_of(list.Batches(), [&](const DrawList::Batch& batch) {
                return batch.Page == arrival.Page;
            });
        bool done = false;
        for (int taken = 0; drawn || taken < StripsAFrame; ++taken) {
            std::unique_lock lock(arrival.Lock);
            if (drawn)
                arrival.Changed.wait(lock, [&arrival] { return arrival.Done || !arrival.Strips.empty(); });
            if (arrival.Strips.empty()) {
                done = arrival.Done;
                break;
            }
            PagePiece piece = std::move(arrival.Strips.front());
            arrival.Strips.pop_front();
            lock.unlock();
            arrival.Changed.notify_all();
            Put(*arrival.Target, piece);
            lock.lock();
            arrival.Spare.push_back(std::move(piece.Bytes));
        }
        if (!done) {
            ++next;
            continue;
        }
        // A picture that cannot be read in strips is decoded whole, which reports it if it cannot be read at all.
        const Texture& page = *arrival.Page;
        if (!arrival.Whole)
            Fill(*arrival.Target, {page.fileWidth_, page.fileHeight_}, InFile(page), DecodePicture(page.file_),
                 page.file_);
        if (arrival.Page->Mipmaps)
            DrawSmallFromCopies(*arrival.Target);
        if (arrival.Replacement) {
            Adopt(*arrival.Page, std::move(arrival.Replacement), arrival.Scale);
            invalid_ = true;
        }
        arrival.Page->arrived_ = true;
        next = arrivals_.erase(next);
    }
}

Vec2 Renderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

void Renderer::SetVerticalSync(bool on) {
    if (std::exchange(verticalSync_, on) == on)
        return;
    context_->MakeCurrent();
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Renderer::Draw(const DrawList& list, bool stays) {
    context_->MakeCurrent();
    const Vec2 size = OutputSize();
    // Where the driver can show a part of the window, the window keeps the frame itself: drawing it elsewhere and
    // copying it there had cost a pass of the driver's threads over every part, and a wait for them in the middle of
    // the frame.
    unpresented_ |= Render(list, ToInt(size.x), ToInt(size.y), stays, static_cast<bool>(presentPart_));
}

void Renderer::Present() {
    if (!std::exchange(unpresented_, false))
        return;
    context_->MakeCurrent();
    if (inWindow_) {
        // The window's back buffer is the frame: its parts drawn since it was last shown go to the window, and the
        // back buffer keeps what it holds, since it is never swapped.
        calls.Flush();
        for (const SDL_Rect& area : unshown_)
            presentPart_(area);
        unshown_.clear();
        return;
    }
    // The frame is y up from the bottom left, as the window is: it is copied texel for texel.
    calls.Disable(GL_SCISSOR_TEST);
    calls.BindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    calls.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool whole = unshown_.size() == 1 && unshown_[0].w == frameWidth_ && unshown_[0].h == frameHeight_;
    if (!presentPart_ || whole) {
        calls.BlitFramebuffer(0, 0, frameWidth_, frameHeight_, 0, 0, frameWidth_, frameHeight_, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        SDL_GL_SwapWindow(window_);
        unshown_.clear();
        return;
    }
    // Only what changed goes to the window; the window keeps the rest of what it shows. The back buffer is filled
    // where it is copied and nowhere else, which is all that copying asks of it.
    for (const SDL_Rect& area : unshown_)
        calls.BlitFramebuffer(area.x, area.y, area.x + area.w, area.y + area.h, area.x, area.y, area.x + area.w,
                              area.y + area.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The driver takes its calls in on a thread of its own, and the copy to the window is made outside them: it waits
    // until all is drawn, as the copy itself would.
    calls.Finish();
    for (const SDL_Rect& area : unshown_)
        presentPart_(area);
    unshown_.clear();
}

void Renderer::MakeFrame(int width, int height, bool inWindow) {
    calls.DeleteFramebuffers(1, &frameBuffer_);
    calls.DeleteTextures(1, &frameTexture_);
    frameBuffer_ = frameTexture_ = 0;
    frameWidth_ = width;
    frameHeight_ = height;
    inWindow_ = inWindow;
    frameMade_ = true;
    invalid_ = true;
    if (inWindow)
        return;
    calls.GenTextures(1, &frameTexture_);
    calls.BindTexture(GL_TEXTURE_2D, frameTexture_);
    calls.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    calls.GenFramebuffers(1, &frameBuffer_);
    calls.BindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    calls.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    if (calls.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("cannot make room for a frame");
}

bool Renderer::Render(const DrawList& list, int width, int height, bool stays, bool inWindow) {
    if (!frameMade_ || frameWidth_ != width || frameHeight_ != height || inWindow_ != inWindow)
        MakeFrame(width, height, inWindow);
    // The pages that the list draws for the first time are read on threads of their own, and finished with those
    // already on their way: the driver is handed each strip as the next is decoded.
    UploadNewPages(list);
    TakeArrivals(list);
    // A page written to may show differently where nothing moved: where its triangles read what was written, as
    // when a text is typed a letter at a time and its glyphs are painted into a page of glyphs.
    std::vector<std::pair<const Texture*, std::vector<Rect>>> writtenPages;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.Page)
            continue;
        std::vector<Rect> written;
        Upload(*batch.Page, written);
        if (!written.empty())
            writtenPages.emplace_back(batch.Page.get(), std::move(written));
    }

    const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    std::vector<Rect>& changes = changes_;
    // Where more changed than the frame has tiles, as when the camera moves, comparing further would cost more than
    // drawing the frame whole.
    const auto tiles = static_cast<std::size_t>((width + SmallestTile - 1) / SmallestTile) *
                       static_cast<std::size_t>((height + SmallestTile - 1) / SmallestTile);
    FindChanges(kept_ ? kept_->Batches() : std::span<const DrawList::Batch>(shown_), list.Batches(), changes, tiles,
                whole);
    for (const auto& [page, written] : writtenPages)
        FindReaders(list.Batches(), *page, written, changes);
    if (std::exchange(invalid_, false) || !(list.Background == shownBackground_) || changes.size() >= tiles)
        changes.assign(1, whole);
    // A list that stays is compared with the next frame as it is; any other is copied for it.
    if (stays || &list == kept_) {
        kept_ = &list;
        shown_.clear();
    } else {
        kept_ = nullptr;
        shown_.assign(list.Batches().begin(), list.Batches().end());
    }
    shownBackground_ = list.Background;
    if (changes.empty())
        return false;
    // Each part costs the driver a pass over the triangles in it, so scattered changes are taken in coarser tiles
    // where they are too many to be drawn again each in a part of its own. Parts not made of tiles have a tile of 0.
    std::vector<SDL_Rect> areas = JoinedAreas(changes, width, height);
    int tile = areas.empty() ? SmallestTile : 0;
    for (; tile > 0; tile *= 2) {
        Damage damage(width, height, tile);
        for (const Rect& change : changes)
            damage.Mark(change);
        areas = damage.Areas();
        if (areas.size() <= MostAreas)
            break;
    }
    // When the frame is drawn again in parts, the driver is handed only the triangles of each part, since it takes
    // each triangle that it is handed through its vertex stage on this thread, once for each part: where the parts
    // cover most of the frame and that comes to more than one pass over the whole, the frame is drawn whole.
    bool someTriangles = areas.size() > 1;
    if (someTriangles) {
        const std::size_t chosen = chosen_.Choose(list, areas, tile, width, height);
        long long pixels = 0;
        for (const SDL_Rect& area : areas)
            pixels += static_cast<long long>(area.w) * area.h;
        std::size_t draws = 0;
        for (std::size_t part = 0; part < areas.size(); ++part) {
            for (std::size_t i = 0; i < list.Batches().size(); ++i)
                draws += chosen_.Of(part, i).empty() ? 0 : 1;
        }
        const std::size_t triangles = TriangleCount(list);
        if ((2 * pixels > static_cast<long long>(width) * height && chosen + areas.size() * PartCost > triangles) ||
            chosen + draws * DrawCost > MostPartsCost) {
            areas.assign(1, SDL_Rect{0, 0, width, height});
            someTriangles = false;
        }
    }

    calls.BindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    calls.Viewport(0, 0, width, height);
    calls.Enable(GL_SCISSOR_TEST);
    calls.Disable(GL_BLEND);
    const Vertex background = Vertex::At({}, list.Background);
    calls.ClearColor(background.R / 255.0f, background.G / 255.0f, background.B / 255.0f, 1);
    // The parts do not overlap: each is cleared, and then all are drawn.
    runs_.clear();
    chosenInRuns_.clear();
    for (const SDL_Rect& area : areas) {
        calls.Scissor(area.x, area.y, area.w, area.h);
        calls.Clear(GL_COLOR_BUFFER_BIT);
        const std::size_t part = &area - areas.data();
        for (std::size_t i = 0; i < list.Batches().size(); ++i) {
            const DrawList::Batch& batch = list.Batches()[i];
            const Rect within = BatchArea(batch, area);
            if (!within.IsEmpty() && batch.Bounds.Overlaps(within))
                Rasterise(i, batch, within, someTriangles ? &chosen_.Of(part, i) : nullptr);
        }
    }
    DrawRuns(list, width, height);
    if (areas.size() == 1 && areas[0].w == width && areas[0].h == height)
        unshown_.assign(1, areas[0]);
    else if (unshown_.empty() || unshown_[0].w != width || unshown_[0].h != height)
        unshown_.insert(unshown_.end(), areas.begin(), areas.end());
    // Frames drawn and not shown, as pictures taken of them are, would pile up parts.
    if (unshown_.size() > 2 * MostAreas)
        unshown_.assign(1, SDL_Rect{0, 0, width, height});
    return true;
}

void Renderer::Rasterise(std::size_t index, const DrawList::Batch& batch, const Rect& within,
                         const std::vector<int>* chosen) {
    const std::size_t count = chosen ? chosen->size() : batch.Indices.size();
    if (count == 0)
        return;
    const DriverPage* page =
        batch.Page && HasMade(*batch.Page) ? static_cast<const DriverPage*>(batch.Page->uploaded_.get()) : white_.get();
    // The corner and the size are rounded apart, as clips have always been.
    runs_.push_back({index,
                     page,
                     {RoundToInt(within.X), RoundToInt(within.Y), RoundToInt(within.Width), RoundToInt(within.Height)},
                     chosen != nullptr,
                     chosen ? chosenInRuns_.size() : 0,
                     count});
    if (chosen)
        chosenInRuns_.insert(chosenInRuns_.end(), chosen->begin(), chosen->end());
}

std::size_t Renderer::Hold(std::size_t index, const DrawList::Batch& batch) {
    if (held_.size() <= index)
        held_.resize(index + 1);
    Held& held = held_[index];
    if (!held.VertexArray) {
        calls.GenVertexArrays(1, &held.VertexArray);
        calls.GenBuffers(1, &held.Vertices);
        calls.GenBuffers(1, &held.Indices);
        calls.BindVertexArray(held.VertexArray);
        calls.BindBuffer(GL_ARRAY_BUFFER, held.Vertices);
        calls.EnableVertexAttribArray(0);
        calls.EnableVertexAttribArray(1);
        calls.EnableVertexAttribArray(2);
        calls.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, X)));
        calls.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, R)));
        calls.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, U)));
    }
    return HandOverChanges<Vertex>(held.Vertices, held.VertexRoom, held.GivenVertices, batch.Vertices) +
           HandOverChanges<int>(held.Indices, held.IndexRoom, held.GivenIndices, batch.Indices);
}

void Renderer::DrawRuns(const DrawList& list, int width, int height) {
    if (runs_.empty())
        return;
    std::size_t lastHeld = SIZE_MAX;
    for (const Run& run : runs_) {
        if (run.Batch != lastHeld)
            Hold(lastHeld = run.Batch, list.Batches()[run.Batch]);
    }
    // The triangles chosen for each part are indices of their own, in a buffer given anew each frame, so that the
    // driver need not wait for the last frame's drawing from it.
    if (!chosenInRuns_.empty()) {
        calls.BindBuffer(GL_COPY_WRITE_BUFFER, chosenIndices_);
        calls.BufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(chosenInRuns_.size() * sizeof(int)),
                         chosenInRuns_.data(), GL_STREAM_DRAW);
    }
    const std::array<float, 9> toFrame = PixelProjection(width, height);
    calls.Enable(GL_BLEND);
    for (const Run& run : runs_) {
        const DrawList::Batch& batch = list.Batches()[run.Batch];
        const Affine& p = batch.Projection;
        // The batch's units to pixels, then pixels to the driver's coordinates.
        const std::array<float, 9> projection{toFrame[0] * p.A,
                                              toFrame[4] * p.B,
                                              0,
                                              toFrame[0] * p.C,
                                              toFrame[4] * p.D,
                                              0,
                                              toFrame[0] * p.X + toFrame[6],
                                              toFrame[4] * p.Y + toFrame[7],
                                              1};
        calls.UniformMatrix3fv(projectionAt_, 1, GL_FALSE, projection.data());
        calls.Scissor(run.Scissor[0], run.Scissor[1], run.Scissor[2], run.Scissor[3]);
        calls.BindTexture(GL_TEXTURE_2D, run.Page->Name);
        calls.BindVertexArray(held_[run.Batch].VertexArray);
        calls.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, run.Chosen ? chosenIndices_ : held_[run.Batch].Indices);
        calls.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.Count), GL_UNSIGNED_INT,
                           BufferOffset(run.First * sizeof(int)));
    }
}

void Renderer::UploadNewPages(const DrawList& list) {
    std::vector<Texture*> blanks;
    std::vector<std::shared_ptr<Texture>> files;
    for (const DrawList::Batch& batch : list.Batches()) {
        Texture* page = batch.Page.get();
        if (page && !HasMade(*page)) {
            if (page->file_.empty() && std::ranges::find(blanks, page) == blanks.end())
                blanks.push_back(page);
            else if (!page->file_.empty() && std::ranges::find(files, batch.Page) == files.end())
                files.push_back(batch.Page);
        }
        // Drawn larger than it was decoded for, as when the camera comes closer: read again, larger, meanwhile. A
        // picture drawn beyond its own size gains no more than its whole size: within a fifth of that, it stays.
        else if (page && !page->file_.empty() && page->decodedScale_ < 1 &&
                 std::min(page->drawnScale_, 1.0f) > page->decodedScale_ * ScaleHeadroom && !Arriving(*page))
            StartReading(batch.Page, true);
        // Close copies of its pictures are read while the page itself goes on being drawn, and drawn once they are in.
        if (page) {
            for (const auto& copy : page->closeCopies_) {
                if (!HasMade(*copy) && std::ranges::find(files, copy) == files.end())
                    files.push_back(copy);
            }
        }
    }
    for (Texture* page : blanks) {
        // One kept in blocks is written whole at once.
        if (const DriverPage& made = *Create(*page); !made.Keeping.Blocks)
            Clear(made);
    }
    for (const auto& page : files)
        StartReading(page, false);
}

bool Renderer::HasMade(const Texture& texture) const {
    // A renderer that is gone leaves a weak pointer that no longer shares anything with a live one.
    const auto& maker = texture.uploader_;
    return texture.uploaded_ && !maker.owner_before(context_) && !context_.owner_before(maker);
}

float Renderer::WantedScale(const Texture& texture) {
    if (texture.file_.empty() || texture.drawnScale_ <= 0)
        return 1;
    return std::clamp(std::ceil(texture.drawnScale_ * ScaleSteps) / ScaleSteps, 1.0f / ScaleSteps, 1.0f);
}

SDL_Rect Renderer::InFile(const Texture& texture) {
    return {texture.fileX_, texture.fileY_, texture.Width(), texture.Height()};
}

SDL_Point Renderer::SizeAt(const Texture& texture, float scale) {
    return {std::max(1, static_cast<int>(std::ceil(static_cast<float>(texture.Width()) * scale))),
            std::max(1, static_cast<int>(std::ceil(static_cast<float>(texture.Height()) * scale)))};
}

std::unique_ptr<DriverPage> Renderer::Make(SDL_Point size, PageKeeping keeping) {
    auto page = std::make_unique<DriverPage>();
    page->Size = size;
    page->Keeping = keeping;
    page->Owner = context_;
    calls.GenTextures(1, &page->Name);
    calls.BindTexture(GL_TEXTURE_2D, page->Name);
    // Room for the smaller copies from the start: made later, they would take a copy of the whole page with them.
    const GLsizei levels = keeping.SmallerCopies ? LevelCount(size) : 1;
    const GLenum format = keeping.Blocks ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : keeping.OpacityOnly ? GL_R8 : GL_RGBA8;
    calls.TexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    if (keeping.OpacityOnly) {
        // A texture of opacities alone is sampled as white at its opacity.
        calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

PageKeeping Renderer::KeepingOf(const Texture& texture) const {
    return KeepingOf(texture, blocks_);
}

PageKeeping Renderer::KeepingOf(const Texture& texture, bool blocks) {
    // The driver samples a block at some twice the cost of four bytes a texel: a page drawn over most of every frame
    // keeps four bytes a texel.
    const bool file = !texture.file_.empty();
    const auto& patches = texture.patches_;
    const bool whole = texture.Unchanging && patches.size() == 1 && patches[0].X == 0 && patches[0].Y == 0 &&
                       patches[0].Pixels.Width == texture.Width() && patches[0].Pixels.Height == texture.Height();
    return {blocks && (file || whole) && !texture.Wide, texture.OpacityOnly && !file, texture.Mipmaps};
}

DriverPage* Renderer::Create(Texture& texture) {
    const float scale = WantedScale(texture);
    std::unique_ptr<DriverPage> made = Make(SizeAt(texture, scale), KeepingOf(texture));
    DriverPage* page = made.get();
    Adopt(texture, std::move(made), scale);
    return page;
}

void Renderer::Adopt(Texture& texture, std::unique_ptr<DriverPage> made, float scale) {
    texture.uploaded_ = std::shared_ptr<DriverPage>(std::move(made));
    texture.uploader_ = context_;
    texture.decodedScale_ = scale;
}

void Renderer::Upload(Texture& texture, std::vector<Rect>& written) {
    if (!HasMade(texture) || texture.patches_.empty())
        return;
    const auto& uploaded = *static_cast<const DriverPage*>(texture.uploaded_.get());
    std::vector<std::uint8_t> opacity;
    for (const auto& [x, y, bitmap] : texture.patches_) {
        const SDL_Rect place{x, y, bitmap.Width, bitmap.Height};
        if (uploaded.Keeping.Blocks) {
            if (x != 0 || y != 0 || place.w != uploaded.Size.x || place.h != uploaded.Size.y)
                throw std::logic_error("a picture kept in blocks is written whole, once");
            PutInto(uploaded)(0, place.h, bitmap.Pixels.data());
        } else if (uploaded.Keeping.OpacityOnly) {
            opacity.resize(bitmap.Pixels.size() / 4);
            for (std::size_t i = 0; i < opacity.size(); ++i)
                opacity[i] = bitmap.Pixels[4 * i + 3];
            PutTexels(uploaded, place, opacity.data());
        } else {
            PutTexels(uploaded, place, bitmap.Pixels.data());
        }
        written.push_back(Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.Width),
                               static_cast<float>(bitmap.Height)});
    }
    // The driver has its own copy now.
    std::vector<Texture::Patch>().swap(texture.patches_);
}

Bitmap Renderer::Snapshot(const DrawList& list, int width, int height) {
    context_->MakeCurrent();
    Render(list, width, height);
    Bitmap bitmap = Bitmap::Blank(width, height);
    calls.BindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    calls.PixelStorei(GL_PACK_ALIGNMENT, 4);
    calls.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    if (const GLenum error = calls.GetError(); error != GL_NO_ERROR)
        throw std::runtime_error("cannot take a picture: the graphics driver's error " + std::to_string(error));
    // The frame is y up.
    const auto row = static_cast<std::ptrdiff_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap.Pixels.begin() + top * row, bitmap.Pixels.begin() + (top + 1) * row,
                         bitmap.Pixels.begin() + bottom * row);
    for (std::size_t alpha = 3; alpha < bitmap.Pixels.size(); alpha += 4)
        bitmap.Pixels[alpha] = 255;
    return bitmap;
}

void Renderer::Finish() {
    context_->MakeCurrent();
    calls.Finish();
}

} // namespace engine
