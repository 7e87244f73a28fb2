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
    ~TargetGuard() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    }

private:
    GLint _framebuffer = 0;
    GLint _viewport[4] = {};
};

/// An orthographic view that the meshes just fill.
View frame(const std::vector<Ref<Mesh>>& meshes, const Portrait& portrait, const Sky& sky) {
    const Quat rotation = FromEuler(portrait.View);
    MeshBounds seen;
    for (const Ref<Mesh>& mesh : meshes) {
        const Mat4 toSeen = glm::mat4_cast(glm::inverse(rotation)) * mesh->Object().WorldMatrix();
        for (const Geometry::Vertex& vertex : mesh->Baked()->Vertices) seen.Add(toSeen * Vec4(vertex.Position, 1));
    }
    const Vec3 size = glm::max(seen.Size(), 0.01f);
    const float half = std::max(size.x, size.y) / 2 * kMargin / portrait.Zoom;
    const Vec3 eye = rotation * (seen.Center() - kForward * size.z);
    View view(eye, rotation, glm::orthoLH_NO(-half, half, -half, half, 0.0f, 2 * size.z), sky);
    view.SunDirection = rotation * view.SunDirection;
    return view;
}

}  // namespace

unsigned PictureStudio::TextureOf(const Sprite& sprite, IVec2 pixels) {
    const bool isModel = sprite.GetKind() == Sprite::Kind::Model;
    return isModel ? modelTexture(sprite.Name(), pixels) : cameraTexture(sprite.Name(), pixels);
}

unsigned PictureStudio::modelTexture(const std::string& name, IVec2 pixels) {
    const int side =
        std::clamp(int(std::bit_ceil(unsigned(std::max(pixels.x, pixels.y)))), kSmallestSide, kLargestSide);
    const auto [entry, isNew] = _models.try_emplace({name, side});
    std::optional<gl::Texture>& picture = entry->second;
    try {
        if (isNew) picture = photograph(*LoadTemplate(name), side);
    } catch (const ContentError& error) {
        logging::Error("No picture can be taken of {}: {}", name, error.what());
    }
    return picture ? picture->Name() : 0;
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

gl::Texture PictureStudio::photograph(const SceneObject& model, int side) {
    std::vector<Ref<Mesh>> meshes = model.GetComponentsInChildren<Mesh>();
    std::erase_if(meshes, [](const Ref<Mesh>& mesh) { return !mesh->IsEnabled(); });
    const Ref<Portrait> chosen = model.GetComponent<Portrait>();
    const Portrait usual;
    const View view = frame(meshes, chosen ? *chosen : usual, *LoadAsset<Sky>(kStudioSky));

    Sighting sighting;
    for (const Ref<Mesh>& mesh : meshes) sighting.Add(*mesh, view);
    sighting.Shadows.clear();
    sighting.Sort();

    const TargetGuard guard;
    gl::Framebuffer target(IVec2(side), kModelSamples);
    _painter.Paint(target, view, sighting, WorldPainter::Backdrop::Clear);
    return std::move(target).TakePicture();
}
