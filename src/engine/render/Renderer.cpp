#include "engine/render/Renderer.h"

#include "base/Faults.h"
#include "base/Numbers.h"
#include "engine/render/PagePiece.h"
#include "engine/render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>
#include <bit>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <png.h>
#include <stdexcept>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr auto PixelFormat = SDL_PIXELFORMAT_RGBA32;
/// A new texture is cleared or read this many rows at a time, so that no page-sized buffer of pixels is made.
constexpr int ClearedRows = 64;
/// A page read ahead is handed to the driver this many strips a frame, and its reader stays at most this far ahead.
constexpr int StripsAFrame = 4;
constexpr std::size_t StripsAhead = 8;
/// A picture from a file is decoded at a whole number of eighths of its size, and read again larger once it is drawn
/// more than a fifth larger than it was decoded for.
constexpr float ScaleSteps = 8;
constexpr float ScaleHeadroom = 1.2f;

SurfacePtr Decode(const std::filesystem::path& file) {
    SurfacePtr pixels(IMG_Load(file.c_str()));
    if (pixels && pixels->format->format != PixelFormat)
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), PixelFormat, 0));
    return pixels;
}

[[noreturn]] void StopReading(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Rows (y from the top, their count, their pixels) read from a picture; false to stop reading.
using StripSink = std::function<bool(int y, int rows, const std::uint8_t* pixels)>;

/// Takes a picture's rows one by one, top first, and hands on strips of rows of the same picture at a size no larger,
/// each pixel the average of what it covers. Colours are weighed by their opacity, so that the clear parts of a picture
/// do not darken its edges.
class Shrinker {
public:
    Shrinker(int width, int height, int toWidth, int toHeight, StripSink sink)
        : width_(width), toWidth_(toWidth), toHeight_(toHeight), across_(static_cast<double>(toWidth) / width),
          down_(static_cast<double>(toHeight) / height), sink_(std::move(sink)),
          strip_(std::size_t{4} * toWidth * ClearedRows) {
        if (toWidth == width && toHeight == height)
            return;
        row_.resize(toWidth);
        here_.resize(row_.size());
        next_.resize(row_.size());
        for (int x = 0; x < width; ++x) {
            const int column = std::min(toWidth - 1, static_cast<int>(x * across_));
            const double share = std::min(1.0, (column + 1) / across_ - x);
            columns_.push_back({column, static_cast<float>(share)});
        }
    }

    /// The next row, `4 * width` bytes. False once the sink has stopped taking rows.
    bool Take(const std::uint8_t* pixels) {
        if (columns_.empty())
            return Hand(pixels);
        std::ranges::fill(row_, Sum{});
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t* pixel = pixels + std::size_t{4} * x;
            // A clear pixel adds nothing, and much of a page is clear.
            if (pixel[3] == 0)
                continue;
            const float alpha = pixel[3];
            const Sum premultiplied =
                Sum{static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2]), 1.0f} *
                alpha;
            const auto [column, share] = columns_[x];
            row_[column] += share * premultiplied;
            if (share < 1 && column + 1 < toWidth_)
                row_[column + 1] += (1 - share) * premultiplied;
        }
        const int y = taken_++;
        const int target = std::min(toHeight_ - 1, static_cast<int>(y * down_));
        const double share = std::min(1.0, (target + 1) / down_ - y);
        if (share == 1) {
            for (std::size_t i = 0; i < row_.size(); ++i)
                here_[i] += row_[i];
        } else {
            const auto inHere = static_cast<float>(share), inNext = static_cast<float>(1 - share);
            for (std::size_t i = 0; i < row_.size(); ++i) {
                here_[i] += inHere * row_[i];
                next_[i] += inNext * row_[i];
            }
        }
        // The target row is whole once the next row starts below it.
        if (taken_ < (target + 1) / down_ - 1e-9)
            return true;
        return Emit();
    }

