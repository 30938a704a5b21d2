#include "platform/desktop/GalleryDialog.h"

#include "base/Format.h"
#include "engine/resources/Resources.h"
#include "platform/Gallery.h"

#include <glib.h>

namespace platform {
namespace {

constexpr int ThumbnailPixels = 256;

/// File names need not be valid UTF-8.
std::string DisplayName(const std::filesystem::path& path) {
    g_autofree char* name = g_filename_display_name(path.c_str());
    return name;
}

} // namespace

REGISTER_COMPONENT(GalleryDialog);

void GalleryDialog::Ask(const std::string& title, const std::filesystem::path& folder,
                        std::vector<std::filesystem::path> files, Callback<std::filesystem::path> done) {
    files_ = std::move(files);
    done_ = std::move(done);
    TxtTitle->SetText(title);
    TxtFolder->SetText(DisplayName(folder));
    Empty->SetActive(files_.empty());
    OnTap("BtnGalleryCancel", [this] { Cancel(); });
    OnTap("BtnPreviousPage", [this] { ShowPage(page_ - 1); });
    OnTap("BtnNextPage", [this] { ShowPage(page_ + 1); });
    for (int i = 0; i < Cells.Count(); ++i)
        Cells[i]->OnClick.Add(this, [this, i] { Answer(Result<std::filesystem::path>::Completed(*FileIn(i))); });
    ShowPage(0);
}

void GalleryDialog::Answer(const Result<std::filesystem::path>& result) {
    Close();
    done_(result);
}

const std::filesystem::path* GalleryDialog::FileIn(int cell) const {
    const int index = page_ * Cells.Count() + cell;
    return index < std::ssize(files_) ? &files_[index] : nullptr;
}

void GalleryDialog::ShowPage(int page) {
    const int pages = std::max(static_cast<int>(files_.size()) - 1, 0) / Cells.Count() + 1;
    page_ = (page + pages) % pages;
    Pager->SetActive(pages > 1);
    TxtPage->SetText(Format("{0} / {1}", page_ + 1, pages));
    for (int i = 0; i < Cells.Count(); ++i) {
        const auto* file = FileIn(i);
        Cells[i]->GetNode().SetActive(file != nullptr);
        Cells[i]->Label().SetText(file ? DisplayName(file->stem()) : "");
        Thumbnails[i]->SetSprite(nullptr);
    }
    StopAllRoutines();
    StartRoutine(LoadThumbnails());
}

Routine GalleryDialog::LoadThumbnails() {
    for (int i = 0; i < Cells.Count() && FileIn(i); ++i) {
        co_await NextFrame();
        std::optional<Bitmap> picture = Gallery::Get().LoadImage(*FileIn(i), ThumbnailPixels);
        Thumbnails[i]->SetSprite(picture ? Sprite::FromTexture(std::make_shared<Texture>(std::move(*picture)))
                                         : Resources::Get().GetSprite("UI_New/icon_warning"));
    }
}

} // namespace platform
