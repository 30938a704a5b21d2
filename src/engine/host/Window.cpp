#include "engine/host/Window.h"

#include "base/Numbers.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int MouseTouchId = -1;
constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 270;

constexpr std::pair<SDL_Keycode, TextEdit::Kind> EditingKeys[] = {
    {SDLK_BACKSPACE, TextEdit::Backspace}, {SDLK_DELETE, TextEdit::Delete},   {SDLK_LEFT, TextEdit::Left},
    {SDLK_RIGHT, TextEdit::Right},         {SDLK_HOME, TextEdit::Home},       {SDLK_END, TextEdit::End},
    {SDLK_RETURN, TextEdit::Submit},       {SDLK_KP_ENTER, TextEdit::Submit},
};

SDL_Window* OpenWindow(const WindowOptions& options) {
    // The renderer's context: the driver's core profile, and a window with colours alone, since the frame needs
    // nothing more, whether it is drawn in the window's back buffer or in a texture copied to it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.Width, options.Height, flags);
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    if (const SurfacePtr icon{options.Icon.empty() ? nullptr : IMG_Load(options.Icon.c_str())})
        SDL_SetWindowIcon(window, icon.get());
    return window;
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
    // Touch pads report fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const int id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Screen::Get().Size();
    if (finger.type == SDL_FINGERDOWN)
        Input::Get().Press(id, position);
    else if (finger.type == SDL_FINGERUP)
        Input::Get().Release(id, position);
    else
        Input::Get().Move(id, position);
}

} // namespace

Window::Video::Video(bool offscreen) {
    // Left to itself, SDL falls back on a driver that shows nothing, and the player would wait for a window for ever.
    // Wayland is tried only where it is announced, since its library prints a complaint of its own.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : drivers,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    if (!offscreen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    ChooseDriverSettings();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
    SDL_StopTextInput();
}

void Window::ChooseDriverSettings() {
    // The software driver takes in every triangle on the thread that hands it over, and the main thread has the
    // frame's own work to do: asked before it starts, the driver takes the calls in on a thread of its own. A choice
    // made in the environment is kept, and the driver's notice that the environment chose is not printed.
    static const bool chosen = [] {
        if (!SDL_getenv("mesa_glthread")) {
            setenv("mesa_glthread", "true", 1);
            setenv("MESA_DEBUG", "silent", 0);
        }
        return true;
    }();
    (void)chosen;
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options, const std::function<void()>& meanwhile)
    : video_(options.Offscreen), window_((meanwhile ? meanwhile() : void(), OpenWindow(options)), SDL_DestroyWindow) {
    renderer_.emplace(window_.get());
}

Window::~Window() = default;

void Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);

    Screen& screen = Screen::Get();
    const Vec2 size = renderer_->OutputSize();
    screen.Width = ToInt(size.x);
    screen.Height = ToInt(size.y);
    renderer_->SetVerticalSync(screen.VerticalSync);
    if (screen.KeepAwake && !screen.InBackground)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    FollowTextEntry();
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
    case SDL_QUIT:
        Screen::Get().QuitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        // Only a frame that changes is presented, so the window's pixels are drawn again wherever they may be lost.
        renderer_->Invalidate();
        Screen::Get().InBackground = SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.CancelTouches();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Press(MouseTouchId, ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Release(MouseTouchId, ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        input.Move(MouseTouchId, ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        input.Scroll(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        FeedFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key.keysym.sym, event.key.keysym.mod & KMOD_CTRL, event.key.repeat);
        break;
    case SDL_TEXTINPUT:
        input.Edit({TextEdit::Insert, event.text.text});
        break;
    case SDL_TEXTEDITING:
        input.Edit({TextEdit::Compose, event.edit.text});
        break;
    case SDL_TEXTEDITING_EXT:
        input.Edit({TextEdit::Compose, event.editExt.text});
        SDL_free(event.editExt.text);
        break;
    default:
        break;
    }
}

void Window::HandleKey(int key, bool control, bool repeated) {
    Input& input = Input::Get();
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !repeated)
        input.PressBack();
    if (key == SDLK_SPACE && !repeated && !input.TextEntryArea)
        input.PressSpace();
    if (key == SDLK_v && control) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        input.Edit({TextEdit::Insert, pasted ? pasted.get() : ""});
    }
    for (const auto& [editingKey, action] : EditingKeys) {
        if (key == editingKey)
            input.Edit({action});
    }
}

void Window::FollowTextEntry() {
    const std::optional<Rect>& area = Input::Get().TextEntryArea;
    if (std::exchange(textEntryArea_, area) == area)
        return;
    if (!area)
        return SDL_StopTextInput();
    const Vec2 corner = Vec2(area->X, Screen::Get().Size().y - area->Max().y) / PixelsPerPoint();
    const Vec2 size = area->Size() / PixelsPerPoint();
    const SDL_Rect place{ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y)};
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

Vec2 Window::PixelsPerPoint() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return renderer_->OutputSize() / Vec2(width, height);
}

Vec2 Window::ToScreen(int x, int y) const {
    const Vec2 pixel = Vec2(x, y) * PixelsPerPoint();
    return {pixel.x, renderer_->OutputSize().y - pixel.y};
}

} // namespace engine
