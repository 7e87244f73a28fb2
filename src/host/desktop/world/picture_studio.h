#pragma once

#include <map>
#include <set>

#include "host/desktop/world/world_painter.h"

/// Takes the pictures that canvases show of models and of off-screen cameras.
class PictureStudio {
public:
    /// New pictures of models take no more triangles than this in a frame, unless one picture alone does. A page of
    /// shop cells asks for a dozen figures at full detail at once, which together are more than a frame may draw
    /// beside the world and the widgets; the rest wait for the next frames and show nothing until then.
    static constexpr int kTrianglesPerFrame = 10000;

    PictureStudio(WorldPainter& painter, int cameraSamples) : _painter(painter), _cameraSamples(cameraSamples) {}

    /// A CanvasPainter::PictureSource. A model's picture is taken once for each size, of its finest meshes, and gives
    /// 0 while it waits for its frame; a camera's is taken at every call.
    unsigned TextureOf(const Sprite& sprite, IVec2 pixels);
    /// To be called before a frame is drawn: the pictures that waited in the last one take their turn.
    void StartFrame();
    /// Whether a model's picture was asked for in this frame and is still to be taken.
    bool IsWaiting() const { return _isWaiting; }

private:
    unsigned modelTexture(const std::string& name, IVec2 pixels);
    unsigned cameraTexture(const std::string& name, IVec2 pixels);
    bool admits(int triangles);

    WorldPainter& _painter;
    int _cameraSamples;
    std::map<std::pair<std::string, int>, gl::Texture> _models;
    /// Templates that could not be loaded, which are reported once.
    std::set<std::string> _unloadable;
    std::map<std::string, gl::Framebuffer> _cameras;
    int _spent = 0;
    bool _isWaiting = false;
};