private:
    /// A pixel's four channels, summed at once.
    using Sum = float __attribute__((vector_size(16)));
    using Whole = std::int32_t __attribute__((vector_size(16)));

    /// Turns the target row gathered so far into pixels, and starts the next.
    bool Emit() {
        std::vector<std::uint8_t>& pixels = emitted_;
        pixels.resize(std::size_t{4} * here_.size());
        const auto area = static_cast<float>(1 / (across_ * down_));
        for (std::size_t i = 0; i < here_.size(); ++i) {
            const float alpha = here_[i][3];
            // The colours are divided by their weight again, the opacity by the area of the target pixel.
            Sum channels = here_[i] / Sum{alpha, alpha, alpha, area} + 0.5f;
            channels = channels < 255.0f ? channels : 255.0f;
            if (!(alpha > 0))
                channels = Sum{0, 0, 0, channels[3]};
            const auto bytes = __builtin_convertvector(channels, Whole);
            for (int channel = 0; channel < 4; ++channel)
                pixels[4 * i + channel] = static_cast<std::uint8_t>(bytes[channel]);
        }
        std::swap(here_, next_);
        std::ranges::fill(next_, Sum{});
        return Hand(pixels.data());
    }

    /// Gathers a row of the picture at its new size, and hands on each full strip and the last.
    bool Hand(const std::uint8_t* pixels) {
        const std::size_t row = std::size_t{4} * toWidth_;
        std::copy_n(pixels, row, strip_.begin() + static_cast<std::ptrdiff_t>(row * inStrip_));
        ++inStrip_;
        ++handed_;
        if (inStrip_ < ClearedRows && handed_ < toHeight_)
            return true;
        const int rows = std::exchange(inStrip_, 0);
        return sink_(handed_ - rows, rows, strip_.data());
    }

    struct Share {
        int Column;
        float Left;
    };

    int width_, toWidth_, toHeight_;
    double across_, down_;
    StripSink sink_;
    std::vector<std::uint8_t> strip_;
    int inStrip_ = 0, handed_ = 0, taken_ = 0;
    /// For each column of the picture, the target column it falls in and its share of it, the rest of it falling in
    /// the one after.
    std::vector<Share> columns_;
    std::vector<Sum> row_, here_, next_;
    std::vector<std::uint8_t> emitted_;
};

/// Reads a PNG file of that size a strip of rows at a time, so that no more than a strip of its pixels is ever in
/// memory beside what takes them, and hands on its rows at the size asked for. False when it is not a PNG of that size
/// that can be read row by row, or when the sink stopped it.
bool ReadInStrips(int width, int height, SDL_Point size, const std::filesystem::path& file, const StripSink& sink) {
    const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    png_structp png = in ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> pixels;
    std::optional<Shrinker> shrinker;
    volatile bool whole = false;
    // Nothing below owns memory that a jump out of the reader would skip, but for the two above, which live outside it.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, in.get());
        png_read_info(png, info);
        const bool readable = png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                              std::cmp_equal(png_get_image_width(png, info), width) &&
                              std::cmp_equal(png_get_image_height(png, info), height);
        if (readable) {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
        }
        const std::size_t row = std::size_t{4} * width;
        if (readable && png_get_rowbytes(png, info) == row) {
            pixels.resize(row);
            shrinker.emplace(width, height, size.x, size.y, sink);
            bool going = true;
            for (int y = 0; y < height && going; ++y) {
                png_read_row(png, pixels.data(), nullptr);
                going = shrinker->Take(pixels.data());
            }
            whole = going;
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    return whole;
}

/// The calls of the graphics driver for pages that it is given room for by these rather than by the renderer.
struct DriverCalls {
    using Storage = void(APIENTRY*)(GLenum, GLsizei, GLenum, GLsizei, GLsizei);
    using SubImage = void(APIENTRY*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLsizei, const void*);
    using Write = void(APIENTRY*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);
    using Image = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    using SetStore = void(APIENTRY*)(GLenum, GLint);
    Storage Store = nullptr;
    SubImage WriteBlocks = nullptr;
    Write WriteTexels = nullptr;
    Image Specify = nullptr;
    SetStore Unpack = nullptr;

    static const DriverCalls& Get() {
        static const DriverCalls calls{reinterpret_cast<Storage>(SDL_GL_GetProcAddress("glTexStorage2D")),
                                       reinterpret_cast<SubImage>(SDL_GL_GetProcAddress("glCompressedTexSubImage2D")),
                                       reinterpret_cast<Write>(SDL_GL_GetProcAddress("glTexSubImage2D")),
                                       reinterpret_cast<Image>(SDL_GL_GetProcAddress("glTexImage2D")),
                                       reinterpret_cast<SetStore>(SDL_GL_GetProcAddress("glPixelStorei"))};
        return calls;
    }

    /// Whether the renderer is the graphics driver's, and it offers all of these extensions.
    static bool Offered(SDL_Renderer* renderer, std::initializer_list<const char*> extensions) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
            !std::ranges::all_of(extensions, SDL_GL_ExtensionSupported))
            return false;
        const DriverCalls& calls = Get();
        return calls.Store && calls.WriteBlocks && calls.WriteTexels && calls.Specify && calls.Unpack;
    }
};

/// Writes opacities, a byte a texel, into a texture that keeps only those.
void PutOpacity(SDL_Texture* target, const SDL_Rect& place, const std::uint8_t* opacity) {
    if (SDL_GL_BindTexture(target, nullptr, nullptr) != 0)
        return;
    const DriverCalls& calls = DriverCalls::Get();
    // The renderer leaves its own row length behind it.
    calls.Unpack(GL_UNPACK_ALIGNMENT, 1);
    calls.Unpack(GL_UNPACK_ROW_LENGTH, 0);
    calls.WriteTexels(GL_TEXTURE_2D, 0, place.x, place.y, place.w, place.h, GL_ALPHA, GL_UNSIGNED_BYTE, opacity);
    SDL_GL_UnbindTexture(target);
}

