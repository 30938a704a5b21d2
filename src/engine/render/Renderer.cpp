#include "engine/render/Renderer.h"

#include "base/Faults.h"
#include "base/Numbers.h"
#include "engine/Bits.h"
#include "engine/render/Gl.h"
#include "engine/render/PagePiece.h"
#include "engine/render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <functional>
#include <limits>
#include <link.h>
#include <mutex>
#include <png.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr auto PixelFormat = SDL_PIXELFORMAT_RGBA32;
/// A new texture is cleared or read this many rows at a time, so that no page-sized buffer of pixels is made.
constexpr int ClearedRows = 64;
/// A page read ahead is handed to the driver this many strips a frame, and its reader stays at most a frame's strips
/// ahead: the town comes up while the world's, the interface's and the chart's pages are read, and each strip of the
/// world's is half a megabyte, so that eight ahead had put 2 to 3 MiB more on the town's peak. Two ahead saved 4 more,
/// but halved the pace, and a page then came in while the town was first panned, with a frame of 80 ms.
constexpr int StripsAFrame = 4;
constexpr std::size_t StripsAhead = StripsAFrame;
/// A picture from a file is decoded at a whole number of thirty-seconds of its size, and read again larger once it is
/// drawn more than a fifth larger than it was decoded for. At eighths, the world's page of a town drawn at half a pixel
/// a texel was decoded at five eighths: a fifth more than it shows, and 9 MiB more with its smaller copies.
constexpr float ScaleSteps = 32;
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

/// Hands rows to what takes them on a thread of its own, a batch at a time, so that the next rows are decoded while
/// these are shrunk and packed: decoding the world's page and shrinking it had taken about as long each, one after the
/// other, and the town's first frame waited for both.
class RowsBeside {
public:
    using Taker = std::function<bool(const std::uint8_t* row)>;

    RowsBeside(std::size_t rowBytes, Taker take) : rowBytes_(rowBytes), take_(std::move(take)) {
        filling_.reserve(rowBytes_ * BatchRows);
        taker_ = std::thread([this] { Take(); });
    }
    RowsBeside(const RowsBeside&) = delete;
    RowsBeside& operator=(const RowsBeside&) = delete;
    ~RowsBeside() {
        {
            const std::scoped_lock lock(lock_);
            stopped_ = true;
        }
        changed_.notify_all();
        taker_.join();
    }

    /// False once the taker has stopped taking rows.
    bool Give(const std::uint8_t* row) {
        filling_.insert(filling_.end(), row, row + rowBytes_);
        return filling_.size() < rowBytes_ * BatchRows || Send();
    }

    /// Waits until every row given has been taken. False when the taker stopped.
    bool Finish() {
        if (!filling_.empty() && !Send())
            return false;
        std::unique_lock lock(lock_);
        ended_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return stopped_ || (batches_.empty() && !taking_); });
        return !refused_;
    }

private:
    static constexpr std::size_t BatchRows = 16;
    static constexpr std::size_t MostBatches = 2;

    bool Send() {
        std::unique_lock lock(lock_);
        changed_.wait(lock, [this] { return stopped_ || batches_.size() < MostBatches; });
        if (stopped_)
            return false;
        batches_.push_back(std::move(filling_));
        changed_.notify_all();
        if (spare_.empty()) {
            filling_ = {};
            filling_.reserve(rowBytes_ * BatchRows);
        } else {
            filling_ = std::move(spare_.back());
            spare_.pop_back();
            filling_.clear();
        }
        return true;
    }

    void Take() {
        std::unique_lock lock(lock_);
        for (;;) {
            changed_.wait(lock, [this] { return stopped_ || ended_ || !batches_.empty(); });
            if (stopped_ || batches_.empty())
                return;
            std::vector<std::uint8_t> batch = std::move(batches_.front());
            batches_.pop_front();
            taking_ = true;
            lock.unlock();
            changed_.notify_all();
            bool going = true;
            for (std::size_t at = 0; going && at < batch.size(); at += rowBytes_)
                going = take_(batch.data() + at);
            lock.lock();
            taking_ = false;
            spare_.push_back(std::move(batch));
            if (!going) {
                refused_ = stopped_ = true;
                changed_.notify_all();
                return;
            }
            changed_.notify_all();
        }
    }

    std::size_t rowBytes_;
    Taker take_;
    std::vector<std::uint8_t> filling_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::vector<std::uint8_t>> batches_;
    std::vector<std::vector<std::uint8_t>> spare_;
    bool taking_ = false, ended_ = false, stopped_ = false, refused_ = false;
    std::thread taker_;
};

