#pragma once

#include "framework/upgrades/upgrade_type.h"
#include "runner/core/core_obj.h"

namespace Corvane {
class UpgradeButton;
class UpgradeManager;
}  // namespace Corvane

namespace game {

/// The four stats of the run, and the pacing of its shots.
class DataShooter : public quelbo::runner::CoreObj {
public:
    /// A stat: its default, plus what its upgrade gives, plus what this run has added.
    class Property {
    public:
        static void Describe(Fields<Property>& fields);

        float GetValue();
        /// Lasts until the next level is created.
        void AddValue(float value) { _additionValue += value; }
        void Reset() { _additionValue = 0; }

        float Default = 1;
        Corvane::UpgradeType UpgradeId = Corvane::UpgradeType::None;
        /// Gained for each unit of the upgrade's value.
        float UpgradeOffset = 1;
        /// The value is clamped only when these differ.
        float Min = 0;
        float Max = 0;
        float RewardOfferMultiply = 1;
        /// What GetValue last gave.
        float Final = 0;

    private:
        friend class DataShooter;

        float upgradeValue();

        float _additionValue = 0;
        Ref<Corvane::UpgradeManager> _upManager;
        Ref<Corvane::UpgradeButton> _upgrdBtn;
    };

    static constexpr int kUnlimited = -1;

    static void Describe(Fields<DataShooter>& fields);
    void Construct(Ref<Corvane::UpgradeManager> upgradeManager);

    void OnLevelCreated() override;

    float GetFireRate() { return FireRate.GetValue(); }
    float GetRange() { return Range.GetValue(); }
    float GetPower() { return Power.GetValue(); }
    float GetIncome() { return Income.GetValue(); }

    int ShotLimit() const { return _shotLimit; }
    /// Negative for no limit.
    void SetShotLimit(int limit);
    float GetRemainShotRatio() const;
    /// False when no shot is left.
    bool TakeShot();

    Property FireRate;
    Property Range;
    Property Power;
    Property Income;
    /// Seconds between the shots of two ropes in one swing.
    float RopeShootInterval = 0.05f;
    int ramainShot = kUnlimited;

private:
    int _shotLimit = kUnlimited;
};

}  // namespace game
