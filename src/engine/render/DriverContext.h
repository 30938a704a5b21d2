#pragma once

#include "engine/render/Gl.h"

#include <SDL_video.h>

namespace engine {

/// The driver's calls of the context that is current: a renderer makes its own current before it calls them.
extern Gl calls;

/// The driver's context on the window. Textures keep a weak pointer to it, and are deleted with it.
struct DriverContext {
    SDL_Window* Window;
    SDL_GLContext Made;

    void MakeCurrent() const { SDL_GL_MakeCurrent(Window, Made); }
    ~DriverContext() { SDL_GL_DeleteContext(Made); }
};

} // namespace engine
