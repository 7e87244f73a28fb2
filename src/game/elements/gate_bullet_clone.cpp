#include "game/elements/gate_bullet_clone.h"

#include "game/shooting/bullet_rope.h"
#include "game/shooting/gun.h"

namespace game {
namespace {

/// Far enough behind the gate that a copy does not hit it again.
constexpr float kGunDistance = 1;
/// In a gate that is scaled or turned the copies do hit it again, and would multiply without end.
constexpr int kMostSplits = 3;

}  // namespace

void GateBulletClone::Describe(Fields<GateBulletClone>& fields) {
    fields.Add("DynamicPosOfGuns", &GateBulletClone::DynamicPosOfGuns)
        .Add("Guns", &GateBulletClone::Guns)
        .Add("Type", &GateBulletClone::Type);
}

void GateBulletClone::OnShooted(float amount, const Ref<Bullet>& bullet) {
    Gate::OnShooted(amount, bullet);
    const Vec3 hit = bullet->Object().Position();
    const Ref<BulletRope> rope = bullet.As<BulletRope>();
    for (const Ref<Gun>& gun : Guns) {
        if (!DynamicPosOfGuns) gun->Object().SetPosition({hit.x, hit.y, Object().Position().z + kGunDistance});
        if (!rope || rope->Splits >= kMostSplits) continue;
        if (const Ref<BulletRope> copy = gun->ShootBulletFromBullet(*rope)) copy->Splits = rope->Splits + 1;
    }
    bullet->DestroySelf(true);
}

}  // namespace game
