/*
 * Gives a bullet the look, power and unfurling of a rope level. Fire reads the power for the level
 * held at that moment, so SetLevel belongs before it.
 */
#include "game/shooting/bullet_rope.h"

#include "game/data/data_game.h"
#include "game/ropes/rope_skin.h"

namespace game {

void BulletRope::Describe(Fields<BulletRope>& fields) {
    fields.Add("Skin", &BulletRope::Skin)
        .Add("RopeAnimTime", &BulletRope::RopeAnimTime)
        .Add("RopeAnimDelay", &BulletRope::RopeAnimDelay);
}

void BulletRope::OnCreate() {
    Bullet::OnCreate();
    Skin->SetAnimFrame(0);
}

void BulletRope::SetLevel(int lvl) {
    _level = lvl;
    Skin->EnableSkin(lvl);
}

void BulletRope::SetGoldMode(bool isGold) {
    _goldMode = isGold;
    if (isGold) {
        Skin->EnableGoldSkin();
    } else {
        // The level is kept during gold mode, so its look can come back here.
        SetLevel(_level);
    }
}

void BulletRope::Fire() {
    Splits = 0;
    Power = _dataGame->Ropes.Items.at(_level).Power;
    // Sets the starting shape first, since the animation may begin only after its delay and a
    // reused bullet still has its last shape.
    Skin->SetAnimFrame(0);
    Skin->SetAnimFrame(1, RopeAnimTime, RopeAnimDelay);
}

void BulletRope::DestroySelf(bool playParticle) {
    Skin->Kill();
    Bullet::DestroySelf(playParticle);
}

}  // namespace game
