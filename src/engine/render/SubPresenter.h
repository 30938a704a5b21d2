#pragma once

#include <functional>

struct SDL_Rect;
struct SDL_Window;

namespace engine {

/// Copies a rectangle of the window's back buffer to what the window shows (x and y from the bottom left), where the
/// driver can: a software driver then sends the display only what changed, rather than the whole window. Empty where
/// it cannot.
std::function<void(const SDL_Rect&)> FindSubPresenter(SDL_Window* window);

} // namespace engine
