/*
 * Reads a graphic's common attributes, offering each field's present value as the fallback for one
 * left out.
 */
#include "engine/canvas/Graphic.h"

#include "engine/scene/Attributes.h"

namespace engine {

void Graphic::Configure(const Attributes& attributes) {
    Color = attributes.GetColor("color", Color);
    RaycastTarget = attributes.GetBool("raycast", RaycastTarget);
    Opaque = attributes.GetBool("opaque", Opaque);
}

} // namespace engine
