/*
 * Runs a camera rig that follows a target and moves its camera between named poses. OnCreate
 * records the children as poses, and ChangeCamTo and ChangeCamFrom look them up and pass them to
 * moveTo, which jumps or tweens the camera inside the rig. Following and circling move the rig
 * itself, and _isCamLocked keeps the first from working against the second.
 */
#include "runner/camera/camera_manager.h"

#include "platform/camera.h"
#include "platform/chance.h"
#include "platform/clocks.h"
#include "platform/locale.h"
#include "platform/tween.h"

namespace quelbo::runner {

void LimitInfo::Describe(Fields<LimitInfo>& fields) {
    fields.Add("Enabled", &LimitInfo::Enabled).Add("MinMax", &LimitInfo::MinMax);
    // std::clamp needs its bounds in order, so they are checked, but only for a limit that is in
    // use.
    fields.Require([](const LimitInfo& limit) { return !limit.Enabled || limit.MinMax.x <= limit.MinMax.y; },
                   "the minimum is above the maximum");
}

void CameraManager::Describe(Fields<CameraManager>& fields) {
    fields.AddOptional("Target", &CameraManager::Target)
        .Add("FollowAxis", &CameraManager::FollowAxis)
        .Add("UseLocalSpaceOnFollow", &CameraManager::UseLocalSpaceOnFollow)
        .Add("SmoothSpeed", &CameraManager::SmoothSpeed)
        .Add("LimitX", &CameraManager::LimitX)
        .Add("LimitY", &CameraManager::LimitY)
        .Add("LimitZ", &CameraManager::LimitZ)
        .Add("EventAnimCompleted", &CameraManager::EventAnimCompleted);
}

void CameraManager::OnCreate() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        // The list is empty only for the first child, which stays active; the others serve just as
        // poses.
        if (!_listItems.empty()) child->SetActive(false);
        _listItems.push_back({locale::Lower(child->Name()), child->LocalPosition(), child->LocalEuler()});
    }
    Camera = Object().GetComponentInChildren<::Camera>();
    // Sets currState to the starting pose, so that ChangeCamFrom has one to return to before any
    // other change.
    if (Camera) ChangeCamTo(Camera->Object().Name(), 0);
}

void CameraManager::OnGameStart() {
    _isCamLocked = false;
}

void CameraManager::OnLateUpdate() {
    if (!_isCamLocked && Target) follow();
}

void CameraManager::ChangeCamTo(std::string_view camID, float animTime, float delay, Ease tweenType) {
    const CamProperty* pose = findPose(camID);
    if (!pose) return;
    currState = pose->Id;
    moveTo(*pose, animTime, delay, tweenType);
}

void CameraManager::ChangeCamFrom(std::string_view camID, float animTime, float delay, Ease tweenType) {
    const CamProperty* pose = findPose(camID);
    if (!pose) return;
    moveTo(*pose, 0, 0, tweenType);
    // currState still names the pose from before the jump. During a delay the camera waits at the
    // jumped-to pose, since a tween reads its start value only after the delay.
    if (const CamProperty* current = findPose(currState)) moveTo(*current, animTime, delay, tweenType);
}

Routine CameraManager::CameraShake(float duration, float magnitude) {
    const Ref<SceneObject> eye = Camera->Object();
    const Vec3 lastCameraPose = eye->LocalPosition();
    for (float elapsed = 0; elapsed < duration;) {
        const Vec3 jolt{chance::Cosmetic().Between(-1, 1), chance::Cosmetic().Between(-1, 1), 0};
        eye->SetLocalPosition(eye->LocalPosition() + jolt * magnitude);
        elapsed += clocks::Delta();
        co_await NextFrame();
    }
    // The jolts add up from frame to frame; this takes the camera back to where the shake began.
    eye->SetLocalPosition(lastCameraPose);
}

void CameraManager::SetCameraRotateAroundObject(float speed) {
    constexpr float kRise = 5;
    constexpr float kPitch = 13;
    _isCamLocked = true;
    SceneObject& rig = Object();
    rig.LookAt(Target->Position());
    rig.Move(kUp * kRise);
    // Keeps the heading that LookAt gave and replaces its pitch with a fixed one.
    rig.SetEuler({kPitch, rig.Euler().y, rig.Euler().z});
    circle(speed, _circling.Renew());
}

void CameraManager::PlayRotateAround(float time, int repeat) {
    // As orientations, 0 and 360 are the same, so only Beyond360 makes the rig turn. Linear avoids
    // slowing down at each repeat.
    tween::Rotate(Object(), {0, 360, 0}, time, tween::Turn::Beyond360).Ease(Ease::Linear).Loops(repeat);
}

// The pointer leads into _listItems, which is filled only in OnCreate, so it stays valid after
// that.
const CamProperty* CameraManager::findPose(std::string_view camID) const {
    const auto pose = std::ranges::find(_listItems, locale::Lower(camID), &CamProperty::Id);
    return pose != _listItems.end() ? &*pose : nullptr;
}

void CameraManager::moveTo(const CamProperty& pose, float time, float delay, Ease ease) {
    if (!Camera) return;
    SceneObject& eye = Camera->Object();
    // Earlier tweens would go on writing the same position and angles. A killed tween does not
    // complete, so an interrupted change raises no event, and neither does the jump below.
    tween::Kill(eye);
    if (time <= 0) {
        eye.SetLocalPosition(pose.LocalPos);
        eye.SetLocalEuler(pose.LocalRot);
        return;
    }
    tween::LocalMove(eye, pose.LocalPos, time).Ease(ease).Delay(delay);
    // Both tweens have the same length and delay, so one callback speaks for both. The move is
    // made first and advances first, so the position has arrived too when the event is raised. The
    // tie is needed because the callback captures the manager, while the tween's target is the
    // camera's object.
    tween::LocalRotate(eye, pose.LocalRot, time).Ease(ease).Delay(delay).TiedTo(this).OnComplete([this] {
        EventAnimCompleted.Invoke();
    });
}

void CameraManager::follow() {
    const Vec3 target = UseLocalSpaceOnFollow ? Target->LocalPosition() : Target->Position();
    const LimitInfo* limits[] = {&LimitX, &LimitY, &LimitZ};
    Vec3 position = Object().LocalPosition();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis that does not follow keeps its position, but its limit still applies.
        const float goal = limits[axis]->Apply(FollowAxis[axis] == 1 ? target[axis] : position[axis]);
        position[axis] =
            SmoothSpeed[axis] > 0 ? Lerp(position[axis], goal, Clamp01(SmoothSpeed[axis] * clocks::Delta())) : goal;
    }
    Object().SetLocalPosition(position);
}

Routine CameraManager::circle(float speed, CancelToken token) {
    constexpr float kDegreesPerSecond = 20;
    // Checked again after each frame, as the target may go away in between. At speed 1 a full
    // circle takes 18 seconds.
    while (Target) {
        Object().RotateAround(Target->Position(), kUp, clocks::Delta() * kDegreesPerSecond * speed);
        co_await NextFrame(token);
    }
}

}  // namespace quelbo::runner
