/*
 * Runs the main loop, and turns SDL events into engine input and state. Each turn waits for the
 * frame's moment, takes the events, lets the engine draw through the renderer, and then presents
 * and swaps. The event handlers and the loop share _isStale, _isMinimised and _isClosed, which
 * decide whether the loop draws, blocks or ends. ReportSize sets the viewport and the scale that
 * both drawing and pointer positions depend on.
 */
#include "host/desktop/window.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "host/desktop/renderer.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/logging.h"
#include "platform/screen.h"

namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr int kUsualFrameRate = 60;

/// Sleeps the rest of each frame away. A late frame moves the schedule on; nothing is caught up.
class Pacer {
public:
    /// Gives the seconds since the last call.
    double WaitForFrame(int framesPerSecond) {
        // At 60 frames a second a frame is due about 16.7 ms after the last one. If the work took
        // 5 ms, the thread sleeps for the rest; if it took 30 ms, the frame is due now and the
        // schedule starts again from here. The rate must be above zero, which frameRateFor
        // ensures.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
        // Measured after the sleep, so oversleeping and time blocked while waiting for events
        // count in the result. The first call measures from the construction of the pacer.
        const Clock::time_point before = std::exchange(_last, Clock::now());
        return std::chrono::duration<double>(_last - before).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    /// The first frame is due at once.
    Clock::time_point _due;
};

int frameRateFor(SDL_Window* window) {
    if (screen::TargetFrameRate() > 0) return screen::TargetFrameRate();
    // Zeroed, so that a failed query leaves a refresh rate of 0 and the usual rate is taken.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualFrameRate;
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LALT: return Key::LeftAlt;
        // Other keys are matched by the name SDL gives them. A key without a match is ignored by
        // pushKey.
        default: return input::KeyNamed(SDL_GetKeyName(code));
    }
}

void pushKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    // Holding a key down makes SDL repeat the event; dropping the repeats leaves one press and one
    // release.
    if (key && !event.repeat) input::PushKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

Window::Window(std::optional<glm::ivec2> size) : _context(GlContext::InWindow("Whirlcord", size)) {
    // A finger is the mouse too, and the click that brings the window to the front counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(_context.NativeWindow(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

// The constructor leaves _viewport unset, so this has to run before a picture is presented or a
// pointer position is converted. The engine is told the size of the viewport, not of the window.
void Window::ReportSize() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(_context.NativeWindow(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_context.NativeWindow(), &pixels.x, &pixels.y);
    // SDL gives mouse positions in points, which can be larger than pixels: 400 points across 800
    // pixels give a scale of 2. A size of zero points counts as 1, to avoid dividing by zero.
    _pixelsPerPoint = glm::vec2(pixels) / glm::vec2(glm::max(points, 1));
    _heightInPixels = pixels.y;
    _viewport = Viewport::Within(pixels);
    screen::SetDeviceSize(_viewport.Size.x, _viewport.Size.y);
    _isStale = true;
}

void Window::Run(Engine& engine) {
    // Created here, once the context exists, and destroyed on return while _context still lives.
    Renderer renderer;
    Pacer pacer;
    bool isFirstFrame = true;
    while (!application::IsQuitting()) {
        const double seconds = pacer.WaitForFrame(frameRateFor(_context.NativeWindow()));
        takeEvents(engine);
        if (_isClosed) return;
        engine.Frame(seconds, [&] { renderer.Draw(); });
        renderer.Present(_viewport.Origin, _viewport.Size);
        SDL_GL_SwapWindow(_context.NativeWindow());
        if (std::exchange(isFirstFrame, false)) logging::Verbose("The first frame is on screen.");
        if (engine.IsHalted()) {
            // Warming up would spoil the picture that the still screen keeps.
            _isStale = renderer.IsMissingPictures();
        } else {
            // Comes after the swap, when the picture it overwrites has already been shown.
            renderer.WarmUp();
        }
    }
}

void Window::takeEvents(Engine& engine) {
    // A still screen is drawn again only when the window has lost its picture or changed its size.
    const auto isIdle = [&] { return _isMinimised || (engine.IsHalted() && !_isStale); };
    SDL_Event event;
    while (!_isClosed && (isIdle() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event, engine);
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; return;
        case SDL_WINDOWEVENT: return handle(event.window, engine);
        case SDL_MOUSEMOTION: return movePointer(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Moves the pointer first, so that the press or release is reported where it happened.
            movePointer(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT) pressPointer(event.button.state == SDL_PRESSED);
            return;
        case SDL_MOUSEWHEEL: return input::PushWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return pushKey(event.key);
        case SDL_TEXTINPUT: return input::PushText(event.text.text);
    }
}

void Window::handle(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: _isStale = true; return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReportSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: cancelPointer(); return engine.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _isMinimised = true; return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _isMinimised = false;
            _isStale = true;
            return engine.SetPaused(false);
    }
}

void Window::movePointer(int x, int y) {
    // Takes the centre of the point and flips the vertical axis, since SDL counts from the top and
    // the viewport from the bottom. At a scale of 2 in a window 1600 pixels high, (10, 20) becomes
    // (21, 41) from the top left, and so (21, 1559) from the bottom left.
    const glm::vec2 fromTopLeft = (glm::vec2(x, y) + 0.5f) * _pixelsPerPoint;
    _pointer = _viewport.ToPicture({fromTopLeft.x, _heightInPixels - fromTopLeft.y}, screen::Size());
    input::PushPointerMove(_pointer);
}

void Window::pressPointer(bool isDown) {
    // Passes on changes only. A release that follows cancelPointer is dropped here, because the
    // cancel has already cleared the flag.
    if (std::exchange(_isPointerDown, isDown) == isDown) return;
    isDown ? input::PushPointerDown(_pointer) : input::PushPointerUp(_pointer);
}

void Window::cancelPointer() {
    if (std::exchange(_isPointerDown, false)) input::PushPointerCancel(_pointer);
}
