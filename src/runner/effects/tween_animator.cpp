/*
 * Plays a list of steps one after another on scene objects. Play makes a step current: a TWEEN
 * step gets tweens whose cycle reports reach onCycle, which ends the step and plays the next,
 * while a TIMEDELTA step is moved by OnUpdate. After the last step, onScriptEnd restarts the list
 * or lets it rest. OnCreate must capture the defaults before the first Play, since Restart and
 * absolute channels go back to them.
 */
#include "runner/effects/tween_animator.h"

#include "common/extensions/transform_extension.h"
#include "platform/clocks.h"
#include "platform/physics.h"

namespace quelbo::runner {
namespace {

// Reads the position in the channel's own space, moves the target to the start of its way and
// returns the end, in that same space, for the tween.
Vec3 startPosition(SceneObject& target, const AnimVector& channel) {
    const bool isLocal = channel.IsLocalSpace();
    const auto [start, end] = channel.Way(isLocal ? target.LocalPosition() : target.Position());
    TransformExtension::SetPosition(target, start, isLocal);
    return end;
}

Vec3 startRotation(SceneObject& target, const AnimVector& channel) {
    const bool isLocal = channel.IsLocalSpace();
    const auto [start, end] = channel.Way(isLocal ? target.LocalEuler() : target.Euler());
    TransformExtension::SetRotation(target, start, isLocal);
    return end;
}

Vec3 startScale(SceneObject& target, const AnimVector& channel) {
    const auto [start, end] = channel.Way(target.LocalScale());
    target.SetLocalScale(start);
    return end;
}

}  // namespace

void AnimVector::Describe(Fields<AnimVector>& fields) {
    fields.Add("Enabled", &AnimVector::Enabled)
        .Add("Direction", &AnimVector::Direction)
        .Add("Space", &AnimVector::Space);
    fields.Add("EnableX", &AnimVector::EnableX).Add("ValueX", &AnimVector::ValueX);
    fields.Add("EnableY", &AnimVector::EnableY).Add("ValueY", &AnimVector::ValueY);
    fields.Add("EnableZ", &AnimVector::EnableZ).Add("ValueZ", &AnimVector::ValueZ);
}

Vec3 AnimVector::ValuesOver(Vec3 rest) const {
    return {EnableX ? ValueX : rest.x, EnableY ? ValueY : rest.y, EnableZ ? ValueZ : rest.z};
}

// With x at 5 and ValueX at 3, a delta channel set to TO runs from 5 to 8, and otherwise from 8 to
// 5; an absolute one set to TO runs from 5 to 3. On an absolute channel, an axis that is switched
// off takes its default, not its current value.
std::pair<Vec3, Vec3> AnimVector::Way(Vec3 current) const {
    const bool isDelta = Space == SpaceType::WORLD_DELTA || Space == SpaceType::LOCAL_DELTA;
    const Vec3 other = isDelta ? current + ValuesOver(Vec3(0)) : ValuesOver(Default());
    return Direction == DirectionType::TO ? std::pair(current, other) : std::pair(other, current);
}

void TweenAnim::Describe(Fields<TweenAnim>& fields) {
    fields.AddOptional("Target", &TweenAnim::Target)
        .Add("AnimType", &TweenAnim::AnimType)
        .Add("DelayStart", &TweenAnim::DelayStart)
        .Add("Time", &TweenAnim::Time)
        .Add("Position", &TweenAnim::Position)
        .Add("Rotation", &TweenAnim::Rotation)
        .Add("Scale", &TweenAnim::Scale)
        .Add("Ease", &TweenAnim::Ease)
        .Add("IsYoyo", &TweenAnim::IsYoyo)
        .Add("Loop", &TweenAnim::Loop);
}

void TweenAnim::CaptureDefaults() {
    Position.defaultWorld = Target->Position();
    Position.defaultLocal = Target->LocalPosition();
    Rotation.defaultWorld = Target->Euler();
    Rotation.defaultLocal = Target->LocalEuler();
    // Scale is read and written only as local scale, so both defaults hold the same value.
    Scale.defaultWorld = Scale.defaultLocal = Target->LocalScale();
}

void TweenAnim::Reset() {
    repeat = 0;
    if (Position.Enabled) TransformExtension::SetPosition(*Target, Position.Default(), Position.IsLocalSpace());
    if (Rotation.Enabled) TransformExtension::SetRotation(*Target, Rotation.Default(), Rotation.IsLocalSpace());
    if (Scale.Enabled) Target->SetLocalScale(Scale.Default());
}

void TweenAnimator::Describe(Fields<TweenAnimator>& fields) {
    fields.Add("AutoStart", &TweenAnimator::AutoStart)
        .Add("Anims", &TweenAnimator::Anims)
        .Add("ColliderTags", &TweenAnimator::ColliderTags)
        .Add("Loop", &TweenAnimator::Loop)
        .Operation("Play", &TweenAnimator::Play)
        .Operation("Restart", &TweenAnimator::Restart)
        .Operation("Stop", &TweenAnimator::Stop);
}

void TweenAnimator::OnCreate() {
    // Targets are filled in before CaptureDefaults, which dereferences them, and also for an
    // object that leaves at the IsInited check.
    for (TweenAnim& step : Anims) {
        if (!step.Target) step.Target = Object();
    }
    if (IsInited) return;
    // All defaults are taken before anything plays, so steps that share a target record the same
    // untouched pose.
    for (TweenAnim& step : Anims) step.CaptureDefaults();
    _isCaptured = true;
    _repeatCounter = Loop;
    if (!startsBy(AutoStartEnum::ON_INIT)) return;
    SetEnabled(true);
    Play();
}

void TweenAnimator::OnEnable() {
    if (!startsBy(AutoStartEnum::ON_ENABLE)) return;
    // Running tweens must go first, or they would move the targets on after Restart has reset
    // them.
    Stop();
    _repeatCounter = Loop;
    Restart();
}

void TweenAnimator::OnGameStart() {
    if (startsBy(AutoStartEnum::ON_STARTGAME)) Play();
}

void TweenAnimator::OnTriggerEnter(Collider& other) {
    if (!startsBy(AutoStartEnum::ON_TRIGGER_ENTER)) return;
    if (!ColliderTags.empty() && std::ranges::find(ColliderTags, other.Object().Tag()) == ColliderTags.end()) return;
    Play();
    if (const Ref<Collider> own = GetComponent<Collider>()) own->SetEnabled(false);
}

void TweenAnimator::OnUpdate() {
    if (_current < 0) return;
    const TweenAnim& step = Anims[_current];
    if (!step.isStarted || step.AnimType != EAnimType::TIMEDELTA) return;
    // The values are speeds per second here: a ValueX of 90 over an update of 0.02 seconds gives
    // 1.8.
    const auto change = [](const AnimVector& channel) { return channel.ValuesOver(Vec3(0)) * clocks::Delta(); };
    if (step.Position.Enabled)
        TransformExtension::AddPosition(*step.Target, change(step.Position), step.Position.IsLocalSpace());
    if (!step.Rotation.Enabled) return;
    // Adding to the Euler angles as read back would stick at 90 degrees about x, where their form flips.
    const Vec3 turn = change(step.Rotation);
    // The y turn multiplies from the left and so acts about the parent's axis; x and z multiply
    // from the right and act about the target's own. Normalizing keeps rounding errors from
    // building up over many updates.
    step.Target->SetLocalRotation(
        glm::normalize(FromEuler({0, turn.y, 0}) * step.Target->LocalRotation() * FromEuler({turn.x, 0, turn.z})));
}

void TweenAnimator::Play(int index) {
    if (index < 0 || index >= std::ssize(Anims)) return;
    // This is set before the tweens start, because onCycle drops reports from a step that is not
    // current.
    _current = index;
    Anims[index].isStarted = true;
    if (Anims[index].AnimType == EAnimType::TWEEN) startTweens(index);
}

void TweenAnimator::Restart() {
    for (TweenAnim& step : Anims) step.Reset();
    Play();
}

void TweenAnimator::Stop() {
    for (const TweenAnim& step : Anims) tween::Kill(step.Target);
    StopRoutines();
}

void TweenAnimator::startTweens(int index) {
    const TweenAnim& step = Anims[index];
    tween::Kill(step.Target);
    SceneObject& target = *step.Target;
    // Every channel puts the target where the step starts, enabled or not; only the enabled ones move it from there.
    const Vec3 position = startPosition(target, step.Position);
    const Vec3 rotation = startRotation(target, step.Rotation);
    const Vec3 scale = startScale(target, step.Scale);

    // A TWEEN step needs at least one enabled channel: without a tween there is no cycle report,
    // and the list does not move on.
    std::vector<Tween> tweens;
    if (step.Position.Enabled) {
        tweens.push_back(step.Position.IsLocalSpace() ? tween::LocalMove(target, position, step.Time)
                                                      : tween::Move(target, position, step.Time));
    }
    if (step.Rotation.Enabled) {
        tweens.push_back(step.Rotation.IsLocalSpace() ? tween::LocalRotate(target, rotation, step.Time)
                                                      : tween::Rotate(target, rotation, step.Time));
    }
    if (step.Scale.Enabled) tweens.push_back(tween::Scale(target, scale, step.Time));

    const int cycles = step.Loop == 0 ? 1 : step.Loop;
    for (Tween& tween : tweens) {
        // Every channel gets the same delay, ease and cycle count; that keeps them level, so that
        // one can report for all.
        tween.Delay(step.DelayStart).Ease(step.Ease).TiedTo(this);
        step.IsYoyo ? tween.Yoyo(cycles) : tween.Loops(cycles);
    }
    // The channels run in step, so the last reports for all: a cycle counts once, when every channel has made it.
    if (!tweens.empty()) tweens.back().OnCycle([this, index] { onCycle(index); });
}

void TweenAnimator::onCycle(int index) {
    TweenAnim& step = Anims[index];
    if (index != _current || !step.isStarted) return;
    // The list waits for one pass of the step, or for two with IsYoyo: out and back. If the step's
    // own Loop asks for more cycles, their reports find isStarted false and are ignored.
    const bool awaitsWayBack = ++step.repeat == 1 && step.IsYoyo;
    if (awaitsWayBack) return;
    step.isStarted = false;
    index + 1 < std::ssize(Anims) ? Play(index + 1) : onScriptEnd();
}

void TweenAnimator::onScriptEnd() {
    // A Loop of -1 restarts without end. With 3, the counter goes from 3 to 2 to 1 and the third
    // end is the last, so the list plays three times; 0 and 1 both play it once. Restart leaves
    // the counter alone, while OnCreate and OnEnable refill it.
    if (Loop != -1 && _repeatCounter < 2) return;
    if (Loop != -1) --_repeatCounter;
    Restart();
}

}  // namespace quelbo::runner
