#pragma once

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Rasterises draw lists into a window.
class Renderer {
public:
    /// Takes the graphics card if there is one, unless told to draw in software. Throws when nothing can draw.
    Renderer(SDL_Window* window, bool software);

    /// In pixels.
    Vec2 OutputSize() const;
    void SetVerticalSync(bool on);

    void Draw(const DrawList& list);
    void Present();
    /// Waits until all that was handed over is drawn: without a graphics card, drawing goes on in threads of its own.
    void Finish();
    /// Draws into a picture of that size instead of the window.
    Bitmap Snapshot(const DrawList& list, int width, int height);

private:
    /// Whether the texture's uploaded copy is one that this renderer made.
    bool HasMade(const Texture& texture) const;
    /// Makes the textures that the list draws for the first time, and fills them from their files or with transparency.
    void UploadNewPages(const DrawList& list);
    /// Null when the driver has no room for it.
    SDL_Texture* Create(Texture& texture);
    /// Writes the changes made since the last frame. Null when the texture could not be made.
    SDL_Texture* Upload(Texture& texture);

    std::shared_ptr<SDL_Renderer> renderer_;
    std::vector<Vertex> flipped_;
    bool verticalSync_ = false;
    /// The software renderer cuts off the fractions of corners and sizes apart, which would open seams between quads.
    bool wholePixels_ = false;
};

} // namespace engine
