#pragma once

namespace engine {

/// Compiles and links the renderer's one program in the context that is current: the position through a projection
/// (the uniform `Projection`), the vertex colour times the texel of the page (the sampler `Page`). Throws when the
/// driver cannot.
unsigned LinkProgram();

} // namespace engine
