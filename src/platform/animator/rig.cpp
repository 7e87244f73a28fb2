/*
 * Carries a blended pose over to scene objects. The constructor finds each part's object and notes
 * its rest pose; after that, each frame takes BeginPose, lets the layers write into the span, and
 * ends with ShowPose, which compares the result with the pose shown before. All the flat arrays
 * are indexed by part * kChannels + channel, as Track::Slot is.
 */
#include "platform/animator/rig.h"

#include <limits>

#include "platform/logging.h"
#include "platform/scene.h"

namespace animation {
namespace {

Ref<SceneObject> locate(const Part& part, SceneObject& root) {
    Ref<SceneObject> object = FindPart(part, root);
    if (!object && !part.Optional) logging::Error("{}: the animator finds no part \"{}\"", root.Path(), part.Path);
    return object;
}

std::shared_ptr<const RestPose> presentPose(const std::vector<Ref<SceneObject>>& objects) {
    auto pose = std::make_shared<RestPose>();
    for (const Ref<SceneObject>& object : objects) {
        // A missing object still gets a default stance, so that indexes stay in step with the
        // parts.
        RestPose::Stance& stance = pose->Parts.emplace_back();
        if (object)
            stance = {object->LocalPosition(), object->LocalRotation(), object->LocalScale(), object->IsActive()};
    }
    return pose;
}

}  // namespace

Ref<SceneObject> FindPart(const Part& part, SceneObject& root) {
    const Ref<SceneObject> object = root.Find(part.Path);
    // The path is tried first, then the name at any depth.
    return object ? object : root.FindDescendant(part.Path);
}

Rig::Rig(const Controller& controller, SceneObject& root, std::shared_ptr<const RestPose> rest)
    : _controller(&controller) {
    for (const Part& part : controller.Parts) _objects.push_back(locate(part, root));
    _rest = rest ? std::move(rest) : presentPose(_objects);
    for (const RestPose::Stance& stance : _rest->Parts) {
        // In the order of Channel: six offsets of 0, three factors of 1, then Active.
        _neutral.insert(_neutral.end(), {0, 0, 0, 0, 0, 0, 1, 1, 1, stance.IsActive ? 1.f : 0.f});
    }
    // NaN is unequal to everything, so the first ShowPose writes every driven channel.
    _shown.assign(_neutral.size(), std::numeric_limits<float>::quiet_NaN());
}

std::span<float> Rig::BeginPose() {
    return _pose = _neutral;
}

void Rig::ShowPose() {
    for (size_t part = 0; part < _objects.size(); ++part) {
        if (SceneObject* object = _objects[part].Get()) show(part, *object);
    }
    // Leaves an old pose in _pose, so BeginPose must refill it before the next ShowPose.
    _shown.swap(_pose);
}

void Rig::show(size_t part, SceneObject& object) {
    const auto slot = [&](Channel channel) { return part * kChannels + static_cast<size_t>(channel); };
    const auto vector = [&](Channel x) { return Vec3(_pose[slot(x)], _pose[slot(x) + 1], _pose[slot(x) + 2]); };
    const auto changed = [&](Channel first, size_t count) {
        for (size_t at = slot(first); at < slot(first) + count; ++at) {
            if (_pose[at] != _shown[at] && _controller->Parts[part].Driven[at % kChannels]) return true;
        }
        return false;
    };

    const RestPose::Stance& rest = _rest->Parts[part];
    // One changed axis writes all three, and an axis that no clip drives is then set to its rest
    // value.
    if (changed(Channel::MoveX, 3)) object.SetLocalPosition(rest.Position + vector(Channel::MoveX));
    if (changed(Channel::TurnX, 3)) object.SetLocalRotation(rest.Rotation * FromEuler(vector(Channel::TurnX)));
    if (changed(Channel::ScaleX, 3)) object.SetLocalScale(rest.Scale * vector(Channel::ScaleX));
    if (changed(Channel::Active, 1)) object.SetActive(_pose[slot(Channel::Active)] >= 0.5f);
}

}  // namespace animation
