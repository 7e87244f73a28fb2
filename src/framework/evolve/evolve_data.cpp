/*
 * Checks the evolve steps that content supplies and derives their display values. The rules in
 * Describe protect divisions and index steps in LoadData and in the evolve manager.
 */
#include "framework/evolve/evolve_data.h"

#include "platform/locale.h"

namespace Corvane {
namespace {

// Starting from 0 means that the first step needs more than 0 too, and equal neighbours are
// refused. Two steps are the minimum because the manager reads the one before the last to detect
// the maximum.
bool hasRisingSteps(const EvolveData& data) {
    float previous = 0;
    for (const EvolveValue& step : data.EvolveValues) {
        if (step.ExpPoint <= previous) return false;
        previous = step.ExpPoint;
    }
    return data.EvolveValues.size() >= 2;
}

}  // namespace

void EvolveValue::Describe(Fields<EvolveValue>& fields) {
    fields.Add("Icon", &EvolveValue::Icon).Add("ExpPoint", &EvolveValue::ExpPoint);
}

void EvolveData::Describe(Fields<EvolveData>& fields) {
    fields.Add("EvolveValues", &EvolveData::EvolveValues)
        .Add("ObstacleDamage", &EvolveData::ObstacleDamage)
        .Add("EvolveUpgradeButtonPerClick", &EvolveData::EvolveUpgradeButtonPerClick)
        .Require(hasRisingSteps, "EvolveValues needs at least two steps, each with more ExpPoint than the one before")
        .Require([](const EvolveData& data) { return data.EvolveUpgradeButtonPerClick > 0; },
                 "EvolveUpgradeButtonPerClick must be at least 1");
}

// Works from ExpPoint alone, so a repeated call gives the same result. Steps at 100, 250 and 400
// get differences of 100, 150 and 150.
void EvolveData::LoadData() {
    float previous = 0;
    int number = 0;
    for (EvolveValue& step : EvolveValues) {
        step.DifferenceValue = step.ExpPoint - previous;
        step.Level = "Lvl " + std::to_string(++number);
        step.Difference = locale::Shortest(step.DifferenceValue);
        // The ratio compares the difference with the total before it: 150 / 250 is 60 percent for
        // a step from 250 to 400. The first step has no total before it and counts as 100 percent.
        step.Ratio = locale::Fixed(100 * (number == 1 ? 1 : step.DifferenceValue / previous), 2) + "%";
        previous = step.ExpPoint;
    }
}

}  // namespace Corvane