void Put(SDL_Texture* target, const PagePiece& piece, PageKeeping keeping) {
    const SDL_Rect place{0, piece.Y, piece.Width, piece.Rows};
    if (!piece.Blocks && !keeping.SmallerCopies) {
        SDL_UpdateTexture(target, &place, piece.Bytes.data(), piece.Width * 4);
        return;
    }
    // The driver's room is not the renderer's texture's, which is a texel large.
    if (SDL_GL_BindTexture(target, nullptr, nullptr) != 0)
        return;
    const DriverCalls& calls = DriverCalls::Get();
    if (piece.Blocks) {
        calls.WriteBlocks(GL_TEXTURE_2D, 0, 0, piece.Y, piece.Width, piece.Rows, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
                          static_cast<GLsizei>(piece.Bytes.size()), piece.Bytes.data());
    } else {
        calls.Unpack(GL_UNPACK_ALIGNMENT, 4);
        calls.Unpack(GL_UNPACK_ROW_LENGTH, 0);
        calls.WriteTexels(GL_TEXTURE_2D, 0, place.x, place.y, place.w, place.h, GL_RGBA, GL_UNSIGNED_BYTE,
                          piece.Bytes.data());
    }
    SDL_GL_UnbindTexture(target);
}

/// Hands the driver the rows of a page at the target's size as it keeps them.
StripSink PutInto(SDL_Texture* target, SDL_Point size, PageKeeping keeping) {
    return [target, size, keeping](int y, int rows, const std::uint8_t* pixels) {
        Put(target, PagePiece::Of(y, size.x, rows, pixels, keeping.Blocks), keeping);
        return true;
    };
}

bool FillInStrips(SDL_Texture* target, SDL_Point size, PageKeeping keeping, const Texture& texture,
                  const std::filesystem::path& file) {
    return ReadInStrips(texture.Width(), texture.Height(), size, file, PutInto(target, size, keeping));
}

/// Gives a texture of the graphics driver its smaller copies, and has it draw from them where it is drawn small. Other
/// renderers draw it as it is.
void MakeMipmaps(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
        return;
    using Generate = void(APIENTRY*)(GLenum);
    using SetParameter = void(APIENTRY*)(GLenum, GLenum, GLint);
    const auto generate = reinterpret_cast<Generate>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto setParameter = reinterpret_cast<SetParameter>(SDL_GL_GetProcAddress("glTexParameteri"));
    if (!generate || !setParameter || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    generate(GL_TEXTURE_2D);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    SDL_GL_UnbindTexture(texture);
}

/// Copies a rectangle of the window's back buffer to what the window shows (x and y from the bottom left), where the
/// driver can: a software driver then sends the display only what changed, rather than the whole window.
Renderer::SubPresenter FindSubPresenter(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info{};
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return {};
    using Extensions = const char* (*)(Display*, int);
    using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    Display* const display = system.info.x11.display;
    const char* const offered = extensions && copy ? extensions(display, DefaultScreen(display)) : nullptr;
    if (!offered || std::string_view(offered).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return {};
    return [copy, display, drawable = system.info.x11.window](const SDL_Rect& area) {
        copy(display, drawable, area.x, area.y, area.w, area.h);
    };
}

void ClearOpacity(SDL_Texture* target, int width, int height) {
    const std::vector<std::uint8_t> transparent(std::size_t{1} * width * ClearedRows);
    for (int y = 0; y < height; y += ClearedRows)
        PutOpacity(target, {0, y, width, std::min(ClearedRows, height - y)}, transparent.data());
}

void Clear(SDL_Texture* target, int width, int height) {
    const std::vector<std::uint8_t> transparent(std::size_t{4} * width * ClearedRows);
    for (int y = 0; y < height; y += ClearedRows) {
        const SDL_Rect rows{0, y, width, std::min(ClearedRows, height - y)};
        SDL_UpdateTexture(target, &rows, transparent.data(), width * 4);
    }
}

/// From a picture decoded whole, at the target's size.
void Fill(SDL_Texture* target, SDL_Point size, PageKeeping keeping, const Texture& texture, const SurfacePtr& pixels,
          const std::filesystem::path& file) {
    if (!pixels || pixels->w != texture.Width() || pixels->h != texture.Height())
        return Faults::Report(file.string(), "the picture cannot be read");
    Shrinker shrinker(pixels->w, pixels->h, size.x, size.y, PutInto(target, size, keeping));
    for (int y = 0; y < pixels->h; ++y)
        shrinker.Take(static_cast<const std::uint8_t*>(pixels->pixels) +
                      static_cast<std::ptrdiff_t>(y) * pixels->pitch);
}

constexpr int SmallestTile = 32;
constexpr std::size_t MostAreas = 24;
/// What a part of the frame drawn on its own costs this thread beyond its triangles, in triangles: in the biggest
/// town, 13 parts that held 96% of its 8,800 triangles took 4.6 ms, and the whole frame in one pass 3.0.
constexpr std::size_t PartCost = 400;

/// The frame in tiles, to tell which parts of it must be drawn again.
class Damage {
public:
    Damage(int width, int height, int tile)
        : width_(width), height_(height), tile_(tile), columns_((width + tile - 1) / tile),
          rows_((height + tile - 1) / tile), marked_(static_cast<std::size_t>(columns_) * rows_) {}

    /// With a pixel more on each side, for those that a corner between two touches.
    void Mark(const Rect& area) {
        const auto tile = static_cast<float>(tile_);
        const int left = std::max(0, ToInt(std::floor((area.X - 1) / tile)));
        const int right = std::min(columns_ - 1, ToInt(std::floor((area.Max().x + 1) / tile)));
        const int bottom = std::max(0, ToInt(std::floor((area.Y - 1) / tile)));
        const int top = std::min(rows_ - 1, ToInt(std::floor((area.Max().y + 1) / tile)));
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column)
                marked_[static_cast<std::size_t>(row) * columns_ + column] = true;
        }
    }

    /// The marked tiles as few rectangles of pixels: runs along each row, joined with the same run of the row before.
    /// Where much is marked, the whole frame, which is drawn in one pass.
    std::vector<SDL_Rect> Areas() const {
        if (5 * std::ranges::count(marked_, true) > 4 * std::ssize(marked_))
            return {{0, 0, width_, height_}};
        std::vector<SDL_Rect> areas;
        std::vector<std::size_t> above, here;
        for (int row = 0; row < rows_; ++row) {
            here.clear();
            for (int column = 0; column < columns_;) {
                if (!marked_[static_cast<std::size_t>(row) * columns_ + column]) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column < columns_ && marked_[static_cast<std::size_t>(row) * columns_ + column])
                    ++column;
                const SDL_Rect run{start * tile_, row * tile_, std::min(column * tile_, width_) - start * tile_,
                                   std::min((row + 1) * tile_, height_) - row * tile_};
                const auto same = std::ranges::find_if(
                    above, [&](std::size_t index) { return areas[index].x == run.x && areas[index].w == run.w; });
                if (same != above.end()) {
                    areas[*same].h += run.h;
                    here.push_back(*same);
                } else {
                    here.push_back(areas.size());
                    areas.push_back(run);
                }
            }
            std::swap(above, here);
        }
        return areas;
    }

