#pragma once

#include "platform/component.h"
#include "platform/tween.h"

class Label;
class LevelEndMoney;
class ParticleSystem;

namespace Corvane {
class UpgradeManager;
}

/// A box of the box run. Each shot takes one off its count, and at none it breaks and drops its money.
class LevelEndObject : public Component {
public:
    static void Describe(Fields<LevelEndObject>& fields);
    void Construct(Ref<Corvane::UpgradeManager> upgradeManager) { _upgradeManager = upgradeManager; }

    /// Prices the money and, from then on, hears the income upgrade, which prices it only if nothing has yet.
    void Init(float count);
    /// Prices its money by the income upgrade, unless that has been done.
    void LoadData();
    void TakeShot();

private:
    void OnCreate() override;
    void showCount();
    void breakUp();

    float _scaleMultiplier = 1.05f;
    float _duration = 0.2f;
    Ref<LevelEndMoney> _levelEndMoney;
    Ref<Label> _countText;
    Ref<ParticleSystem> _fxBrickParticle;

    Ref<Corvane::UpgradeManager> _upgradeManager;
    float _count = 0;
    /// The Income upgrade's value, as last read.
    float _dataIncome = 0;
    bool _isBroken = false;
    Vec3 _startScale{1};
    Tween _scaleTween;
};

/// The trigger of the LevelEndObject beside it.
class LevelEndObjectCollision : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
