#pragma once

#include "platform/Gallery.h"

namespace platform {

/// Offers the pictures in one folder and below it, the newest first.
class DesktopGallery final : public Gallery {
public:
    /// An empty path stands for the user's pictures folder.
    explicit DesktopGallery(std::filesystem::path folder);

    void PickImage(const std::string& title, const std::string& mimeType,
                   Callback<std::filesystem::path> done) override;
    std::optional<Bitmap> LoadImage(const std::filesystem::path& file, int maxSize) const override;
    void CropSquare(Bitmap source, int side, Callback<Bitmap> done) override;

private:
    std::vector<std::filesystem::path> FindPictures(std::string_view mimeType) const;

    std::filesystem::path folder_;
};

/// The picture at the largest size that fits a square of that side, but never enlarged.
Bitmap ShrunkToFit(const Bitmap& picture, int side);

} // namespace platform