/// Reads a PNG file of that size a strip of rows at a time, so that no more than a few batches of its rows are ever in
/// memory beside what takes them, and hands on its rows at the size asked for, shrunk and packed on a thread beside
/// the one that decodes them. False when it is not a PNG of that size that can be read row by row, or when the sink
/// stopped it.
bool ReadInStrips(int width, int height, SDL_Point size, const std::filesystem::path& file, const StripSink& sink) {
    const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    png_structp png = in ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> pixels;
    std::optional<Shrinker> shrinker;
    // Goes before the shrinker that it hands rows to.
    std::optional<RowsBeside> beside;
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
            beside.emplace(row, [&shrinker](const std::uint8_t* taken) { return shrinker->Take(taken); });
            bool going = true;
            for (int y = 0; y < height && going; ++y) {
                png_read_row(png, pixels.data(), nullptr);
                going = beside->Give(pixels.data());
            }
            whole = going && beside->Finish();
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    return whole;
}

/// The driver's calls of the context that is current: a renderer makes its own current before it calls them.
Gl calls;

constexpr const char* VertexProgram = R"(#version 330 core
uniform mat3 Projection;
layout(location = 0) in vec2 Position;
layout(location = 1) in vec4 Tint;
layout(location = 2) in vec2 Uv;
out vec4 tint;
out vec2 uv;
void main() {
    gl_Position = vec4((Projection * vec3(Position, 1.0)).xy, 0.0, 1.0);
    tint = Tint;
    uv = Uv;
}
)";

constexpr const char* FragmentProgram = R"(#version 330 core
uniform sampler2D Page;
in vec4 tint;
in vec2 uv;
out vec4 colour;
void main() {
    colour = tint * texture(Page, uv);
}
)";

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = calls.CreateShader(kind);
    calls.ShaderSource(shader, 1, &source, nullptr);
    calls.CompileShader(shader);
    GLint compiled = 0;
    calls.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        calls.GetShaderInfoLog(shader, log.size(), nullptr, log.data());
        calls.DeleteShader(shader);
        const auto* version = reinterpret_cast<const char*>(calls.GetString(GL_VERSION));
        throw std::runtime_error(std::string("the graphics driver (OpenGL ") + (version ? version : "?") +
                                 ") cannot compile the renderer's program: " + log.data());
    }
    return shader;
}

unsigned LinkProgram() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexProgram);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentProgram);
    const GLuint program = calls.CreateProgram();
    calls.AttachShader(program, vertex);
    calls.AttachShader(program, fragment);
    calls.LinkProgram(program);
    calls.DeleteShader(vertex);
    calls.DeleteShader(fragment);
    GLint linked = 0;
    calls.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        calls.GetProgramInfoLog(program, log.size(), nullptr, log.data());
        calls.DeleteProgram(program);
        throw std::runtime_error(std::string("the graphics driver cannot link the renderer's program: ") + log.data());
    }
    return program;
}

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

} // namespace

/// The driver's context on the window. Textures keep a weak pointer to it, and are deleted with it.
struct DriverContext {
    SDL_Window* Window;
    SDL_GLContext Made;

    void MakeCurrent() const { SDL_GL_MakeCurrent(Window, Made); }
    ~DriverContext() { SDL_GL_DeleteContext(Made); }
};

/// A texture of the driver, and how it keeps its texels.
struct DriverPage {
    unsigned Name = 0;
    SDL_Point Size{};
    PageKeeping Keeping;
    std::weak_ptr<DriverContext> Owner;

    ~DriverPage() {
        // A context takes its textures with it when it goes. Another renderer may be drawing: its context is made
        // current again afterwards.
        const auto owner = Owner.lock();
        if (!owner)
            return;
        SDL_Window* const window = SDL_GL_GetCurrentWindow();
        const SDL_GLContext current = SDL_GL_GetCurrentContext();
        owner->MakeCurrent();
        calls.DeleteTextures(1, &Name);
        if (current && current != owner->Made)
            SDL_GL_MakeCurrent(window, current);
    }
};