private:
    int width_, height_, tile_, columns_, rows_;
    std::vector<bool> marked_;
};

/// Each triangle's bounds, a little wider, so that one that only touches a part is drawn with it.
void TriangleBounds(const DrawList::Batch& batch, std::vector<Rect>& bounds) {
    bounds.clear();
    const std::span<const int> indices = batch.Indices;
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const Vertex &a = batch.Vertices[indices[first]], &b = batch.Vertices[indices[first + 1]],
                     &c = batch.Vertices[indices[first + 2]];
        const Vec2 low(std::min({a.X, b.X, c.X}), std::min({a.Y, b.Y, c.Y}));
        const Vec2 high(std::max({a.X, b.X, c.X}), std::max({a.Y, b.Y, c.Y}));
        bounds.push_back(Rect::Between(low - 1.0f, high + 1.0f));
    }
}

/// The software renderer copies a textured upright rectangle whole only when its corners come top left, top right,
/// bottom right, bottom left in its own coordinates, y down; any other shape it fills triangle by triangle, and where a
/// triangle reaches past the edge of what it draws into, it reads outside the texture. So each rectangle drawn as two
/// triangles (a, b, c) and (a, c, d) is handed over in that order, whichever way its picture is turned.
void OrderRectangles(std::span<const Vertex> vertices, std::span<const int> indices, std::vector<int>& ordered) {
    ordered.assign(indices.begin(), indices.end());
    for (std::size_t first = 0; first + 6 <= ordered.size(); first += 6) {
        int* const group = ordered.data() + first;
        if (group[3] != group[0] || group[4] != group[2])
            continue;
        std::array corners{group[0], group[1], group[2], group[5]};
        const auto at = [&](int corner) { return Vec2(vertices[corner].X, vertices[corner].Y); };
        Vec2 low = at(corners[0]), high = low;
        for (const int corner : corners) {
            low = glm::min(low, at(corner));
            high = glm::max(high, at(corner));
        }
        const Vec2 wanted[] = {low, {high.x, low.y}, high, {low.x, high.y}};
        std::array<int, 4> sorted{};
        bool upright = true;
        for (std::size_t i = 0; i < 4 && upright; ++i) {
            const auto found = std::ranges::find_if(corners, [&](int corner) { return at(corner) == wanted[i]; });
            upright = found != corners.end() && low.x < high.x && low.y < high.y;
            sorted[i] = upright ? *found : 0;
        }
        if (upright) {
            const int quad[] = {sorted[0], sorted[1], sorted[2], sorted[0], sorted[2], sorted[3]};
            std::ranges::copy(quad, group);
        }
    }
}

} // namespace

