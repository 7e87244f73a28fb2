#pragma once

#include "platform/fields.h"
#include "platform/sprite.h"

namespace Corvane {

/// One step of the character's evolution.
struct EvolveValue {
    static void Describe(Fields<EvolveValue>& fields);

    Sprite Icon;
    /// The experience, counted from nothing, at which the step is complete.
    float ExpPoint = 0;

    /// These are derived by EvolveData::LoadData.
    float DifferenceValue = 0;
    std::string Level, Difference, Ratio;
};

class EvolveData : public Asset {
public:
    static void Describe(Fields<EvolveData>& fields);

    void LoadData();

    std::vector<EvolveValue> EvolveValues;
    /// The experience that one hit on an obstacle costs.
    float ObstacleDamage = 0;
    /// How many upgrades fill one step.
    int EvolveUpgradeButtonPerClick = 1;
};

}  // namespace Corvane