namespace {

/// Writes texels of four bytes, or opacities of one, into a level of the page at (x, y) from its top left.
void PutTexels(const DriverPage& target, const SDL_Rect& place, const std::uint8_t* texels, int level = 0) {
    calls.BindTexture(GL_TEXTURE_2D, target.Name);
    const bool opacity = target.Keeping.OpacityOnly;
    calls.PixelStorei(GL_UNPACK_ALIGNMENT, opacity ? 1 : 4);
    calls.TexSubImage2D(GL_TEXTURE_2D, level, place.x, place.y, place.w, place.h, opacity ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, texels);
}

void Put(const DriverPage& target, const PagePiece& piece) {
    if (piece.Blocks) {
        calls.BindTexture(GL_TEXTURE_2D, target.Name);
        calls.CompressedTexSubImage2D(GL_TEXTURE_2D, piece.Level, 0, piece.Y, piece.Width, piece.Rows,
                                      GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, static_cast<GLsizei>(piece.Bytes.size()),
                                      piece.Bytes.data());
        return;
    }
    PutTexels(target, {0, piece.Y, piece.Width, piece.Rows}, piece.Bytes.data(), piece.Level);
}

/// The page and its smaller copies, each half the one before, down to a texel.
int LevelCount(SDL_Point size) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

SDL_Point LevelSize(SDL_Point size, int level) {
    return {std::max(1, size.x >> level), std::max(1, size.y >> level)};
}

/// Turns the rows of a page, at its size, into the pieces that the driver is handed: those of the page and, where it
/// is kept with its smaller copies, those of each copy as well, each shrunk from the one before it as its rows come.
/// The driver cannot make them from blocks, and making them from texels it compiles a program of its own for it on
/// the thread that next waits for it: the main thread, in the first frame of a panned town after its world's page
/// was read again larger, which then took 66 to 70 ms.
class Pieces {
public:
    using Sink = std::function<bool(PagePiece)>;
    /// The room of a piece that the sink is done with, or none.
    using Room = std::function<std::vector<std::uint8_t>()>;

    Pieces(SDL_Point size, PageKeeping keeping, Sink sink, Room room = {})
        : blocks_(keeping.Blocks), sink_(std::move(sink)), room_(std::move(room)) {
        widths_.push_back(size.x);
        if (!keeping.SmallerCopies)
            return;
        for (int level = 1; level < LevelCount(size); ++level) {
            const SDL_Point before = LevelSize(size, level - 1), here = LevelSize(size, level);
            widths_.push_back(here.x);
            smaller_.push_back(std::make_unique<Shrinker>(
                before.x, before.y, here.x, here.y,
                [this, level](int y, int rows, const std::uint8_t* pixels) { return Take(level, y, rows, pixels); }));
        }
    }
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    /// Rows of the page from y, `4 * width` bytes each. False once the sink has stopped taking them.
    bool operator()(int y, int rows, const std::uint8_t* pixels) { return Take(0, y, rows, pixels); }

private:
    bool Take(int level, int y, int rows, const std::uint8_t* pixels) {
        const int width = widths_[level];
        if (!sink_(
                PagePiece::Of(y, width, rows, pixels, blocks_, level, room_ ? room_() : std::vector<std::uint8_t>{})))
            return false;
        if (level >= std::ssize(smaller_))
            return true;
        Shrinker& next = *smaller_[level];
        for (int row = 0; row < rows; ++row) {
            if (!next.Take(pixels + std::size_t{4} * width * row))
                return false;
        }
        return true;
    }

