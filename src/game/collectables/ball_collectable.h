#pragma once

#include "game/collectables/collectable.h"

namespace game {

/// Swells and rolls ahead with every hit, and is full at its MaxValue.
class BallCollectable : public Collectable {
public:
    static void Describe(Fields<BallCollectable>& fields);
    void OnCreate() override;

    /// The growth for each unit of value, up to MaxScale if that is above -1.
    float SpeedScale = 1;
    float MaxScale = -1;
    /// A hit rolls it this far times its scale, and no further than MaxForwardDistance in all.
    float SpeedForward = -1;
    float MaxForwardDistance = -1;
    /// Degrees a hit.
    float RollSpeed = 0;
    /// What grows. It stands at the ball's origin.
    Ref<SceneObject> AnimTarget;
    /// Optional.
    Ref<SceneObject> RollObject;
    float AnimTime = 0;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;
    void playSoundHitFromBullet() override;

private:
    /// Where the hits so far are taking the ball.
    struct Growth {
        float Scale;
        Vec3 Position;
        float StartZ;
    };

    void grow(float amount);
    void stopMoving();

    /// Taken at the first hit, which also serves a clone.
    std::optional<Growth> _growth;
};

}  // namespace game

struct CollectableBallData : game::CollectableSaveData {
    static void Describe(Fields<CollectableBallData>& fields);

    float SpeedScale = 0;
    float MaxScale = 0;
    float SpeedForward = 0;
    float MaxForwardDistance = 0;
};

class CollectableBallSL : public CollectableRecord<game::BallCollectable, CollectableBallData> {
    void loadOwn(game::BallCollectable& ball) const override;
    void saveOwn(const game::BallCollectable& ball) override;
};
