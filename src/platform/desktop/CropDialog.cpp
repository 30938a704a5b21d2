/*
 * Runs the cropping dialog. Ask sets up the picture and the size limits; drags and the slider then
 * both lead to Place, which keeps the square inside the picture and redraws it. The centre and the
 * selection are kept in source pixels and scaled only for display, so the crop is cut from the
 * full picture and not from the preview. Either button ends in Answer.
 */
#include "platform/desktop/CropDialog.h"

#include "platform/desktop/DesktopGallery.h"

namespace platform {
namespace {
constexpr int PreviewPixels = 1024;
}

/// Passes the drags on the picture to its dialog.
class CropSurface final : public Component, public DragHandler {
    void OnDrag(const PointerEvent& event) override { GetNode().GetInParents<CropDialog>()->Drag(event.Delta); }
};

REGISTER_COMPONENT(CropSurface);
REGISTER_COMPONENT(CropDialog);

void CropDialog::Ask(Bitmap source, int side, Callback<Bitmap> done) {
    source_ = std::move(source);
    done_ = std::move(done);
    largest_ = static_cast<float>(std::min(source_.Width, source_.Height));
    // A picture smaller than the wanted side lowers the minimum too: 300 x 200 with side 256 gives
    // 200 for both limits, which disables the slider, and the crop is enlarged to 256.
    smallest_ = std::min(static_cast<float>(side), largest_);

    // The picture is drawn twice: dimmed, and again in full light where the square lets it through.
    const SpritePtr preview = Sprite::FromTexture(std::make_shared<Texture>(ShrunkToFit(source_, PreviewPixels)));
    const Vec2 scale = Stage->Size() / SourceSize();
    for (Image* image : {ImgSource.Get(), ImgBright.Get()}) {
        image->SetSprite(preview);
        // The smaller ratio fits the whole picture on the stage without distorting it.
        image->GetNode().SetSize(SourceSize() * std::min(scale.x, scale.y));
    }
    SliderSize->SetInteractable(smallest_ < largest_);
    // Placing the same centre again pushes a grown square back inside the edges.
    SliderSize->OnValueChanged.Add(this, [this](float) { Place(center_); });
    Place(SourceSize() / 2.0f);

    OnTap("BtnCropCancel", [this] { Cancel(); });
    OnTap("BtnCrop", [this, side] { Answer(Result<Bitmap>::Completed(source_.Resampled(Selection(), side, side))); });
}

void CropDialog::Drag(Vec2 screenDelta) {
    // Converts screen pixels to source pixels. The vertical part is negated because source rows
    // count downwards.
    Place(center_ + Vec2(screenDelta.x, -screenDelta.y) * (SourceSize().x / ImgSource->GetNode().WorldRect().Width));
}

Rect CropDialog::Selection() const {
    const float half = Lerp(smallest_, largest_, SliderSize->Value()) / 2;
    return Rect::Between(center_ - half, center_ + half);
}

void CropDialog::Place(Vec2 center) {
    const Vec2 half = Selection().Size() / 2.0f;
    // In a 400 x 300 picture, a square of side 200 keeps its centre within 100 to 300 across and
    // 100 to 200 down.
    center_ = glm::max(glm::min(center, SourceSize() - half), half);

    const float scale = ImgSource->GetNode().Size().x / SourceSize().x;
    const Vec2 offset = (center_ - SourceSize() / 2.0f) * Vec2(scale, -scale);
    Square->SetSize(Selection().Size() * scale);
    Square->SetAnchoredPosition(offset);
    // Moves the bright copy against the square's own shift, so that it stays aligned with the
    // dimmed one.
    ImgBright->GetNode().SetAnchoredPosition(-offset);
}

void CropDialog::Answer(const Result<Bitmap>& result) {
    Close();
    done_(result);
}

} // namespace platform
