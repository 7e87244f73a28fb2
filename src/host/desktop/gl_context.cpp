#include "host/desktop/gl_context.h"

#include <SDL.h>

#include "platform/logging.h"

namespace {

constexpr const char* kNoDisplay = "Whirlcord found no display to open its window on: start it from a desktop session.";
constexpr const char* kNoGl =
    "Whirlcord needs OpenGL ES 3.0: install your graphics driver, or Mesa (libegl-mesa0 and libgl1-mesa-dri).";

constexpr float kPortraitAspect = 9 / 18.f;
constexpr float kShareOfDesktop = 0.9f;
constexpr glm::ivec2 kFallbackSize{450, 900};

[[noreturn]] void fail(const char* sentence) {
    logging::Verbose("SDL: {}", SDL_GetError());
    throw std::runtime_error(sentence);
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

glm::ivec2 sizeThatFitsDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
    const float height = kShareOfDesktop * std::min<float>(desktop.h, desktop.w / kPortraitAspect);
    return {height * kPortraitAspect, height};
}

}  // namespace

GlContext::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(kNoDisplay);
}

GlContext::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

GlContext GlContext::Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the quit event that SDL would turn Ctrl+C into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    GlContext context;
    context.open("", {1, 1}, SDL_WINDOW_HIDDEN);
    return context;
}

GlContext GlContext::InWindow(const char* title, std::optional<glm::ivec2> size) {
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (!isSet("SDL_VIDEODRIVER")) {
        const bool hasX11 = isSet("DISPLAY"), hasWayland = isSet("WAYLAND_DISPLAY");
        if (!hasX11 && !hasWayland) fail(kNoDisplay);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland");
    }
    // Through GLX, a missing driver ends the process with an X error instead of failing the call.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    GlContext context;
    context.open(title, size.value_or(sizeThatFitsDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return context;
}

void GlContext::open(const char* title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window) fail(kNoGl);
    _window.reset(window, SDL_DestroyWindow);

    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) fail(kNoGl);
    _context.reset(context, SDL_GL_DeleteContext);
}

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep memory in their globals, which looks leaked once they are unloaded: keep them loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
// The desktop bus library keeps a buffer that SDL never has it free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
