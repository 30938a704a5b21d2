#include "engine/render/Texture.h"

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
    return texture;
}

void Texture::Write(int x, int y, Bitmap pixels) {
    if (x < 0 || y < 0 || x + pixels.Width > width_ || y + pixels.Height > height_)
        throw std::out_of_range("writing outside a texture");
    patches_.push_back({x, y, std::move(pixels)});
}

} // namespace engine
