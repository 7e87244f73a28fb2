#include "host/desktop/world/picture_studio.h"

#include <GLES3/gl3.h>

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/camera.h"
#include "platform/content.h"
#include "platform/logging.h"
#include "platform/mesh.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace {

constexpr const char* kStudioSky = "art/skies#studio";
constexpr int kSmallestSide = 128, kLargestSide = 1024, kModelSamples = 4;
constexpr float kMargin = 1.04f;
/// A model whose unit of length is drawn across less than this share of the screen's height is taken of its coarse
/// meshes. The figures in a page of shop cells are, and the pictures of a page are all taken in the frame that first
/// shows it. A pet, which is smaller, is drawn larger in a cell of the same size and keeps its fine meshes.
constexpr float kLargestCoarseUnit = 0.054f;

/// Puts the framebuffer and the viewport back as they were.
class TargetGuard {
public:
    TargetGuard() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_VIEWPORT, _viewport);
    }
    TargetGuard(const TargetGuard&) = delete;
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
        const Portrait usual;
        const Portrait& portrait = chosen ? *chosen : usual;
        Rotation = FromEuler(portrait.View);
        Zoom = portrait.Zoom;
        for (const Ref<Mesh>& mesh : Meshes) {
            const Mat4 toSeen = glm::mat4_cast(glm::inverse(Rotation)) * mesh->Object().WorldMatrix();
            for (const Geometry::Vertex& vertex : mesh->Baked()->Vertices) Seen.Add(toSeen * Vec4(vertex.Position, 1));
        }
    }

    /// How much of the model a picture spans, in the model's units.
    float Width() const {
        const Vec3 size = glm::max(Seen.Size(), 0.01f);
        return std::max(size.x, size.y) * kMargin / Zoom;
    }

    /// An orthographic view that the meshes just fill.
    View Framing(const Sky& sky) const {
        const float half = Width() / 2, depth = std::max(Seen.Size().z, 0.01f);
        const Vec3 eye = Rotation * (Seen.Center() - kForward * depth);
        View view(eye, Rotation, glm::orthoLH_NO(-half, half, -half, half, 0.0f, 2 * depth), sky);
        view.SunDirection = Rotation * view.SunDirection;
        return view;
    }

    std::vector<Ref<Mesh>> Meshes;
    Quat Rotation;
    float Zoom = 1;
    MeshBounds Seen;
};

Mesh::Distance detailFor(float pixelsPerUnit) {
    const bool isSmall = pixelsPerUnit < kLargestCoarseUnit * float(screen::Height());
    return isSmall ? Mesh::Distance::Far : Mesh::Distance::Near;
}

}  // namespace

unsigned PictureStudio::TextureOf(const Sprite& sprite, IVec2 pixels) {
    const bool isModel = sprite.GetKind() == Sprite::Kind::Model;
    return isModel ? modelTexture(sprite.Name(), pixels) : cameraTexture(sprite.Name(), pixels);
}

unsigned PictureStudio::modelTexture(const std::string& name, IVec2 pixels) {
    const auto [width, isNew] = _widths.try_emplace(name);
    try {
        if (isNew) width->second = Subject(*LoadTemplate(name)).Width();
        if (!width->second) return 0;
        const int longest = std::max(pixels.x, pixels.y);
        const int side = std::clamp(int(std::bit_ceil(unsigned(longest))), kSmallestSide, kLargestSide);
        const Mesh::Distance detail = detailFor(float(longest) / *width->second);
        const std::tuple key{name, side, detail};
        auto picture = _models.find(key);
        if (picture == _models.end())
            picture = _models.emplace(key, photograph(*LoadTemplate(name), side, detail)).first;
        return picture->second.Name();
    } catch (const ContentError& error) {
        width->second.reset();
        logging::Error("No picture can be taken of {}: {}", name, error.what());
        return 0;
    }
}

unsigned PictureStudio::cameraTexture(const std::string& name, IVec2 pixels) {
    const Ref<Camera> camera = Camera::Drawing(name);
    if (!camera) return 0;
    const TargetGuard guard;
    auto target = _cameras.find(name);
    if (target == _cameras.end() || target->second.Size() != pixels) {
        target = _cameras.insert_or_assign(name, gl::Framebuffer(pixels, _cameraSamples)).first;
    }
    const View view(*camera, pixels);
    _painter.Paint(target->second, view, LookAtWorld(view, camera->LayerMask()), WorldPainter::Backdrop::Clear);
    return target->second.Picture().Name();
}

gl::Texture PictureStudio::photograph(const SceneObject& model, int side, Mesh::Distance detail) {
    const Subject subject(model);
    const View view = subject.Framing(*LoadAsset<Sky>(kStudioSky));
    Sighting sighting;
    for (const Ref<Mesh>& mesh : subject.Meshes) sighting.Add(*mesh, view, detail);
    sighting.Shadows.clear();
    sighting.Sort();

    const TargetGuard guard;
    gl::Framebuffer target(IVec2(side), kModelSamples);
    _painter.Paint(target, view, sighting, WorldPainter::Backdrop::Clear);
    return std::move(target).TakePicture();
}