    bool blocks_;
    Sink sink_;
    Room room_;
    std::vector<int> widths_;
    /// The n-th makes the copy n + 1 from the copy n.
    std::vector<std::unique_ptr<Shrinker>> smaller_;
};

/// Hands the driver the rows of a page at the target's size as it keeps them.
StripSink PutInto(const DriverPage& target) {
    const auto pieces = std::make_shared<Pieces>(target.Size, target.Keeping, [&target](const PagePiece& piece) {
        Put(target, piece);
        return true;
    });
    return [pieces](int y, int rows, const std::uint8_t* pixels) { return (*pieces)(y, rows, pixels); };
}

/// Has the driver draw from the page's smaller copies where it is drawn small, once they are all in: they came with
/// the page's rows.
void DrawSmallFromCopies(const DriverPage& page) {
    calls.BindTexture(GL_TEXTURE_2D, page.Name);
    calls.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

/// Copies a rectangle of the window's back buffer to what the window shows (x and y from the bottom left), where the
/// driver can: a software driver then sends the display only what changed, rather than the whole window.
Renderer::SubPresenter FindSubPresenter(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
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

/// Clears a page a strip of rows at a time.
void Clear(const DriverPage& target) {
    const int width = target.Size.x, height = target.Size.y;
    const std::vector<std::uint8_t> transparent(std::size_t{4} * width * ClearedRows);
    for (int y = 0; y < height; y += ClearedRows)
        PutTexels(target, {0, y, width, std::min(ClearedRows, height - y)}, transparent.data());
}

/// From a picture decoded whole, at the target's size.
void Fill(const DriverPage& target, const Texture& texture, const SurfacePtr& pixels,
          const std::filesystem::path& file) {
    if (!pixels || pixels->w != texture.Width() || pixels->h != texture.Height())
        return Faults::Report(file.string(), "the picture cannot be read");
    Shrinker shrinker(pixels->w, pixels->h, target.Size.x, target.Size.y, PutInto(target));
    for (int y = 0; y < pixels->h; ++y)
        shrinker.Take(static_cast<const std::uint8_t*>(pixels->pixels) +
                      static_cast<std::ptrdiff_t>(y) * pixels->pitch);
}

constexpr int SmallestTile = 32;
constexpr std::size_t MostAreas = 24;
/// More changed rectangles than this are taken in tiles at once.
constexpr std::size_t JoinedAtMost = 16 * MostAreas;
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

/// The changed rectangles, in whole pixels and a pixel wider on each side as tiles are marked, joined wherever they
/// overlap until none do: only what changed is drawn again, where tiles of even the smallest size had taken some
/// twice the changed pixels of a wavelet. The whole frame where they cover most of it, as for tiles; none where there
/// are more than the frame may be drawn in, or too many to join cheaply.
std::vector<SDL_Rect> JoinedAreas(std::span<const Rect> changes, int width, int height) {
    std::vector<SDL_Rect> areas;
    if (changes.size() > JoinedAtMost)
        return areas;
    for (const Rect& change : changes) {
        const int left = std::max(0, ToInt(std::floor(change.X - 1)));
        const int right = std::min(width, ToInt(std::floor(change.Max().x + 1)) + 1);
        const int bottom = std::max(0, ToInt(std::floor(change.Y - 1)));
        const int top = std::min(height, ToInt(std::floor(change.Max().y + 1)) + 1);
        if (left < right && bottom < top)
            areas.push_back({left, bottom, right - left, top - bottom});
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (!SDL_HasIntersection(&areas[i], &areas[j])) {
                    ++j;
                    continue;
                }
                SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                areas[j] = areas.back();
                areas.pop_back();
                joined = true;
            }
        }
    }
    if (areas.size() > MostAreas)
        return {};
    long long pixels = 0;
    for (const SDL_Rect& area : areas)
        pixels += static_cast<long long>(area.w) * area.h;
    if (5 * pixels > 4 * static_cast<long long>(width) * height)
        return {{0, 0, width, height}};
    return areas;
}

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
}

/// A page on its way to the driver: its strips as its reader decodes them.
struct Renderer::Arrival {
    std::shared_ptr<Texture> Page;
    /// The page's own copy, or the one that replaces it once it is in.
    DriverPage* Target = nullptr;
    std::unique_ptr<DriverPage> Replacement;
    SDL_Point Size{};
    float Scale = 1;
    PageKeeping Keeping;
    /// How many strips its reader may keep ahead of the driver.
    std::size_t Most = StripsAhead;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<PagePiece> Strips;
    /// The room of strips that the driver has, which the reader fills again: a strip of the world's page is half a
    /// megabyte, and one made afresh for every strip had the allocator keep more for the readers' threads.
    std::vector<std::vector<std::uint8_t>> Spare;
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
    }
};

Renderer::Ahead::Ahead(const std::shared_ptr<Texture>& page) {
    if (!page || page->file_.empty())
        return;
    reading_ = std::make_unique<Arrival>();
    Arrival& arrival = *reading_;
    arrival.Page = page;
    arrival.Scale = WantedScale(*page);
    arrival.Size = SizeAt(*page, arrival.Scale);
    // Nothing takes its strips before there is a renderer, and the page is drawn soon after.
    arrival.Most = std::numeric_limits<std::size_t>::max();
    // As a driver that keeps pages in blocks would keep it; one that cannot has it read afresh.
    StartReader(arrival, KeepingOf(*page, true));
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
    std::unique_ptr<Arrival> read = std::move(*found);
    ahead_.erase(found);
    const SDL_Point size = SizeAt(*page, WantedScale(*page));
    if (read->Size.x != size.x || read->Size.y != size.y || read->Keeping != KeepingOf(*page))
        return false;
    read->Target = Create(*page);
    arrivals_.push_back(std::move(read));
    return true;
}

