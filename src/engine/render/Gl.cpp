/*
 * Looks up each listed call in the context that is current, throwing at the first without an
 * address.
 */
#include "engine/render/Gl.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace engine {

Gl Gl::Load() {
    Gl calls;
// For `BindTexture` it asks for "glBindTexture" and casts the address to the field's type.
#define ENGINE_GL_LOAD(name)                                                                                           \
    calls.name = reinterpret_cast<decltype(calls.name)>(SDL_GL_GetProcAddress("gl" #name));                            \
    if (!calls.name)                                                                                                   \
        throw std::runtime_error("the graphics driver lacks gl" #name);
    ENGINE_GL_CALLS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    return calls;
}

} // namespace engine
