/*
 * Scales the picture by the larger side ratio: 200x100 over 100x100 gives 2, not 1.
 */
#include "shell/title/Backdrop.h"

namespace game {

REGISTER_COMPONENT(Backdrop);

void Backdrop::OnResized() {
    if (!Picture)
        return;
    const Vec2 ratio = GetNode().Size() / Picture->GetNode().Size();
    Picture->GetNode().SetLocalScale(std::max(ratio.x, ratio.y));
}

} // namespace game
