/*
 * Registers the fields of the mission data under their names; the parameter types that hold a
 * required count share the Describe of CountingMissionParameters.
 */
#include "live/calendar/mission_data.h"

void BindStickmanMissionParameters::Describe(Fields<BindStickmanMissionParameters>& fields) {
    fields.Add("requiredKill", &BindStickmanMissionParameters::requiredKill);
}

void CountingMissionParameters::Describe(Fields<CountingMissionParameters>& fields) {
    fields.Add("required", &CountingMissionParameters::required);
}

void MissionData::Describe(Fields<MissionData>& fields) {
    // The parameter blocks are listed whatever the type is, so an entry also carries those of the
    // other kinds. Names and types differ in places: getMagazineParameters is a
    // CollectRopesParameters, and killEnemiesParameters is a BindStickmanMissionParameters.
    fields.Add("type", &MissionData::type)
        .Add("killEnemiesParameters", &MissionData::killEnemiesParameters)
        .Add("avoidObstaclesParameters", &MissionData::avoidObstaclesParameters)
        .Add("reachFinishParameters", &MissionData::reachFinishParameters)
        .Add("killBossParameters", &MissionData::killBossParameters)
        .Add("getMagazineParameters", &MissionData::getMagazineParameters)
        .Add("collectMoneyParameters", &MissionData::collectMoneyParameters)
        .Add("explodeWatermelonParameters", &MissionData::explodeWatermelonParameters)
        .Add("maxOutGatesParameters", &MissionData::maxOutGatesParameters)
        .Add("mergeRopesMissionParameters", &MissionData::mergeRopesMissionParameters);
}
