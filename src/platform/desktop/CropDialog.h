#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "platform/desktop/SystemDialog.h"

namespace platform {

/// Lets the player move and size a square over a picture.
class CropDialog final : public SystemDialog {
public:
    void Ask(Bitmap source, int side, Callback<Bitmap> done);
    /// Moves the square by that many pixels of the screen.
    void Drag(Vec2 screenDelta);

private:
    void Cancel() override { Answer(Result<Bitmap>::Cancelled()); }
    void Answer(const Result<Bitmap>& result);
    void Place(Vec2 center);
    /// In the source's pixels, from its top left.
    Rect Selection() const;
    Vec2 SourceSize() const { return Vec2(source_.Width, source_.Height); }

    Bound<Node> Stage{this, "Stage"};
    Bound<Image> ImgSource{this, "ImgSource"};
    Bound<Node> Square{this, "Square"};
    Bound<Image> ImgBright{this, "ImgBright"};
    Bound<Slider> SliderSize{this, "SliderSize"};
    Bitmap source_;
    Vec2 center_{0};
    float smallest_ = 0, largest_ = 0;
    Callback<Bitmap> done_;
};

} // namespace platform
