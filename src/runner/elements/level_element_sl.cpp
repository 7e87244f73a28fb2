/*
 * Copies the settings that all element kinds share between the live LevelElement component and the
 * flat record of a level file. ElementRecord drives both directions: on load LoadLevelElement runs
 * before the kind's own loadOwn and LoadFromLevelSave, and on save SaveLevelElement runs last, on
 * a record that was just reset. The two methods mirror each other, so a new shared setting needs a
 * line in both and in Describe.
 */
#include "runner/elements/level_element_sl.h"

using quelbo::runner::LevelElement;

void game::LevelElementSaveData::Describe(Fields<LevelElementSaveData>& fields) {
    fields.Add("Value", &LevelElementSaveData::Value)
        .Add("MaxValue", &LevelElementSaveData::MaxValue)
        .Add("MultiplierShoot", &LevelElementSaveData::MultiplierShoot)
        .Add("HealthEnabled", &LevelElementSaveData::HealthEnabled)
        .Add("Health", &LevelElementSaveData::Health)
        .Add("MoverEnabled", &LevelElementSaveData::MoverEnabled)
        .Add("MoverSpeedX", &LevelElementSaveData::MoverSpeedX)
        .Add("MoverSpeedZ", &LevelElementSaveData::MoverSpeedZ)
        .Add("MoverLimitXMin", &LevelElementSaveData::MoverLimitXMin)
        .Add("MoverLimitXMax", &LevelElementSaveData::MoverLimitXMax)
        .Add("MoverLimitZMin", &LevelElementSaveData::MoverLimitZMin)
        .Add("MoverLimitZMax", &LevelElementSaveData::MoverLimitZMax);
}

Ref<LevelElement> LevelElementSL::LoadLevelElement(const game::LevelElementSaveData& data) {
    const Ref<LevelElement> element = getComponentOnLoad<LevelElement>();
    element->Value = data.Value;
    element->MaxValue = data.MaxValue;
    element->MultiplierShoot = data.MultiplierShoot;
    element->Health.Enabled = data.HealthEnabled == 1;
    element->Health.SetValue(data.Health);
    element->Mover.Enabled = data.MoverEnabled == 1;
    element->Mover.SpeedX = data.MoverSpeedX;
    // A limit packs its minimum into x and its maximum into y, and SaveLevelElement unpacks it in
    // the same order. This goes for LimitZ too, whose y is the far end along z and not a height.
    element->Mover.LimitX = {data.MoverLimitXMin, data.MoverLimitXMax};
    element->Mover.SpeedZ = data.MoverSpeedZ;
    element->Mover.LimitZ = {data.MoverLimitZMin, data.MoverLimitZMax};
    return element;
}

void LevelElementSL::SaveLevelElement(game::LevelElementSaveData& data) const {
    const LevelElement& element = *getComponentOnSave<LevelElement>();
    data.Value = element.Value;
    data.MaxValue = element.MaxValue;
    data.MultiplierShoot = element.MultiplierShoot;
    // Writes 1 or 0, which the test against 1 on load reads back unchanged. A 2 in a level file
    // loads as off and is therefore saved as 0.
    data.HealthEnabled = element.Health.Enabled;
    data.Health = element.Health.Value();
    data.MoverEnabled = element.Mover.Enabled;
    data.MoverSpeedX = element.Mover.SpeedX;
    data.MoverSpeedZ = element.Mover.SpeedZ;
    data.MoverLimitXMin = element.Mover.LimitX.x;
    data.MoverLimitXMax = element.Mover.LimitX.y;
    data.MoverLimitZMin = element.Mover.LimitZ.x;
    data.MoverLimitZMax = element.Mover.LimitZ.y;
}
