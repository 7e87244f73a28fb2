/*
 * Works out the four stats of the run and counts the shots left. Construct hands each stat the
 * upgrade manager, GetValue combines the parts anew on each call, and OnLevelCreated clears what
 * the run has added.
 */
#include "game/data/data_shooter.h"

#include "framework/upgrades/upgrade_button.h"
#include "framework/upgrades/upgrade_manager.h"

namespace game {

void DataShooter::Property::Describe(Fields<Property>& fields) {
    fields.Add("Default", &Property::Default)
        .Add("UpgradeId", &Property::UpgradeId)
        .Add("UpgradeOffset", &Property::UpgradeOffset)
        .Add("Min", &Property::Min)
        .Add("Max", &Property::Max)
        .Add("RewardOfferMultiply", &Property::RewardOfferMultiply)
        .Require([](const Property& stat) { return stat.Min <= stat.Max; }, "Min must not be above Max");
}

// With Default 1, an upgrade value of 3 at offset 0.5, 0.5 added and a multiplier of 2, the result
// is (1 + 1.5 + 0.5) * 2 = 6. Clamping comes last, so with Min 0 and Max 5 it ends at 5.
float DataShooter::Property::GetValue() {
    const float value = (Default + upgradeValue() * UpgradeOffset + _additionValue) * RewardOfferMultiply;
    Final = Min == Max ? value : std::clamp(value, Min, Max);
    return Final;
}

// The button is looked up on first use and then kept. Until one is found the upgrade counts as 0,
// and the next call tries again.
float DataShooter::Property::upgradeValue() {
    if (!_upgrdBtn && _upManager) _upgrdBtn = _upManager->GetButton(UpgradeId);
    return _upgrdBtn ? _upgrdBtn->Value() : 0;
}

void DataShooter::Describe(Fields<DataShooter>& fields) {
    fields.Add("FireRate", &DataShooter::FireRate)
        .Add("Range", &DataShooter::Range)
        .Add("Power", &DataShooter::Power)
        .Add("Income", &DataShooter::Income)
        .Add("RopeShootInterval", &DataShooter::RopeShootInterval);
}

void DataShooter::Construct(Ref<Corvane::UpgradeManager> upgradeManager) {
    for (Property* stat : {&FireRate, &Range, &Power, &Income}) stat->_upManager = upgradeManager;
}

void DataShooter::OnLevelCreated() {
    for (Property* stat : {&FireRate, &Range, &Power, &Income}) stat->Reset();
}

void DataShooter::SetShotLimit(int limit) {
    _shotLimit = limit;
    // A limit of -5 leaves -1 here, while 0 leaves no shots at all.
    ramainShot = std::max(limit, kUnlimited);
}

float DataShooter::GetRemainShotRatio() const {
    if (_shotLimit < 0) return 1;
    // A limit of 0 is answered before the division; 2 shots left of 8 give 0.25.
    return _shotLimit == 0 ? 0 : Clamp01(static_cast<float>(ramainShot) / _shotLimit);
}

bool DataShooter::TakeShot() {
    if (ramainShot == 0) return false;
    // A negative count is left alone, so unlimited shots never run down.
    if (ramainShot > 0) --ramainShot;
    return true;
}

}  // namespace game
