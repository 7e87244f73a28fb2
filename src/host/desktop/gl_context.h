#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>

struct SDL_Window;

/// An OpenGL ES 3.0 context, current for as long as it lives, with the SDL window that carries it.
/// Making one throws a plain sentence that tells the user what to do.
class GlContext {
public:
    /// Needs no display. Draw into a framebuffer.
    static GlContext Offscreen();
    /// In a resizable window. Without a size, it is a portrait window that fits the desktop.
    static GlContext InWindow(const char* title, std::optional<glm::ivec2> size);

    SDL_Window* NativeWindow() const { return _window.get(); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    GlContext() = default;
    void open(const char* title, glm::ivec2 size, unsigned flags);

    std::unique_ptr<Video> _video = std::make_unique<Video>();
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
};
