#include "platform/desktop/DesktopGallery.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "platform/Permissions.h"
#include "platform/desktop/CropDialog.h"
#include "platform/desktop/GalleryDialog.h"

#include <glib.h>

#include <map>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The search runs inside one frame, and the folder may hold anything.
constexpr int MostEntries = 20'000;
constexpr std::uintmax_t LargestFile = 64 << 20;

fs::path UserPicturesFolder() {
    const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return folder ? fs::path(folder) : fs::path(g_get_home_dir()) / "Pictures";
}

std::string_view MimeTypeOf(const fs::path& file) {
    const std::string extension = ToLower(file.extension().string());
    return extension == ".png" ? "image/png" : extension == ".jpg" || extension == ".jpeg" ? "image/jpeg" : "";
}

} // namespace

Bitmap ShrunkToFit(const Bitmap& picture, int side) {
    const int longest = std::max(picture.Width, picture.Height);
    if (longest <= side)
        return picture;
    return picture.Resampled(Rect::Between({0, 0}, Vec2(picture.Width, picture.Height)),
                             std::max(picture.Width * side / longest, 1), std::max(picture.Height * side / longest, 1));
}

DesktopGallery::DesktopGallery(fs::path folder) : folder_(folder.empty() ? UserPicturesFolder() : std::move(folder)) {}

void DesktopGallery::PickImage(const std::string& title, const std::string& mimeType, Callback<fs::path> done) {
    Permissions::Get().Request(Permission::Photos, [this, title, mimeType, done = std::move(done)](bool granted) {
        if (granted)
            SystemDialog::Open<GalleryDialog>().Ask(title, folder_, FindPictures(mimeType), done);
        else
            done(Result<fs::path>::Faulted("No permission to see the pictures"));
    });
}

std::vector<fs::path> DesktopGallery::FindPictures(std::string_view mimeType) const {
    std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
    std::error_code walkError, ignored;
    fs::recursive_directory_iterator entry(folder_, fs::directory_options::skip_permission_denied, walkError);
    for (int seen = 0; !walkError && entry != fs::end(entry) && seen < MostEntries; ++seen) {
        if (entry->path().filename().string().starts_with('.'))
            entry.disable_recursion_pending();
        else if (MimeTypeOf(entry->path()) == mimeType && entry->is_regular_file(ignored))
            newestFirst.emplace(entry->last_write_time(ignored), entry->path());
        entry.increment(walkError);
    }
    std::vector<fs::path> files;
    for (auto& [time, file] : newestFirst)
        files.push_back(std::move(file));
    return files;
}

std::optional<Bitmap> DesktopGallery::LoadImage(const fs::path& file, int maxSize) const {
    std::error_code error;
    if (fs::file_size(file, error) > LargestFile || error)
        return std::nullopt;
    std::optional<Bitmap> picture = Bitmap::Decode(ReadFile(file).value_or(""));
    if (picture && maxSize > 0)
        return ShrunkToFit(*picture, maxSize);
    return picture;
}

void DesktopGallery::CropSquare(Bitmap source, int side, Callback<Bitmap> done) {
    SystemDialog::Open<CropDialog>().Ask(std::move(source), side, std::move(done));
}

} // namespace platform
