#pragma once

#include "ui/PopupBase.h"

#include <filesystem>

namespace game {

/// Changes the player's portrait to a preset or to a photo of their own, and answers `Yes` once the server has it.
class PopupThumbnailChange : public PopupBase {
public:
    void Open() override;
    /// Sends the chosen preset.
    void OnClickYes() override;

private:
    void OnClickIcon(int position);
    void OnClickPickPicture();
    void OpenGallery();
    void GetImageFromGallery(const std::filesystem::path& path);
    std::function<void(const Json&)> RecvIconIdx(void (*redrawHud)());

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnPickPicture{this, "BtnPickPicture"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    BoundList<Image> ImgIcons{this, "ImgIcon"};
    BoundList<CustomButton> BtnIcons{this, "BtnIcon"};
    Bound<Node> ImgCursor{this, "ImgCursor"};
    int cursorIdx = 0;
};

} // namespace game
