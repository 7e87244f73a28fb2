/*
 * Shows the remaining value as a cut-off height on the mesh and, if there is one, on a progress
 * bar. Both are redrawn at creation and after the base class has handled a hit. Destruction
 * reports a living boss as killed, hides the listed parts and then hands over to the base class;
 * OnLevelCreated shows the parts again.
 */
#include "game/collectables/sackboy_collectable.h"

#include "common/signals/mission_signals.h"
#include "framework/sound/game_sounds.h"
#include "platform/mesh.h"
#include "runner/effects/progress_bar.h"

namespace game {

void SackboyCollectable::Describe(Fields<SackboyCollectable>& fields) {
    fields.AddOptional("UIBar", &SackboyCollectable::UIBar)
        .Add("Mesh", &SackboyCollectable::Mesh)
        .Add("MatOffsetRange", &SackboyCollectable::MatOffsetRange)
        .Add("HideObjectsWhenKilled", &SackboyCollectable::HideObjectsWhenKilled)
        .Add("IsBoss", &SackboyCollectable::IsBoss);
}

void SackboyCollectable::OnCreate() {
    Collectable::OnCreate();
    updateCutoff();
}

void SackboyCollectable::OnLevelCreated() {
    for (const Ref<SceneObject>& part : HideObjectsWhenKilled) part->SetActive(true);
}

void SackboyCollectable::DestroySelf() {
    // The touch that spends its last health also destroys it, and it must count once.
    if (IsBoss && IsAlive()) signal->Fire<BossKilledSignal>();
    for (const Ref<SceneObject>& part : HideObjectsWhenKilled) part->SetActive(false);
    Collectable::DestroySelf();
}

void SackboyCollectable::OnShooted(float amount, const Ref<Bullet>& bullet) {
    Collectable::OnShooted(amount, bullet);
    updateCutoff();
}

void SackboyCollectable::playSoundHitFromBullet() {
    GameSounds::HIT_TO_COLLECTABLE_CHAR();
}

void SackboyCollectable::updateCutoff() {
    // A MaxValue of 0 counts as empty, which avoids a division by zero. With Value 5 of 20 and a
    // range of 0 to 2, the ratio 0.25 sets the height to 0.5.
    const float ratio = MaxValue > 0 ? Value / static_cast<float>(MaxValue) : 0;
    Mesh->OwnMaterial()->SetFloat(MAT_OFFSET_KEY, Lerp(MatOffsetRange.x, MatOffsetRange.y, Clamp01(ratio)));
    if (UIBar) UIBar->SetRatio(ratio);
}

}  // namespace game
