#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "host/desktop/world/world_painter.h"
#include "platform/mesh.h"

/// Takes the pictures that canvases show of models and of off-screen cameras.
class PictureStudio {
public:
    PictureStudio(WorldPainter& painter, int cameraSamples) : _painter(painter), _cameraSamples(cameraSamples) {}

    /// A CanvasPainter::PictureSource. A model's picture is taken once for each size; a camera's at every call. A model
    /// that is drawn small is taken of its coarse meshes, as the world draws one in the distance.
    unsigned TextureOf(const Sprite& sprite, IVec2 pixels);

private:
    unsigned modelTexture(const std::string& name, IVec2 pixels);
    unsigned cameraTexture(const std::string& name, IVec2 pixels);
    gl::Texture photograph(const SceneObject& model, int side, Mesh::Distance detail);

    WorldPainter& _painter;
    int _cameraSamples;
    /// How much of each model its pictures span, in its units; empty for a template that could not be loaded, which is
    /// reported once.
    std::map<std::string, std::optional<float>> _widths;
    std::map<std::tuple<std::string, int, Mesh::Distance>, gl::Texture> _models;
    std::map<std::string, gl::Framebuffer> _cameras;
};
