#pragma once

#include "game/ropes/rope.h"
#include "game/shooting/bullet.h"

namespace game {

class DataGame;
class RopeSkin;

/// A bullet with the look and the power of a rope level. It moves in every physics step as well as in every frame, so
/// it covers twice its `Speed`.
class BulletRope : public Bullet, public IRope {
public:
    static void Describe(Fields<BulletRope>& fields);
    void Construct(Ref<DataGame> dataGame) { _dataGame = dataGame; }

    void SetLevel(int lvl) override;
    int GetLevel() const override { return _level; }
    bool GoldMode() const { return _goldMode; }
    void SetGoldMode(bool isGold);

    /// Takes its level's power and unfurls.
    void Fire();
    void DestroySelf(bool playParticle) override;

    Ref<RopeSkin> Skin;
    float RopeAnimTime = 0;
    float RopeAnimDelay = 0;
    /// How many gates have split the shot that this bullet stems from.
    int Splits = 0;

private:
    void OnCreate() override;
    void OnPhysicsStep() override { fly(); }

    Ref<DataGame> _dataGame;
    int _level = 0;
    bool _goldMode = false;
};

}  // namespace game