void Renderer::StartReading(const std::shared_ptr<Texture>& page, bool replacing) {
    if (!replacing && TakeAheadOf(page))
        return;
    const float scale = WantedScale(*page);
    auto& arrival = *arrivals_.emplace_back(std::make_unique<Arrival>());
    if (replacing) {
        arrival.Replacement = Make(SizeAt(*page, scale), KeepingOf(*page));
        arrival.Target = arrival.Replacement.get();
    } else {
        arrival.Target = Create(*page);
    }
    arrival.Page = page;
    arrival.Size = SizeAt(*page, scale);
    arrival.Scale = scale;
    StartReader(arrival, KeepingOf(*page));
}

void Renderer::StartReader(Arrival& arrival, PageKeeping keeping) {
    arrival.Keeping = keeping;
    // The reader packs what it reads, so that the driver is handed it as it keeps it.
    arrival.Reader = std::thread(
        [&arrival, width = arrival.Page->Width(), height = arrival.Page->Height(), file = arrival.Page->file_] {
            const auto sink = [&arrival](PagePiece piece) {
                std::unique_lock lock(arrival.Lock);
                arrival.Changed.wait(lock, [&arrival] { return arrival.Stop || arrival.Strips.size() < arrival.Most; });
                if (arrival.Stop)
                    return false;
                arrival.Strips.push_back(std::move(piece));
                arrival.Changed.notify_all();
                return true;
            };
            const auto room = [&arrival] {
                const std::scoped_lock lock(arrival.Lock);
                if (arrival.Spare.empty())
                    return std::vector<std::uint8_t>{};
                std::vector<std::uint8_t> spare = std::move(arrival.Spare.back());
                arrival.Spare.pop_back();
                return spare;
            };
            Pieces pieces(arrival.Size, arrival.Keeping, sink, room);
            const bool whole = ReadInStrips(width, height, arrival.Size, file, std::ref(pieces));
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
        if (!arrival.Whole)
            Fill(*arrival.Target, *arrival.Page, Decode(arrival.Page->file_), arrival.Page->file_);
        if (arrival.Page->Mipmaps)
            DrawSmallFromCopies(*arrival.Target);
        if (arrival.Replacement) {
            Adopt(*arrival.Page, std::move(arrival.Replacement), arrival.Scale);
            invalid_ = true;
        }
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
        const std::size_t chosen = ChooseTriangles(list, areas, tile);
        long long pixels = 0;
        for (const SDL_Rect& area : areas)
            pixels += static_cast<long long>(area.w) * area.h;
        if (2 * pixels > static_cast<long long>(width) * height &&
            chosen + areas.size() * PartCost > TriangleCount(list)) {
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
            const Rect within = Within(batch, area);
            if (!within.IsEmpty() && batch.Bounds.Overlaps(within))
                Rasterise(i, batch, within, someTriangles ? &chosen_[part * list.Batches().size() + i] : nullptr);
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

std::size_t Renderer::ChooseTriangles(const DrawList& list, std::span<const SDL_Rect> areas, int tile) {
    static_assert(MostAreas <= 64, "a triangle's parts are kept in the bits of a word");
    const std::size_t batches = list.Batches().size();
    chosen_.resize(std::max(chosen_.size(), areas.size() * batches));
    for (std::size_t i = 0; i < areas.size() * batches; ++i)
        chosen_[i].clear();
    // The part that each tile of the frame lies in, so that a triangle looks for its parts only in the few tiles that
    // it covers: the parts are made of whole tiles, and do not overlap.
    // Parts not made of tiles are each looked at.
    const bool inTiles = tile > 0;
    const int columns = inTiles ? (frameWidth_ + tile - 1) / tile : 0,
              rows = inTiles ? (frameHeight_ + tile - 1) / tile : 0;
    partOfTile_.assign(static_cast<std::size_t>(columns) * rows, -1);
    for (std::size_t part = 0; inTiles && part < areas.size(); ++part) {
        const SDL_Rect& area = areas[part];
        for (int row = area.y / tile; row < std::min(rows, (area.y + area.h + tile - 1) / tile); ++row) {
            for (int column = area.x / tile; column < std::min(columns, (area.x + area.w + tile - 1) / tile); ++column)
                partOfTile_[static_cast<std::size_t>(row) * columns + column] = static_cast<int>(part);
        }
    }
    const auto tileOf = [tile](float at, int count) {
        return std::clamp(static_cast<int>(std::floor(at / static_cast<float>(tile))), 0, count - 1);
    };
    std::vector<Rect> within(areas.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < batches; ++i) {
        const DrawList::Batch& batch = list.Batches()[i];
        bool reaches = false;
        for (std::size_t part = 0; part < areas.size(); ++part) {
            within[part] = Within(batch, areas[part]);
            if (within[part].IsEmpty() || !batch.Bounds.Overlaps(within[part]))
                within[part] = {};
            reaches = reaches || !within[part].IsEmpty();
        }
        if (!reaches)
            continue;
        const std::span<const int> indices = batch.Indices;
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
            // A little wider, so that a triangle that only touches a part is drawn with it.
            const Vec2 a = OnScreen(batch, batch.Vertices[indices[first]]),
                       b = OnScreen(batch, batch.Vertices[indices[first + 1]]),
                       c = OnScreen(batch, batch.Vertices[indices[first + 2]]);
            const Rect bounds = Rect::Between(glm::min(a, glm::min(b, c)) - 1.0f, glm::max(a, glm::max(b, c)) + 1.0f);
            std::uint64_t parts = inTiles ? 0 : ~std::uint64_t{0} >> (64 - areas.size());
            for (int row = inTiles ? tileOf(bounds.Y, rows) : 0; inTiles && row <= tileOf(bounds.Max().y, rows);
                 ++row) {
                for (int column = tileOf(bounds.X, columns); column <= tileOf(bounds.Max().x, columns); ++column) {
                    if (const int part = partOfTile_[static_cast<std::size_t>(row) * columns + column]; part >= 0)
                        parts |= std::uint64_t{1} << part;
                }
            }
            for (; parts != 0; parts &= parts - 1) {
                const auto part = static_cast<std::size_t>(std::countr_zero(parts));
                if (!within[part].IsEmpty() && bounds.Overlaps(within[part])) {
                    std::vector<int>& chosen = chosen_[part * batches + i];
                    chosen.insert(chosen.end(), indices.begin() + static_cast<std::ptrdiff_t>(first),
                                  indices.begin() + static_cast<std::ptrdiff_t>(first) + 3);
                    ++count;
                }
            }
        }
    }
    return count;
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

namespace {

/// Where two runs of values first differ, a block of them compared at a time.
template <typename Value>
std::size_t FirstDifference(std::span<const Value> a, std::span<const Value> b) {
    constexpr std::size_t Block = 64;
    const std::size_t both = std::min(a.size(), b.size());
    std::size_t at = 0;
    while (at < both && SameBits(a.subspan(at, std::min(Block, both - at)), b.subspan(at, std::min(Block, both - at))))
        at += Block;
    while (at < both && SameValueBits(a[at], b[at]))
        ++at;
    return std::min(at, both);
}

/// Brings a buffer of the driver up to `now`, given `given` last: only the run that differs is handed over, unless
/// the buffer needs more room. Tells how many bytes were handed over.
template <typename Value>
std::size_t Give(unsigned buffer, std::size_t& room, std::vector<Value>& given, std::span<const Value> now) {
    calls.BindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    if (now.size() > room) {
        // Some room to grow, so that a batch that grows by a few does not take all of its room anew each time.
        room = now.size() + now.size() / 4;
        calls.BufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(room * sizeof(Value)), nullptr, GL_DYNAMIC_DRAW);
        calls.BufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(now.size_bytes()), now.data());
        given.assign(now.begin(), now.end());
        return now.size_bytes();
    }
    const std::size_t first = FirstDifference<Value>(given, now);
    if (first == now.size()) {
        given.resize(now.size());
        return 0;
    }
    // The end of the run that differs, from the back, where the two are as long.
    std::size_t end = now.size();
    if (given.size() == now.size()) {
        while (end > first && SameValueBits(given[end - 1], now[end - 1]))
            --end;
    }
    const auto bytes = static_cast<GLsizeiptr>((end - first) * sizeof(Value));
    calls.BufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(first * sizeof(Value)), bytes, now.data() + first);
    given.resize(now.size());
    std::copy(now.begin() + static_cast<std::ptrdiff_t>(first), now.begin() + static_cast<std::ptrdiff_t>(end),
              given.begin() + static_cast<std::ptrdiff_t>(first));
    return static_cast<std::size_t>(bytes);
}

} // namespace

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
    return Give<Vertex>(held.Vertices, held.VertexRoom, held.GivenVertices, batch.Vertices) +
           Give<int>(held.Indices, held.IndexRoom, held.GivenIndices, batch.Indices);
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
