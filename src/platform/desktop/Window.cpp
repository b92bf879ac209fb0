#include "platform/desktop/Window.h"

#include <cstdlib>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "platform/Platform.h"

namespace platform {
namespace {

/// Of the screen's usable height; the rest is for the title bar.
constexpr float MaxScreenShare = 0.92f;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw StartError("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// Left to itself, Xlib ends the process when the display goes or refuses a request, and the game would not save.
// Its handlers are the process's own, like this flag.
bool hasDisplayEnded = false;

void EndDisplay(std::string_view why) {
    if (!std::exchange(hasDisplayEnded, true)) engine::Log::Warning("{}. The game saves and ends.", why);
}

int OnConnectionLost(Display*) {
    EndDisplay("The connection to the display is lost");
    return 0;
}

/// Returning tells Xlib to take the connection as closed, so that the frame loop can end the game itself.
void KeepRunning(Display*, void*) {}

int OnRequestRefused(Display* display, XErrorEvent* error) {
    std::array<char, 256> text{};
    XGetErrorText(display, error->error_code, text.data(), text.size());
    EndDisplay(fmt::format("The display refused a request ({})", text.data()));
    return 0;
}

/// On Wayland, SDL itself reports a lost connection as a request to quit.
void WatchDisplay(SDL_Window* window) {
    hasDisplayEnded = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;

    XSetIOErrorHandler(OnConnectionLost);
    XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
    XSetErrorHandler(OnRequestRefused);
}

/// SDL keeps a press that the window has lost held too, and would then pass over the next press of the button as one
/// it already has. A release sent to the window itself ends SDL's press; the input queue, which has cancelled the
/// press by then, takes it for nothing. Only X11 lets a window send itself input.
void EndLostPress(SDL_Window* window) {
    int x = 0;
    int y = 0;
    if (!(SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK)) return;

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;

    XEvent release{};
    release.xbutton = {.type = ButtonRelease,
                       .display = info.info.x11.display,
                       .window = info.info.x11.window,
                       .x = x,
                       .y = y,
                       .state = Button1Mask,
                       .button = Button1,
                       .same_screen = True};
    XSendEvent(info.info.x11.display, info.info.x11.window, False, NoEventMask, &release);
    XFlush(info.info.x11.display);
}

}  // namespace

Window::Window(const std::optional<engine::Vector2Int>& size)
    : GlWindow(DisplayDrivers(), size.value_or(DefaultSize),
               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN) {
    // The engine makes the first touch move the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Controllers are only for rumble, so the game does without them when this fails.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    SDL_SetWindowMinimumSize(Handle(), MinimumSize.x, MinimumSize.y);
    if (!size) FitScreen();
    WatchDisplay(Handle());
    SDL_ShowWindow(Handle());
}

Window::~Window() {
    // Taking the window down would only meet more errors, and Xlib's own handlers again once SDL has put them back.
    if (hasDisplayEnded) Abandon();
}

void Window::FitScreen() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(Handle()), &screen) != 0) return;

    const float scale = std::min(screen.h * MaxScreenShare / DefaultSize.y, float(screen.w) / DefaultSize.x);
    if (scale >= 1) return;

    const engine::Vector2Int size = engine::Vector2(DefaultSize) * scale;
    SDL_SetWindowSize(Handle(), size.x, size.y);
    SDL_SetWindowPosition(Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetIcon(engine::Texture icon) {
    icon.FlipRows();
    auto* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                       icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(Handle(), surface);
    SDL_FreeSurface(surface);
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: isCloseRequested = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasFocus = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasFocus = false;
                if (InputQueue::LosesPresses(event)) EndLostPress(Handle());
                input.Add(event);
                break;
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
                break;
            default: input.Add(event);
        }
    }
    if (hasDisplayEnded) isCloseRequested = true;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED;
}

WindowLayout Window::Layout() const {
    WindowLayout layout;
    SDL_GetWindowSize(Handle(), &layout.windowSize.x, &layout.windowSize.y);
    SDL_GL_GetDrawableSize(Handle(), &layout.pixelSize.x, &layout.pixelSize.y);
    return layout;
}

void Window::Present(bool waitsForVerticalSync) {
    if (isVerticalSyncOn != waitsForVerticalSync) {
        isVerticalSyncOn = waitsForVerticalSync;
        SDL_GL_SetSwapInterval(waitsForVerticalSync ? 1 : 0);
    }
    SDL_GL_SwapWindow(Handle());
}

}  // namespace platform
