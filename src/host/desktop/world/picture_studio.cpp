/*
 * Supplies textures for sprites that show a model or a camera. For a model, Subject measures the
 * meshes, Shot frames and gathers them, and the painter draws them into a temporary framebuffer
 * whose picture is kept by name and side. For a camera, a framebuffer is kept by name and painted
 * again on each request. StartFrame resets the triangle budget that admits charges for new model
 * pictures, so it has to run once a frame.
 */
#include "host/desktop/world/picture_studio.h"

#include <GLES3/gl3.h>

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/camera.h"
#include "platform/content.h"
#include "platform/logging.h"
#include "platform/mesh.h"
#include "platform/scene.h"

namespace {

constexpr const char* kStudioSky = "art/skies#studio";
constexpr int kSmallestSide = 128, kLargestSide = 1024, kModelSamples = 4;
constexpr float kMargin = 1.04f;

/// Puts the framebuffer and the viewport back as they were.
class TargetGuard {
public:
    TargetGuard() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_VIEWPORT, _viewport);
    }
    TargetGuard(const TargetGuard&) = delete;
    // Runs on every way out of the scope, an exception included, so the caller's drawing goes on
    // where it was.
    ~TargetGuard() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    }

private:
    GLint _framebuffer = 0;
    GLint _viewport[4] = {};
};

/// A model as its pictures show it: its meshes, in the box that they fill as the portrait's camera sees them.
struct Subject {
    explicit Subject(const SceneObject& model) : Meshes(model.GetComponentsInChildren<Mesh>()) {
        std::erase_if(Meshes, [](const Ref<Mesh>& mesh) { return !mesh->IsEnabled(); });
        const Ref<Portrait> chosen = model.GetComponent<Portrait>();
        // Stands in for a model without a Portrait, so such a model takes that type's default view
        // and zoom.
        const Portrait usual;
        const Portrait& portrait = chosen ? *chosen : usual;
        Rotation = FromEuler(portrait.View);
        Zoom = portrait.Zoom;
        for (const Ref<Mesh>& mesh : Meshes) {
            // Undoing the camera's rotation puts every vertex on the camera's axes, so x and y of
            // the box are the picture's width and height, and z runs along the line of sight.
            const Mat4 toSeen = glm::mat4_cast(glm::inverse(Rotation)) * mesh->Object().WorldMatrix();
            for (const Geometry::Vertex& vertex : mesh->Baked()->Vertices) Seen.Add(toSeen * Vec4(vertex.Position, 1));
        }
    }

    /// How much of the model a picture spans, in the model's units.
    float Width() const {
        // The floor keeps the span above zero for a model that is flat or has no meshes. The
        // longer side counts because the picture is square: a model 1 wide and 2 high at zoom 1
        // spans 2.08, and at zoom 2 it spans 1.04.
        const Vec3 size = glm::max(Seen.Size(), 0.01f);
        return std::max(size.x, size.y) * kMargin / Zoom;
    }

    /// An orthographic view that the meshes just fill.
    View Framing(const Sky& sky) const {
        // The eye stands one whole depth before the box's centre and the view reaches two depths.
        // A box 4 deep therefore lies between 2 and 6 of the 8 units, clear of both clip planes.
        const float half = Width() / 2, depth = std::max(Seen.Size().z, 0.01f);
        const Vec3 eye = Rotation * (Seen.Center() - kForward * depth);
        View view(eye, Rotation, glm::orthoLH_NO(-half, half, -half, half, 0.0f, 2 * depth), sky);
        // The sun turns along with the camera, so light falls from the same side of the picture
        // whichever way a portrait looks at its model.
        view.SunDirection = Rotation * view.SunDirection;
        return view;
    }

    std::vector<Ref<Mesh>> Meshes;
    Quat Rotation;
    float Zoom = 1;
    MeshBounds Seen;
};

