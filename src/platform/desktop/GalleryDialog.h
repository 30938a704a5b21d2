#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "platform/desktop/SystemDialog.h"

namespace platform {

/// Offers picture files, a page of thumbnails at a time.
class GalleryDialog final : public SystemDialog {
public:
    void Ask(const std::string& title, const std::filesystem::path& folder, std::vector<std::filesystem::path> files,
             Callback<std::filesystem::path> done);

private:
    void Cancel() override { Answer(Result<std::filesystem::path>::Cancelled()); }
    void Answer(const Result<std::filesystem::path>& result);
    void ShowPage(int page);
    Routine LoadThumbnails();
    /// Null beyond the last picture.
    const std::filesystem::path* FileIn(int cell) const;

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtFolder{this, "TxtFolder"};
    Bound<Text> TxtPage{this, "TxtPage"};
    Bound<Node> Empty{this, "Empty"};
    Bound<Node> Pager{this, "Pager"};
    BoundList<Button> Cells{this, "Picture"};
    BoundList<Image> Thumbnails{this, "Thumbnail"};
    std::vector<std::filesystem::path> files_;
    int page_ = 0;
    Callback<std::filesystem::path> done_;
};

} // namespace platform
