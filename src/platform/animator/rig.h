#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/animator/controller.h"
#include "platform/math.h"
#include "platform/ref.h"

class SceneObject;

namespace animation {

/// How each part of a controller stood before anything was played on it.
struct RestPose {
    struct Stance {
        Vec3 Position{0};
        Quat Rotation;
        Vec3 Scale{1};
        bool IsActive = true;
    };
    std::vector<Stance> Parts;
};

/// The object that a part stands for below `root`, if there is one.
Ref<SceneObject> FindPart(const Part& part, SceneObject& root);

/// The scene objects that a controller's parts stand for below one animator.
class Rig {
public:
    /// Takes the present pose for the rest pose, unless it is given one. Logs a missing part that is not optional.
    Rig(const Controller& controller, SceneObject& root, std::shared_ptr<const RestPose> rest);

    const std::shared_ptr<const RestPose>& Rest() const { return _rest; }
    /// Every channel at its rest value, for the layers to be laid over.
    std::span<float> BeginPose();
    /// Writes only what clips drive and has changed, so that tweens and game code can have the rest.
    void ShowPose();

private:
    void show(size_t part, SceneObject& object);

    const Controller* _controller;
    std::vector<Ref<SceneObject>> _objects;
    std::shared_ptr<const RestPose> _rest;
    std::vector<float> _neutral, _pose, _shown;
};

}  // namespace animation
