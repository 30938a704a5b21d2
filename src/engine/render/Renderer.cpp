#include "engine/render/Renderer.h"

#include "base/Faults.h"
#include "base/Numbers.h"
#include "engine/render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <future>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr auto PixelFormat = SDL_PIXELFORMAT_RGBA32;
/// A new blank texture is cleared this many rows at a time, so that no page-sized buffer of nothing is made.
constexpr int ClearedRows = 64;

/// Touches nothing but the pixels that it makes, so that a worker may run it.
SurfacePtr Decode(const std::filesystem::path& file) {
    SurfacePtr pixels(IMG_Load(file.c_str()));
    if (pixels && pixels->format->format != PixelFormat)
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), PixelFormat, 0));
    return pixels;
}

std::future<SurfacePtr> DecodeAside(const std::filesystem::path& file) {
    return std::async(std::launch::async, [file] {
        SurfacePtr pixels = Decode(file);
        // SDL frees the error that it keeps for each thread only when the thread is one of its own.
        SDL_TLSCleanup();
        return pixels;
    });
}

void Clear(SDL_Texture* target, int width, int height) {
    const std::vector<std::uint8_t> transparent(std::size_t{4} * width * ClearedRows);
    for (int y = 0; y < height; y += ClearedRows) {
        const SDL_Rect rows{0, y, width, std::min(ClearedRows, height - y)};
        SDL_UpdateTexture(target, &rows, transparent.data(), width * 4);
    }
}

void Fill(SDL_Texture* target, const Texture& texture, const SurfacePtr& pixels, const std::filesystem::path& file) {
    if (pixels && pixels->w == texture.Width() && pixels->h == texture.Height())
        SDL_UpdateTexture(target, nullptr, pixels->pixels, pixels->pitch);
    else
        Faults::Report(file.string(), "the picture cannot be read");
}

} // namespace

Renderer::Renderer(SDL_Window* window, bool software) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_.reset(SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0), SDL_DestroyRenderer);
    if (!renderer_)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    wholePixels_ = info.flags & SDL_RENDERER_SOFTWARE;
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

void Renderer::Draw(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    const float height = OutputSize().y;
    const Vertex background = Vertex::At({}, list.Background);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, 255);
    SDL_RenderClear(renderer);
    UploadNewPages(list);

    for (const DrawList::Batch& batch : list.Batches()) {
        const Rect clip = batch.Clip.value_or(Rect());
        const SDL_Rect pixels{RoundToInt(clip.X), RoundToInt(height - clip.Max().y), RoundToInt(clip.Width),
                              RoundToInt(clip.Height)};
        SDL_RenderSetClipRect(renderer, batch.Clip ? &pixels : nullptr);

        flipped_ = batch.Vertices;
        for (Vertex& vertex : flipped_) {
            vertex.Y = height - vertex.Y;
            if (wholePixels_) {
                vertex.X = std::round(vertex.X);
                vertex.Y = std::round(vertex.Y);
            }
        }
        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, U) == offsetof(SDL_Vertex, tex_coord));
        SDL_RenderGeometry(renderer, batch.Page ? Upload(*batch.Page) : nullptr,
                           reinterpret_cast<const SDL_Vertex*>(flipped_.data()), static_cast<int>(flipped_.size()),
                           batch.Indices.data(), static_cast<int>(batch.Indices.size()));
    }
}

void Renderer::UploadNewPages(const DrawList& list) {
    std::vector<Texture*> blanks, files;
    for (const DrawList::Batch& batch : list.Batches()) {
        Texture* page = batch.Page.get();
        auto& kind = page && page->file_.empty() ? blanks : files;
        if (page && !HasMade(*page) && std::ranges::find(kind, page) == kind.end())
            kind.push_back(page);
    }
    // Decoding a file is the slow part, so a worker does it while the driver makes room for the page, and for the
    // blank ones first. The files go one at a time, so that no more than one page's pixels wait for the driver.
    std::future<SurfacePtr> decoded = files.empty() ? std::future<SurfacePtr>() : DecodeAside(files.front()->file_);
    for (Texture* page : blanks) {
        if (SDL_Texture* made = Create(*page))
            Clear(made, page->Width(), page->Height());
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (SDL_Texture* made = Create(*files[i]))
            Fill(made, *files[i], decoded.get(), files[i]->file_);
        if (i + 1 < files.size())
            decoded = DecodeAside(files[i + 1]->file_);
    }
}

bool Renderer::HasMade(const Texture& texture) const {
    // A renderer that is gone leaves a weak pointer that no longer shares anything with a live one.
    const auto& maker = texture.uploader_;
    return texture.uploaded_ && !maker.owner_before(renderer_) && !renderer_.owner_before(maker);
}

SDL_Texture* Renderer::Create(Texture& texture) {
    auto* made =
        SDL_CreateTexture(renderer_.get(), PixelFormat, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
    if (!made)
        return nullptr;
    // A renderer takes its textures with it when it goes.
    texture.uploaded_.reset(made, [owner = std::weak_ptr(renderer_)](SDL_Texture* doomed) {
        if (!owner.expired())
            SDL_DestroyTexture(doomed);
    });
    texture.uploader_ = renderer_;
    texture.uploadedPatches_ = 0;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    if (!HasMade(texture))
        return nullptr;
    auto* uploaded = static_cast<SDL_Texture*>(texture.uploaded_.get());
    for (; texture.uploadedPatches_ < texture.patches_.size(); ++texture.uploadedPatches_) {
        const auto& [x, y, bitmap] = texture.patches_[texture.uploadedPatches_];
        const SDL_Rect place{x, y, bitmap.Width, bitmap.Height};
        SDL_UpdateTexture(uploaded, &place, bitmap.Pixels.data(), bitmap.Width * 4);
    }
    return uploaded;
}

Bitmap Renderer::Snapshot(const DrawList& list, int width, int height) {
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        SDL_CreateTexture(renderer_.get(), PixelFormat, SDL_TEXTUREACCESS_TARGET, width, height), SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0)
        throw std::runtime_error(std::string("cannot take a picture: ") + SDL_GetError());
    Draw(list);
    Bitmap bitmap = Bitmap::Blank(width, height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, PixelFormat, bitmap.Pixels.data(), bitmap.Width * 4);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    for (std::size_t alpha = 3; alpha < bitmap.Pixels.size(); alpha += 4)
        bitmap.Pixels[alpha] = 255;
    return bitmap;
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_.get());
}

void Renderer::Finish() {
    // Reading a pixel back is the one wait that every kind of renderer offers.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, PixelFormat, &pixel, sizeof pixel);
}

} // namespace engine
