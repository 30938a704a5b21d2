/*
 * Keeps what a picture is before a renderer takes it: its size, the patches written to it and, for
 * one from a file, the path and the rectangle shown. No pixels are decoded here: `FromFile` reads
 * only the header, and `CloseCopy` makes another texture over the same file.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stb/stb_image.h>
#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.Width, bitmap.Height) {
    Write(0, 0, std::move(bitmap));
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    int width = 0, height = 0;
    if (!stbi_info(file.c_str(), &width, &height, nullptr))
        return nullptr;
    auto texture = std::make_shared<Texture>(width, height);
    texture->file_ = file;
    texture->fileWidth_ = width;
    texture->fileHeight_ = height;
    return texture;
}

std::shared_ptr<Texture> Texture::CloseCopy(int x, int y, int width, int height) {
    // A page keeps a copy for each small picture drawn large, as a notice's icons are: a handful.
    constexpr std::size_t MostCopies = 32;
    // Only a page that shows its whole file has copies; a copy of a smaller rectangle gets none of
    // its own.
    if (file_.empty() || fileX_ != 0 || fileY_ != 0 || width_ != fileWidth_ || height_ != fileHeight_)
        return nullptr;
    // Clamped before the search, so that requests that come to the same rectangle share a copy. On
    // a page 100 wide, 20 columns from 90 become 10.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    width = std::clamp(width, 1, width_ - x);
    height = std::clamp(height, 1, height_ - y);
    for (const auto& copy : closeCopies_) {
        if (copy->fileX_ == x && copy->fileY_ == y && copy->width_ == width && copy->height_ == height)
            return copy;
    }
    // Checked after the search: a full page still returns the copies it has.
    if (closeCopies_.size() == MostCopies)
        return nullptr;
    auto copy = std::make_shared<Texture>(width, height);
    copy->file_ = file_;
    copy->fileX_ = x;
    copy->fileY_ = y;
    copy->fileWidth_ = fileWidth_;
    copy->fileHeight_ = fileHeight_;
    return closeCopies_.emplace_back(std::move(copy));
}

void Texture::GiveUp() {
    // A copy on its way is being written to.
    if (file_.empty() || !arrived_)
        return;
    uploaded_.reset();
    uploader_.reset();
    arrived_ = false;
}

void Texture::Write(int x, int y, Bitmap pixels) {
    // Checked when written, so that each patch kept lies within the texture.
    if (x < 0 || y < 0 || x + pixels.Width > width_ || y + pixels.Height > height_)
        throw std::out_of_range("writing outside a texture");
    patches_.push_back({x, y, std::move(pixels)});
}

} // namespace engine
