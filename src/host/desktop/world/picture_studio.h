#pragma once

#include <map>
#include <optional>

#include "host/desktop/world/world_painter.h"

/// Takes the pictures that canvases show of models and of off-screen cameras.
class PictureStudio {
public:
    PictureStudio(WorldPainter& painter, int cameraSamples) : _painter(painter), _cameraSamples(cameraSamples) {}

    /// A CanvasPainter::PictureSource. A model's picture is taken once for each size; a camera's at every call.
    unsigned TextureOf(const Sprite& sprite, IVec2 pixels);

private:
    unsigned modelTexture(const std::string& name, IVec2 pixels);
    unsigned cameraTexture(const std::string& name, IVec2 pixels);
    gl::Texture photograph(const SceneObject& model, int side);

    WorldPainter& _painter;
    int _cameraSamples;
    /// Empty for a template that could not be loaded, which is reported once.
    std::map<std::pair<std::string, int>, std::optional<gl::Texture>> _models;
    std::map<std::string, gl::Framebuffer> _cameras;
};