/// What a picture of a model shows, ready to be painted. A picture is taken once and shown for as long as its cell is,
/// so it is taken of the finest meshes however small it is drawn.
struct Shot {
    Shot(const SceneObject& model, const Sky& sky) : Shot(Subject(model), sky) {}
    Shot(const Subject& subject, const Sky& sky) : Framing(subject.Framing(sky)) {
        for (const Ref<Mesh>& mesh : subject.Meshes) Seen.Add(*mesh, Framing, Mesh::Distance::Near);
        // Add gathers ground shadows too, but a portrait has no ground to lay them on.
        Seen.Shadows.clear();
        Seen.Sort();
    }

    // Counts whole index triples over both passes, which is the cost that admits weighs before
    // anything is drawn.
    int Triangles() const {
        int triangles = 0;
        for (const std::vector<Sighting::Piece>* pieces : {&Seen.Opaque, &Seen.SeeThrough}) {
            for (const Sighting::Piece& piece : *pieces) triangles += int(piece.Draw.Section->IndexCount / 3);
        }
        return triangles;
    }

    View Framing;
    Sighting Seen;
};

}  // namespace

unsigned PictureStudio::TextureOf(const Sprite& sprite, IVec2 pixels) {
    const bool isModel = sprite.GetKind() == Sprite::Kind::Model;
    return isModel ? modelTexture(sprite.Name(), pixels) : cameraTexture(sprite.Name(), pixels);
}

unsigned PictureStudio::modelTexture(const std::string& name, IVec2 pixels) {
    // Rounding up to a power of two lets similar sizes share one picture: 300 by 200 gives 512, 90
    // gives 128, and 2000 is held at 1024.
    const int side =
        std::clamp(int(std::bit_ceil(unsigned(std::max(pixels.x, pixels.y)))), kSmallestSide, kLargestSide);
    const std::pair key{name, side};
    if (const auto picture = _models.find(key); picture != _models.end()) return picture->second.Name();
    if (_unloadable.contains(name)) return 0;
    try {
        const Shot shot(*LoadTemplate(name), *LoadAsset<Sky>(kStudioSky));
        // Nothing is stored on refusal, so the next request for this name and side tries again.
        // The shot has to be built first, since its triangles are known only then.
        if (!admits(shot.Triangles())) return 0;
        // Locals die in reverse order, so declaring the guard before the target brings the old
        // binding back after the target is gone.
        const TargetGuard guard;
        gl::Framebuffer target(IVec2(side), kModelSamples);
        _painter.Paint(target, shot.Framing, shot.Seen, WorldPainter::Backdrop::Clear);
        return _models.emplace(key, std::move(target).TakePicture()).first->second.Name();
    } catch (const ContentError& error) {
        // The name goes in without a size, so a template that failed once is not loaded again for
        // another size.
        _unloadable.insert(name);
        logging::Error("No picture can be taken of {}: {}", name, error.what());
        return 0;
    }
}

unsigned PictureStudio::cameraTexture(const std::string& name, IVec2 pixels) {
    const Ref<Camera> camera = Camera::Drawing(name);
    if (!camera) return 0;
    const TargetGuard guard;
    auto target = _cameras.find(name);
    // A change of size needs a new framebuffer, which takes the old one's place under the same
    // name.
    if (target == _cameras.end() || target->second.Size() != pixels) {
        target = _cameras.insert_or_assign(name, gl::Framebuffer(pixels, _cameraSamples)).first;
    }
    const View view(*camera, pixels);
    _painter.Paint(target->second, view, LookAtWorld(view, camera->LayerMask()), WorldPainter::Backdrop::Clear);
    return target->second.Picture().Name();
}

void PictureStudio::StartFrame() {
    _spent = 0;
    _isWaiting = false;
}

// The first picture of a frame passes whatever it costs, or one above the limit would never be
// taken. After 6000 triangles a picture of 5000 has to wait, but a later one of 3000 still fits,
// because a refusal spends nothing.
bool PictureStudio::admits(int triangles) {
    if (_spent > 0 && _spent + triangles > kTrianglesPerFrame) {
        _isWaiting = true;
        return false;
    }
    _spent += triangles;
    return true;
}
