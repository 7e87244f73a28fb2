#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "host/desktop/gl_context.h"
#include "host/desktop/viewport.h"

class Engine;
union SDL_Event;
struct SDL_WindowEvent;

/// The game's window: it feeds an engine with input and time, and shows what the engine draws.
class Window {
public:
    /// Throws a plain sentence when there is no display or no OpenGL ES.
    explicit Window(std::optional<glm::ivec2> size);

    /// Tells the running engine the size of its screen.
    void ReportSize();
    /// Runs the started engine until the player closes the window. A halted engine's screen is drawn only when the
    /// window calls for it, and the window waits for events in between.
    void Run(Engine& engine);

private:
    void takeEvents(Engine& engine);
    void handle(const SDL_Event& event, Engine& engine);
    void handle(const SDL_WindowEvent& event, Engine& engine);
    void movePointer(int x, int y);
    void pressPointer(bool isDown);
    void cancelPointer();

    GlContext _context;
    Viewport _viewport;
    int _heightInPixels = 0;
    glm::vec2 _pixelsPerPoint{1};
    glm::vec2 _pointer{0};
    bool _isPointerDown = false;
    bool _isMinimised = false;
    /// The window needs drawing again, even where the picture has not changed.
    bool _isStale = true;
    bool _isClosed = false;
};