Renderer::Renderer(SDL_Window* window, bool software) : frame_(nullptr, SDL_DestroyTexture) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Drawing needs no more than a texture times a colour, blended, which the driver offers without programs: SDL would
    // otherwise compile a dozen of its own at start-up, most for video formats never drawn, and the driver's compiler
    // would take some 8 MiB more on its way to the title.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    renderer_.reset(SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0), SDL_DestroyRenderer);
    if (!renderer_)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    wholePixels_ = info.flags & SDL_RENDERER_SOFTWARE;
    presentPart_ = FindSubPresenter(renderer_.get(), window);
    blocks_ = DriverCalls::Offered(renderer_.get(), {"GL_EXT_texture_compression_s3tc", "GL_ARB_texture_storage"});
    opacities_ = DriverCalls::Offered(renderer_.get(), {});
}

// The frame goes before the renderer that made it.
/// A page on its way to the driver: its strips as its reader decodes them.
struct Renderer::Arrival {
    std::shared_ptr<Texture> Page;
    SDL_Texture* Target = nullptr;
    SDL_Point Size{};
    float Scale = 1;
    /// Read again at a larger size, while the copy that it replaces goes on being drawn.
    bool Replacing = false;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<PagePiece> Strips;
    bool Done = false;
    bool Whole = false;
    bool Stop = false;
    std::thread Reader;

    ~Arrival() {
        {
            const std::scoped_lock lock(Lock);
            Stop = true;
        }
        Changed.notify_all();
        if (Reader.joinable())
            Reader.join();
        // A replacement that never arrived belongs to no page.
        if (Replacing && Target)
            SDL_DestroyTexture(Target);
    }
};

Renderer::~Renderer() {
    arrivals_.clear();
    frame_.reset();
}

void Renderer::Prepare(const std::shared_ptr<Texture>& page) {
    if (page && !page->file_.empty() && !HasMade(*page))
        StartReading(page, false);
}

void Renderer::StartReading(const std::shared_ptr<Texture>& page, bool replacing) {
    const float scale = WantedScale(*page);
    SDL_Texture* made = replacing ? Make(SizeAt(*page, scale), KeepingOf(*page)) : Create(*page);
    if (!made)
        return;
    auto& arrival = *arrivals_.emplace_back(std::make_unique<Arrival>());
    arrival.Page = page;
    arrival.Target = made;
    arrival.Size = SizeAt(*page, scale);
    arrival.Scale = scale;
    arrival.Replacing = replacing;
    // The reader packs what it reads, so that the driver is handed it as it keeps it.
    arrival.Reader = std::thread([&arrival, blocks = KeepingOf(*page).Blocks, width = page->Width(),
                                  height = page->Height(), file = page->file_] {
        const bool whole = ReadInStrips(
            width, height, arrival.Size, file, [&arrival, blocks](int y, int rows, const std::uint8_t* pixels) {
                PagePiece piece = PagePiece::Of(y, arrival.Size.x, rows, pixels, blocks);
                std::unique_lock lock(arrival.Lock);
                arrival.Changed.wait(lock, [&arrival] { return arrival.Stop || arrival.Strips.size() < StripsAhead; });
                if (arrival.Stop)
                    return false;
                arrival.Strips.push_back(std::move(piece));
                arrival.Changed.notify_all();
                return true;
            });
        const std::scoped_lock lock(arrival.Lock);
        arrival.Done = true;
        arrival.Whole = whole;
        arrival.Changed.notify_all();
    });
}

bool Renderer::Arriving(const Texture& page) const {
    return std::ranges::any_of(arrivals_, [&](const auto& arrival) { return arrival->Page.get() == &page; });
}

