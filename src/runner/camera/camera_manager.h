#pragma once

#include "platform/ease.h"
#include "runner/core/core_obj.h"

class Camera;

namespace quelbo::runner {

struct CamProperty {
    std::string Id;
    Vec3 LocalPos{0};
    Vec3 LocalRot{0};
};

struct LimitInfo {
    static void Describe(Fields<LimitInfo>& fields);

    float Apply(float value) const { return Enabled ? std::clamp(value, MinMax.x, MinMax.y) : value; }

    bool Enabled = false;
    Vec2 MinMax{0};
};

/// The camera rig. It follows its target, and its children are the camera's poses by name, in either case; the first
/// child is also the camera.
class CameraManager : public CoreObj {
public:
    static void Describe(Fields<CameraManager>& fields);

    void OnCreate() override;
    void OnGameStart() override;
    void OnLateUpdate() override;

    /// An unknown pose is ignored.
    void ChangeCamTo(std::string_view camID, float animTime, float delay = 0, Ease tweenType = Ease::InOutSine);
    /// Jumps to a pose and moves back to the current one.
    void ChangeCamFrom(std::string_view camID, float animTime, float delay = 0, Ease tweenType = Ease::InOutSine);
    Routine CameraShake(float duration, float magnitude);
    /// Circles the target without end, and does not follow it until the next run starts.
    void SetCameraRotateAroundObject(float speed);
    /// Spins the rig; -1 repeats without end.
    void PlayRotateAround(float time, int repeat = -1);

    Ref<SceneObject> Target;
    /// An axis follows where this is exactly 1.
    Vec3 FollowAxis{1};
    bool UseLocalSpaceOnFollow = false;
    /// An axis snaps where this is 0.
    Vec3 SmoothSpeed{0};
    LimitInfo LimitX, LimitY, LimitZ;
    /// Raised when an animated change of pose arrives.
    Event<> EventAnimCompleted;
    Ref<::Camera> Camera;
    /// The last pose moved to, in lower case.
    std::string currState;

private:
    const CamProperty* findPose(std::string_view camID) const;
    void moveTo(const CamProperty& pose, float time, float delay, Ease ease);
    void follow();
    Routine circle(float speed, CancelToken token);

    std::vector<CamProperty> _listItems;
    bool _isCamLocked = false;
    CancelSource _circling;
};

}  // namespace quelbo::runner
