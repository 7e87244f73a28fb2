/*
 * Carries a level element from loading through hits to its death and possible revival. Loading
 * settles health, value and mover once the record is in place. A bullet raises the value, wears
 * health down and pulses the shape, while the runner's touch affects health alone. Health at zero
 * leads to the virtual DestroySelf, which disables the element at once and hides it after a delay.
 * That delayed hiding can be cancelled through _hiding, which revive and OnDisable rely on.
 */
#include "runner/elements/level_element.h"

#include "common/extensions/value_extensions.h"
#include "common/utilities/game_utilities.h"
#include "framework/sound/haptic_manager.h"
#include "platform/canvas/label.h"

namespace quelbo::runner {

void LevelElement::Describe(Fields<LevelElement>& fields) {
    fields.Add("Value", &LevelElement::Value)
        .Add("MaxValue", &LevelElement::MaxValue)
        .Add("MultiplierShoot", &LevelElement::MultiplierShoot)
        .Add("Health", &LevelElement::Health)
        .Add("Shake", &LevelElement::Shake)
        .Add("Mover", &LevelElement::Mover)
        .Add("RandomAmount", &LevelElement::RandomAmount)
        .Add("IsShootTarget", &LevelElement::IsShootTarget)
        .Add("EnableBulletDestroyParticle", &LevelElement::EnableBulletDestroyParticle)
        .Add("DestroyBulletAfterHit", &LevelElement::DestroyBulletAfterHit)
        .Add("DestroySelfWhenPlayerCollider", &LevelElement::DestroySelfWhenPlayerCollider)
        .Add("DestroySelfDelay", &LevelElement::DestroySelfDelay)
        .Add("PreDestroyObjects", &LevelElement::PreDestroyObjects)
        .Add("EventDestroyed", &LevelElement::EventDestroyed)
        .Add("LevelObjectType", &LevelElement::LevelObjectType)
        .AddOptional("TextValue", &LevelElement::TextValue)
        .Add("VibrateOnPlayerHit", &LevelElement::VibrateOnPlayerHit)
        .Add("DontHideWhenDestroySelf", &LevelElement::DontHideWhenDestroySelf);
}

void LevelElement::OnCreate() {
    if (!Shake.Enabled) return;
    if (!Shake.Object) Shake.Object = Object();
    Shake.defaultScale = Shake.Object->LocalScale();
}

void LevelElement::OnLateUpdate() {
    if (Mover.Enabled) Mover.Step();
}

void LevelElement::OnDisable() {
    CoreMono::OnDisable();
    // Without this, an element switched on again within the delay would be hidden by the old wait.
    _hiding.Cancel();
}

void LevelElement::LoadFromLevelSave(const game::ILevelSaveData&) {
    // The file has scaled the element since its creation; a shot must not pulse it back to the template's size.
    if (Shake.Object) Shake.defaultScale = Shake.Object->LocalScale();
    // Init takes the present position as the centre of the limits, so it has to wait until the
    // element is placed.
    if (Mover.Enabled) Mover.Init(Object());
    if (Health.Enabled) {
        // The loaded health becomes the full mark, and Reset then refreshes bar and label. Without
        // a maximum of its own, the element takes the health rounded down: 25.5 gives a MaxValue
        // of 25.
        Health.defaultValue = Health.Value();
        Health.Reset();
        if (MaxValue == kNoMaxValue) MaxValue = FloatExtension::FloorToInt(Health.Value());
    }
    if (RandomAmount.Enabled) Value = RandomAmount.Value.Value();
    SetAlive(true);
    updateView();
}

void LevelElement::HitFromBullet(float amount, const Ref<game::Bullet>& bullet, Vec3) {
    const float power = MultiplierShoot * amount;
    // The cap applies to the value, not to the damage. With a multiplier of 2, an amount of 3 has
    // power 6; at Value 7 of 10 it adds 3, yet health loses 6.
    const float added = MaxValue >= 0 ? std::min(power, static_cast<float>(MaxValue) - Value) : power;
    AddValue(added);
    takeDamage(power);
    pulse();
    PlayParticle("Hit");
    OnShooted(added, bullet);
    playSoundHitFromBullet();
    updateView();
}

void LevelElement::HitFromPlayer(float amount) {
    if (VibrateOnPlayerHit) _hapticManager->Vibrate(HapticType::Light);
    takeDamage(amount);
    playSoundHitFromPlayer();
}

void LevelElement::SetColliders(bool isEnable) {
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) collider->SetEnabled(isEnable);
}

void LevelElement::DestroySelf() {
    // Cleared before the event is raised, so listeners see a dead element, and takeDamage does not
    // destroy it again.
    SetAlive(false);
    SetColliders(false);
    EventDestroyed.Invoke(*this);
    PlayParticle("Destroy");
    if (DontHideWhenDestroySelf) return;
    for (const Ref<SceneObject>& part : PreDestroyObjects) part->SetActive(false);
    hideLater(_hiding.Renew());
}

void LevelElement::updateView() {
    if (TextValue) TextValue->SetText(Corvane::GameUtilities::SignedWhole(Value));
}

void LevelElement::revive() {
    // A hide still pending from DestroySelf would otherwise switch the revived element off.
    _hiding.Cancel();
    Object().SetActive(true);
    for (const Ref<SceneObject>& part : PreDestroyObjects) part->SetActive(true);
    SetAlive(true);
    SetColliders(true);
}

void LevelElement::takeDamage(float amount) {
    if (!Health.Enabled) return;
    Health.SetValue(Health.Value() - amount);
    // The exact comparison works because SetValue clamps at 0: 3 health minus 5 gives 0, not -2.
    if (Health.Value() == 0 && IsAlive()) DestroySelf();
}

void LevelElement::pulse() {
    constexpr float kGrowth = 0.08f;
    constexpr float kSeconds = 0.07f;
    if (!Shake.Enabled || Shake.Magnitude <= 0 || !Shake.Object) return;
    // Each pulse starts from the default scale, so rapid shots do not add up their growth. A
    // Magnitude of 1 swells the object to 1.08 times its size.
    _pulse.Kill();
    Shake.Object->SetLocalScale(Shake.defaultScale);
    _pulse = tween::Scale(Shake.Object, Shake.defaultScale * (1 + kGrowth * Shake.Magnitude), kSeconds)
                 .Ease(Ease::OutBounce)
                 .Yoyo(2);
}

// Tweens are ended before the object is switched off, so none keeps running on a hidden element.
Task LevelElement::hideLater(CancelToken token) {
    co_await RealDelay(DestroySelfDelay, token);
    _pulse.Complete();
    tween::Kill(Object());
    Object().SetActive(false);
}

}  // namespace quelbo::runner