void Renderer::TakeArrivals(const DrawList& list) {
    for (auto next = arrivals_.begin(); next != arrivals_.end();) {
        Arrival& arrival = **next;
        // A page drawn before it is all in is finished now; a larger copy on its way waits while the smaller is drawn.
        const bool drawn = !arrival.Replacing && std::ranges::any_of(list.Batches(), [&](const DrawList::Batch& batch) {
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
            const PagePiece piece = std::move(arrival.Strips.front());
            arrival.Strips.pop_front();
            lock.unlock();
            arrival.Changed.notify_all();
            Put(arrival.Target, piece, KeepingOf(*arrival.Page));
        }
        if (!done) {
            ++next;
            continue;
        }
        // A picture that cannot be read in strips is decoded whole, which reports it if it cannot be read at all.
        const PageKeeping keeping = KeepingOf(*arrival.Page);
        if (!arrival.Whole)
            Fill(arrival.Target, arrival.Size, keeping, *arrival.Page, Decode(arrival.Page->file_),
                 arrival.Page->file_);
        if (arrival.Page->Mipmaps)
            MakeMipmaps(renderer_.get(), arrival.Target);
        if (arrival.Replacing) {
            Adopt(*arrival.Page, std::exchange(arrival.Target, nullptr), arrival.Scale);
            invalid_ = true;
        }
        next = arrivals_.erase(next);
    }
}

Vec2 Renderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

void Renderer::SetVerticalSync(bool on) {
    if (std::exchange(verticalSync_, on) != on)
        SDL_RenderSetVSync(renderer_.get(), on);
}

void Renderer::Draw(const DrawList& list, bool stays) {
    const Vec2 size = OutputSize();
    unpresented_ |= Render(list, ToInt(size.x), ToInt(size.y), stays);
}

void Renderer::Present() {
    if (!std::exchange(unpresented_, false))
        return;
    // The frame is drawn y up, as the scene is, and turned over once here rather than vertex by vertex.
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    const bool whole = unshown_.size() == 1 && unshown_[0].w == frameWidth_ && unshown_[0].h == frameHeight_;
    if (!presentPart_ || whole) {
        SDL_RenderCopyEx(renderer, frame_.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
        SDL_RenderPresent(renderer);
        unshown_.clear();
        return;
    }
    // Only what changed goes to the window; the window keeps the rest of what it shows. The back buffer is filled
    // where it is copied and nowhere else, which is all that copying asks of it.
    for (const SDL_Rect& area : unshown_) {
        const SDL_Rect onWindow{area.x, frameHeight_ - area.y - area.h, area.w, area.h};
        SDL_RenderCopyEx(renderer, frame_.get(), &area, &onWindow, 0, nullptr, SDL_FLIP_VERTICAL);
    }
    SDL_RenderFlush(renderer);
    for (const SDL_Rect& area : unshown_)
        presentPart_(area);
    unshown_.clear();
}

bool Renderer::Render(const DrawList& list, int width, int height, bool stays) {
    SDL_Renderer* renderer = renderer_.get();
    if (!frame_ || frameWidth_ != width || frameHeight_ != height) {
        frame_.reset(SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!frame_)
            throw std::runtime_error(std::string("cannot make room for a frame: ") + SDL_GetError());
        // It is copied to the window pixel for pixel, where filtering would only cost.
        SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
        frameWidth_ = width;
        frameHeight_ = height;
        invalid_ = true;
    }
    TakeArrivals(list);
    UploadNewPages(list);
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
    FindChanges(kept_ ? kept_->Batches() : std::span<const DrawList::Batch>(shown_), list.Batches(), changes, tiles);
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
    // Each part costs the driver a pass over the triangles in it, so scattered changes are taken in coarser tiles.
    std::vector<SDL_Rect> areas;
    for (int tile = SmallestTile; areas.empty() || areas.size() > MostAreas; tile *= 2) {
        Damage damage(width, height, tile);
        for (const Rect& change : changes)
            damage.Mark(change);
        areas = damage.Areas();
    }
    // When the frame is drawn again in parts, the driver is handed only the triangles of each part. It takes them in on
    // this thread, once for each part that they reach into, and each part costs it more besides: where the parts cover
    // most of the frame and that comes to more than one pass over the whole, the frame is drawn whole.
    bool someTriangles = areas.size() > 1 && !wholePixels_;
    if (someTriangles) {
        const std::size_t chosen = ChooseTriangles(list, areas);
        long long pixels = 0;
        for (const SDL_Rect& area : areas)
            pixels += static_cast<long long>(area.w) * area.h;
        if (2 * pixels > static_cast<long long>(width) * height &&
            chosen + areas.size() * PartCost > TriangleCount(list)) {
            areas.assign(1, SDL_Rect{0, 0, width, height});
            someTriangles = false;
        }
    }

    SDL_SetRenderTarget(renderer, frame_.get());
    const Vertex background = Vertex::At({}, list.Background);
    SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, 255);
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        const std::size_t part = &area - areas.data();
        for (std::size_t i = 0; i < list.Batches().size(); ++i) {
            const DrawList::Batch& batch = list.Batches()[i];
            const Rect within = Within(batch, area);
            if (!within.IsEmpty() && batch.Bounds.Overlaps(within))
                Rasterise(batch, within, someTriangles ? &chosen_[part * list.Batches().size() + i] : nullptr);
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
    if (areas.size() == 1 && areas[0].w == width && areas[0].h == height)
        unshown_.assign(1, areas[0]);
    else if (unshown_.empty() || unshown_[0].w != width || unshown_[0].h != height)
        unshown_.insert(unshown_.end(), areas.begin(), areas.end());
    // Frames drawn and not shown, as pictures taken of them are, would pile up parts.
    if (unshown_.size() > 2 * MostAreas)
        unshown_.assign(1, SDL_Rect{0, 0, width, height});
    return true;
}

Rect Renderer::Within(const DrawList::Batch& batch, const SDL_Rect& area) {
    const Rect dirty{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                     static_cast<float>(area.h)};
    return batch.Clip ? dirty.Intersection(*batch.Clip) : dirty;
}

std::size_t Renderer::TriangleCount(const DrawList& list) {
    std::size_t count = 0;
    for (const DrawList::Batch& batch : list.Batches())
        count += batch.Indices.size() / 3;
    return count;
}

std::size_t Renderer::ChooseTriangles(const DrawList& list, std::span<const SDL_Rect> areas) {
    const std::size_t batches = list.Batches().size();
    triangles_.resize(std::max(triangles_.size(), batches));
    for (std::size_t i = 0; i < batches; ++i)
        TriangleBounds(list.Batches()[i], triangles_[i]);
    chosen_.resize(std::max(chosen_.size(), areas.size() * batches));
    std::size_t count = 0;
    for (std::size_t part = 0; part < areas.size(); ++part) {
        for (std::size_t i = 0; i < batches; ++i) {
            const DrawList::Batch& batch = list.Batches()[i];
            std::vector<int>& chosen = chosen_[part * batches + i];
            chosen.clear();
            const Rect within = Within(batch, areas[part]);
            if (within.IsEmpty() || !batch.Bounds.Overlaps(within))
                continue;
            const std::vector<Rect>& bounds = triangles_[i];
            for (std::size_t triangle = 0; triangle < bounds.size(); ++triangle) {
                if (bounds[triangle].Overlaps(within))
                    chosen.insert(chosen.end(), batch.Indices.begin() + 3 * triangle,
                                  batch.Indices.begin() + 3 * triangle + 3);
            }
            count += chosen.size() / 3;
        }
    }
    return count;
}

void Renderer::Rasterise(const DrawList::Batch& batch, const Rect& within, const std::vector<int>* chosen) {
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect pixels{RoundToInt(within.X), RoundToInt(within.Y), RoundToInt(within.Width),
                          RoundToInt(within.Height)};
    SDL_RenderSetClipRect(renderer, &pixels);
    std::span<const Vertex> vertices = batch.Vertices;
    if (wholePixels_) {
        rounded_.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : rounded_) {
            vertex.X = std::round(vertex.X);
            vertex.Y = std::round(vertex.Y);
        }
        vertices = rounded_;
    }
    std::span<const int> indices = batch.Indices;
    if (wholePixels_) {
        OrderRectangles(vertices, indices, within_);
        indices = within_;
    } else if (chosen) {
        if (chosen->empty())
            return;
        indices = *chosen;
    }
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, U) == offsetof(SDL_Vertex, tex_coord));
    auto* page = batch.Page && HasMade(*batch.Page) ? static_cast<SDL_Texture*>(batch.Page->uploaded_.get()) : nullptr;
    SDL_RenderGeometry(renderer, page, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void Renderer::UploadNewPages(const DrawList& list) {
    std::vector<Texture*> blanks, files;
    for (const DrawList::Batch& batch : list.Batches()) {
        Texture* page = batch.Page.get();
        auto& kind = page && page->file_.empty() ? blanks : files;
        if (page && !HasMade(*page) && std::ranges::find(kind, page) == kind.end())
            kind.push_back(page);
        // Drawn larger than it was decoded for, as when the camera comes closer: read again, larger, meanwhile.
        else if (page && !page->file_.empty() && page->decodedScale_ < 1 &&
                 page->drawnScale_ > page->decodedScale_ * ScaleHeadroom && !Arriving(*page))
            StartReading(batch.Page, true);
    }
    for (Texture* page : blanks) {
        SDL_Texture* made = Create(*page);
        if (made && KeepingOf(*page).OpacityOnly)
            ClearOpacity(made, page->Width(), page->Height());
        else if (made)
            Clear(made, page->Width(), page->Height());
    }
    // A picture that cannot be read in strips is decoded whole, which reports it if it cannot be read at all.
    for (Texture* page : files) {
        SDL_Texture* made = Create(*page);
        const PageKeeping keeping = KeepingOf(*page);
        const SDL_Point size = SizeAt(*page, page->decodedScale_);
        if (made && !FillInStrips(made, size, keeping, *page, page->file_))
            Fill(made, size, keeping, *page, Decode(page->file_), page->file_);
        if (made && page->Mipmaps)
            MakeMipmaps(renderer_.get(), made);
    }
}

bool Renderer::HasMade(const Texture& texture) const {
    // A renderer that is gone leaves a weak pointer that no longer shares anything with a live one.
    const auto& maker = texture.uploader_;
    return texture.uploaded_ && !maker.owner_before(renderer_) && !renderer_.owner_before(maker);
}

float Renderer::WantedScale(const Texture& texture) {
    if (texture.file_.empty() || texture.drawnScale_ <= 0)
        return 1;
    return std::clamp(std::ceil(texture.drawnScale_ * ScaleSteps) / ScaleSteps, 1.0f / ScaleSteps, 1.0f);
}

SDL_Point Renderer::SizeAt(const Texture& texture, float scale) {
    return {std::max(1, static_cast<int>(std::ceil(static_cast<float>(texture.Width()) * scale))),
            std::max(1, static_cast<int>(std::ceil(static_cast<float>(texture.Height()) * scale)))};
}

SDL_Texture* Renderer::Make(SDL_Point size, PageKeeping keeping) {
    // A page kept in blocks gets its room from the driver below, and the renderer's texture is made a texel large:
    // the driver clears all that it is asked for, and would clear four bytes a texel of it first. Drawing reads its
    // coordinates as shares of the page, whatever its size.
    const SDL_Point made = keeping.Blocks || keeping.OpacityOnly || keeping.SmallerCopies ? SDL_Point{1, 1} : size;
    auto* texture = SDL_CreateTexture(renderer_.get(), PixelFormat, SDL_TEXTUREACCESS_STATIC, made.x, made.y);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!keeping.Blocks && !keeping.OpacityOnly && !keeping.SmallerCopies)
        return texture;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const DriverCalls& calls = DriverCalls::Get();
    if (keeping.OpacityOnly) {
        // Drawn without programs, a texture of opacities alone takes its colour from the vertices and multiplies their
        // opacity by its own, as white at that opacity would.
        calls.Specify(GL_TEXTURE_2D, 0, GL_ALPHA8, size.x, size.y, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
    } else if (keeping.SmallerCopies) {
        // Room for the smaller copies from the start: made later, they would take a copy of the whole page with them.
        const auto levels = static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
        calls.Store(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    } else {
        calls.Store(GL_TEXTURE_2D, 1, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, size.x, size.y);
    }
    SDL_GL_UnbindTexture(texture);
    return texture;
}

PageKeeping Renderer::KeepingOf(const Texture& texture) const {
    // The driver samples a block at some twice the cost of four bytes a texel, and the world's pages are drawn over
    // most of every frame of a town: those, which the pages with smaller copies are, keep four bytes a texel.
    const bool file = !texture.file_.empty();
    return {blocks_ && file && !texture.Mipmaps, opacities_ && texture.OpacityOnly && !file,
            blocks_ && file && texture.Mipmaps};
}

SDL_Texture* Renderer::Create(Texture& texture) {
    const float scale = WantedScale(texture);
    SDL_Texture* made = Make(SizeAt(texture, scale), KeepingOf(texture));
    if (made)
        Adopt(texture, made, scale);
    return made;
}

void Renderer::Adopt(Texture& texture, SDL_Texture* made, float scale) {
    // A renderer takes its textures with it when it goes.
    texture.uploaded_.reset(made, [owner = std::weak_ptr(renderer_)](SDL_Texture* doomed) {
        if (!owner.expired())
            SDL_DestroyTexture(doomed);
    });
    texture.uploader_ = renderer_;
    texture.decodedScale_ = scale;
}

void Renderer::Upload(Texture& texture, std::vector<Rect>& written) {
    if (!HasMade(texture) || texture.patches_.empty())
        return;
    auto* uploaded = static_cast<SDL_Texture*>(texture.uploaded_.get());
    const bool opacityOnly = KeepingOf(texture).OpacityOnly;
    std::vector<std::uint8_t> opacity;
    for (const auto& [x, y, bitmap] : texture.patches_) {
        const SDL_Rect place{x, y, bitmap.Width, bitmap.Height};
        if (opacityOnly) {
            opacity.resize(bitmap.Pixels.size() / 4);
            for (std::size_t i = 0; i < opacity.size(); ++i)
                opacity[i] = bitmap.Pixels[4 * i + 3];
            PutOpacity(uploaded, place, opacity.data());
        } else {
            SDL_UpdateTexture(uploaded, &place, bitmap.Pixels.data(), bitmap.Width * 4);
        }
        written.push_back(Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.Width),
                               static_cast<float>(bitmap.Height)});
    }
    // The driver has its own copy now.
    std::vector<Texture::Patch>().swap(texture.patches_);
}

Bitmap Renderer::Snapshot(const DrawList& list, int width, int height) {
    Render(list, width, height);
    Bitmap bitmap = Bitmap::Blank(width, height);
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    const bool read = SDL_RenderReadPixels(renderer_.get(), nullptr, PixelFormat, bitmap.Pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (!read)
        throw std::runtime_error(std::string("cannot take a picture: ") + SDL_GetError());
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
    // Reading a pixel back is the one wait that every kind of renderer offers.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, PixelFormat, &pixel, sizeof pixel);
}

} // namespace engine
