#pragma once

#include <memory>

#include "platform/sprite.h"

/// Draws the running app's frames into a picture of its own, at the render resolution. Needs a current OpenGL ES 3.0
/// context for all its life, and serves one run of the app.
class Renderer {
public:
    /// Smooth edges cost a CPU rasteriser too much for play, but not for a screenshot.
    enum class Multisampling { OnGpuOnly, Always };

    explicit Renderer(Multisampling multisampling = Multisampling::OnGpuOnly);
    ~Renderer();

    /// To be called at the engine's drawing moment.
    void Draw();
    /// Gets one more shader ready ahead of its first use, while any are left. It spoils the last picture.
    void WarmUp();

    /// Scales the last picture into a rectangle of the window, counted in pixels from its bottom left, and blacks
    /// out the rest.
    void Present(IVec2 origin, IVec2 size) const;
    /// The last picture.
    Bitmap ReadPixels() const;
    /// How many triangles the last picture took, with those of the model pictures that were taken for it.
    int Triangles() const;
    /// Whether the last picture left out models whose pictures are still to be taken. The frames to come take them a
    /// few at a time, so as to keep within a frame's triangles.
    bool IsMissingPictures() const;

private:
    class Workings;

    std::unique_ptr<Workings> _workings;
};
