#include "platform/desktop/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Device.h"
#include "platform/Platform.h"

namespace platform {
namespace {

/// The software rasteriser takes several MiB from the heap for each frame and gives them back at its end, more for a
/// larger window. Handing them to the system every time makes each frame fault them in again, so they stay.
constexpr int KeptHeapTop = 32 << 20;

void KeepFrameMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, KeptHeapTop);
#endif
}

}  // namespace

GlWindow::VideoSubsystem::VideoSubsystem(const char* drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(fmt::format("No display: {}", SDL_GetError()));
}

GlWindow::VideoSubsystem::~VideoSubsystem() {
    if (!isAbandoned) SDL_Quit();
}

GlWindow::GlWindow(const char* drivers, engine::Vector2Int size, std::uint32_t flags)
    : video(drivers), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    KeepFrameMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The renderer brings its own depth and multisampling buffers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(SDL_CreateWindow(std::string(ProductName).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, flags | SDL_WINDOW_OPENGL));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw StartError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
}

GlWindow::~GlWindow() = default;

void GlWindow::Abandon() {
    context.release();
    window.release();
    video.isAbandoned = true;
}

}  // namespace platform
