/*
 * Chooses the live virtual camera and brings the director's object to it. Enabled cameras stand in
 * a shared list whose last entry is live. Late in each frame the director lets that one follow its
 * target, then copies its position and shaken view, mixed with the old pose while a blend lasts.
 */
#include "platform/virtual_camera.h"

#include <numbers>

#include "platform/app_state.h"
#include "platform/clocks.h"
#include "platform/scene.h"

namespace {

/// No two axes keep step, so the shake does not repeat.
const Vec3 kShakeRates{1, 1.37f, 0.71f};

struct RunningCameras {
    std::vector<Ref<VirtualCamera>> InOrder;
};

}  // namespace

void VirtualCamera::Noise::Describe(Fields<Noise>& fields) {
    fields.Add("Amplitude", &Noise::Amplitude).Add("Frequency", &Noise::Frequency);
}

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.AddOptional("Follow", &VirtualCamera::Follow)
        .Add("FollowOffset", &VirtualCamera::FollowOffset)
        .Add("FollowShare", &VirtualCamera::FollowShare)
        .Add("Shake", &VirtualCamera::Shake);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    const auto& running = AppState<RunningCameras>().InOrder;
    return running.empty() ? nullptr : running.back();
}

void VirtualCamera::OnEnable() {
    AppState<RunningCameras>().InOrder.push_back(this);
}

void VirtualCamera::OnDisable() {
    // When the live camera goes, the one enabled before it becomes live again.
    std::erase_if(AppState<RunningCameras>().InOrder, [this](const auto& camera) { return camera.Get() == this; });
}

void VirtualCamera::Track() {
    // A share of 0 fixes that axis at the offset: a target at (4, 2, 0) with share (1, 0, 1) and
    // offset (0, 5, -10) gives (4, 5, -10).
    if (Follow && FollowOffset) Object().SetPosition(Follow->Position() * FollowShare + *FollowOffset);
}

Quat VirtualCamera::View() const {
    if (!Shake) return Object().Rotation();
    const float phase = static_cast<float>(clocks::Time() * Shake->Frequency * 2 * std::numbers::pi);
    // Multiplied on the right, so the shake turns about the camera's own axes.
    return Object().Rotation() * FromEuler(glm::sin(kShakeRates * phase) * Shake->Amplitude);
}

void CameraDirector::Describe(Fields<CameraDirector>& fields) {
    fields.Add("BlendSeconds", &CameraDirector::BlendSeconds);
}

void CameraDirector::OnLateUpdate() {
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    if (!live) return;
    live->Track();
    if (live.Get() != _shown.Get()) {
        // With nothing shown before, it cuts straight to the live camera. Otherwise it starts from
        // the director's present pose, even halfway through another blend.
        _secondsLeft = _shown ? BlendSeconds : 0;
        _startOffset = Object().Position() - live->Object().Position();
        _startRotation = Object().Rotation();
        _shown = live;
    }
    _secondsLeft = std::max(0.f, _secondsLeft - clocks::Delta());
    // Falls from 1 to 0: with 0.5 of 2 seconds left, about 0.16 of the offset remains. The test
    // also keeps a blend of no length out of smoothstep, which would divide by zero.
    const float behind = _secondsLeft > 0 ? glm::smoothstep(0.f, BlendSeconds, _secondsLeft) : 0;
    Object().SetPosition(live->Object().Position() + _startOffset * behind);
    Object().SetRotation(glm::slerp(live->View(), _startRotation, behind));
}
