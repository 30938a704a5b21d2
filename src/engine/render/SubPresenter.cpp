/*
 * Finds the GLX call that copies a part of the back buffer to the window, and binds it to the
 * window's display and drawable. On any system but X11 the result is empty.
 */
#include "engine/render/SubPresenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <string_view>

namespace engine {

std::function<void(const SDL_Rect&)> FindSubPresenter(SDL_Window* window) {
    SDL_SysWMinfo system{};
    // SDL reads the version from the struct, so it is set before the call.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return {};
    using Extensions = const char* (*)(Display*, int);
    using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    Display* const display = system.info.x11.display;
    // An address alone proves nothing, as GLX may give one for a function that the driver lacks:
    // the extension list decides.
    const char* const offered = extensions && copy ? extensions(display, DefaultScreen(display)) : nullptr;
    if (!offered || std::string_view(offered).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return {};
    return [copy, display, drawable = system.info.x11.window](const SDL_Rect& area) {
        copy(display, drawable, area.x, area.y, area.w, area.h);
    };
}

} // namespace engine
