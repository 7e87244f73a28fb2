#pragma once

#include "game/collectables/sphere_collectable.h"

class Mesh;

namespace game {

class GameManager;
class MoneyStack;

/// The watermelon: it leaks money with every hit, and bursts to drop the rest.
class ExplodeCollectable : public SphereCollectable {
public:
    struct MoneyInfo {
        static void Describe(Fields<MoneyInfo>& fields);

        /// Money for each unit of value that a hit adds.
        float DropMoneyMultiplerPerShoot = 1;
        float TotalMoney = 0;
        float DropMoneyDelay = 0;
        /// Dropped so far.
        float currMoney = 0;
    };

    static void Describe(Fields<ExplodeCollectable>& fields);
    void Construct(Ref<GameManager> gameManager) { _ropeGame = gameManager; }

    /// The value at which it bursts; never, when below 0.
    int ExplosionValue = -1;
    MoneyInfo MoneyParams;
    std::vector<Ref<SceneObject>> HideObjectsAfterExplode;
    float FractureForcePower = 1;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;
    void playSoundHitFromBullet() override;

private:
    void explode();
    void scatterPieces() const;
    /// No more than it has left.
    void dropMoney(float amount);

    std::vector<Ref<Mesh>> _fracturePartsMesh;
    Ref<SceneObject> _fracturePartsHolder;
    Ref<SceneObject> _coverMesh;

    Ref<GameManager> _ropeGame;
    Ref<MoneyStack> _moneyStack;
    float _explosionValue = 0;
    bool _isExploded = false;
};

}  // namespace game

struct CollectableExplodeData : CollectableSphereData {
    static void Describe(Fields<CollectableExplodeData>& fields);

    int ExplosionValue = 0;
    float DropMoneyPerShoot = 0;
    float TotalMoney = 0;
};

class CollectableExplodeSL : public FracturingRecord<game::ExplodeCollectable, CollectableExplodeData> {
    void loadOwn(game::ExplodeCollectable& melon) const override;
    void saveOwn(const game::ExplodeCollectable& melon) override;
};
