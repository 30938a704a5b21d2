#pragma once

#include "core/Game.h"
#include "engine/canvas/Image.h"

namespace game {

/// Keeps its child "Picture" just large enough to cover this node, cropped about its centre.
class Backdrop : public Component {
private:
    void OnCreate() override { OnResized(); }
    void OnResized() override;

    Bound<Image> Picture{this, "Picture"};
};

} // namespace game
