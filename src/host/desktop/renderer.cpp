/*
 * Composes each frame in an offscreen framebuffer, from which Present fills the window and
 * ReadPixels takes a bitmap. Draw collects the screen layers before it paints anything, because
 * the areas they cover are passed to the world painting beneath them. The world goes in first,
 * then the layers in order. Workings owns the painters and the framebuffer, and Renderer forwards
 * to it.
 */
#include "host/desktop/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "host/desktop/world/picture_studio.h"
#include "host/desktop/world/rehearsal.h"
#include "platform/camera.h"
#include "platform/canvas/drawing.h"
#include "platform/screen.h"

namespace {

constexpr int kSamples = 4;

void clearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class Renderer::Workings {
public:
    explicit Workings(int samples) : _samples(samples) {}

    void Draw() {
        const IVec2 size = glm::max(IVec2(screen::Size()), 1);
        _studio.StartFrame();
        // The framebuffer is replaced only when the render size changes, so a steady size
        // allocates nothing here.
        if (Target.Size() != size) Target = gl::Framebuffer(size, _samples);
        const std::vector<canvas::ScreenLayer> layers = canvas::DrawScreen();
        std::vector<paint::Cover> covers;
        std::vector<size_t> firstInFront;
        for (const canvas::ScreenLayer& layer : layers) {
            std::ranges::copy(_canvas.CoversOf(layer.Items, layer.Size, size), std::back_inserter(covers));
            // Counts the covers up to and including this layer, so the covers from that index on
            // belong to the layers in front of it. With 2, 0 and 3 covers the entries are 2, 2 and
            // 5: the first layer is given the last three covers, and the last layer none.
            firstInFront.push_back(covers.size());
        }
        drawWorld(covers);
        for (size_t i = 0; i < layers.size(); ++i) {
            _canvas.PaintScreen(layers[i].Items, layers[i].Size, size, std::span(covers).subspan(firstInFront[i]));
        }
        Triangles = _world.EndFrame() + _canvas.TakeTriangleCount();
    }

    void WarmUp() {
        if (_rehearsal.IsOver()) return;
        _rehearsal.Step(_world, Target);
        if (_rehearsal.IsOver()) glReleaseShaderCompiler();
    }

    bool IsMissingPictures() const { return _studio.IsWaiting(); }

    gl::Framebuffer Target{IVec2(1)};
    int Triangles = 0;

private:
    void drawWorld(std::span<const paint::Cover> covers) {
        // A single cover as large as the whole target hides the world, so a black picture is
        // enough behind it. Several covers that hide it only together do not count.
        const auto hidesAll = [&](const paint::Cover& cover) { return cover.Max - cover.Min == Target.Size(); };
        const Ref<Camera> camera = Camera::Main();
        if (!camera || std::ranges::any_of(covers, hidesAll)) {
            Target.Bind();
            clearToBlack();
            Target.Resolve();
            return;
        }
        const View view(*camera, Target.Size(), covers);
        _world.Paint(Target, view, LookAtWorld(view, camera->LayerMask()), WorldPainter::Backdrop::Sky,
                     canvas::DrawWorld(view.Eye, view.Rotation, view.Light.Haze.y));
    }

    int _samples;
    // The lambda reaches _studio, which is constructed after this member, so the canvas painter
    // must not call it while it is being constructed. The order of these members matters: _world
    // takes _canvas, and _studio takes _world and _samples.
    CanvasPainter _canvas{[this](const Sprite& sprite, IVec2 pixels) { return _studio.TextureOf(sprite, pixels); }};
    WorldPainter _world{_canvas};
    PictureStudio _studio{_world, _samples};
    Rehearsal _rehearsal;
};

Renderer::Renderer(Multisampling multisampling)
    : _workings(std::make_unique<Workings>(multisampling == Multisampling::Always || !gl::IsCpuRasteriser() ? kSamples
                                                                                                            : 1)) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    _workings->Draw();
}

void Renderer::WarmUp() {
    _workings->WarmUp();
}

void Renderer::Present(IVec2 origin, IVec2 size) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clears the whole window before the copy, which leaves the bars beside the picture black.
    clearToBlack();
    _workings->Target.CopyToWindow(origin, size);
}

Bitmap Renderer::ReadPixels() const {
    const gl::Framebuffer& target = _workings->Target;
    return {target.Size().x, target.Size().y, target.ReadPixels()};
}

int Renderer::Triangles() const {
    return _workings->Triangles;
}

bool Renderer::IsMissingPictures() const {
    return _workings->IsMissingPictures();
}
