#pragma once

#include "core/Game.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

/// One fixed map picture from the raster map service, shown in the image among its children. It asks once, when
/// it starts on a node that is shown; a picture that does not come leaves the image as it was.
class RasterMapImage : public Component {
public:
    /// The address asked for, the key id included.
    static std::string PictureUrl();

    void Configure(const Attributes& attributes) override;

    Color rawImageColor = Color::White();
    float transparency = 1;

protected:
    void OnStart() override;

private:
    Routine Fetch(Image& image);
};

} // namespace game
