/*
 * Defines what a mission entry holds: a type, and a parameter block for each kind of mission. The
 * type tells which block counts, and the blocks are plain members, so an entry can be copied as a
 * whole. Missions that need a number take it from requiredKill or required; the other blocks are
 * empty.
 */
#pragma once

#include "platform/fields.h"

enum class MissionType {
    Undefined,
    BindStickman,
    AvoidObstacles,
    ReachFinish,
    CollectRopes,
    MergeRopes,
    DestroyWatermelon,
    CollectMoney,
    KillBoss,
    MaxOutGates,
};
// Repeats the enumerators by name, so a new one has to be added here as well as to the enum.
ENUM_NAMES(MissionType, Undefined, BindStickman, AvoidObstacles, ReachFinish, CollectRopes, MergeRopes,
           DestroyWatermelon, CollectMoney, KillBoss, MaxOutGates)

struct IMissionParameters {
    static void Describe(Fields<IMissionParameters>&) {}
    // Lets a parameter block be destroyed correctly through a pointer to this base.
    virtual ~IMissionParameters() = default;
};

struct BindStickmanMissionParameters : IMissionParameters {
    static void Describe(Fields<BindStickmanMissionParameters>& fields);

    int requiredKill = 0;
};

struct CountingMissionParameters : IMissionParameters {
    static void Describe(Fields<CountingMissionParameters>& fields);

    int required = 0;
};

// These five add no members; being distinct types, they can be told apart although they share
// required and its Describe.
struct CollectMoneyParameters : CountingMissionParameters {};
struct CollectRopesParameters : CountingMissionParameters {};
struct ExplodeWatermelonParameters : CountingMissionParameters {};
struct MaxOutGatesParameters : CountingMissionParameters {};
struct MergeRopesMissionParameters : CountingMissionParameters {};
struct AvoidObstaclesParameters : IMissionParameters {};
struct KillBossParameters : IMissionParameters {};
struct ReachFinishParameters : IMissionParameters {};

/// Only the parameters that go with `type` are used.
struct MissionData {
    static void Describe(Fields<MissionData>& fields);

    std::string FoldoutName() const { return std::string(EnumName(type)); }

    // An entry that sets no type stays Undefined, which has no block of its own.
    MissionType type = MissionType::Undefined;
    BindStickmanMissionParameters killEnemiesParameters;
    AvoidObstaclesParameters avoidObstaclesParameters;
    ReachFinishParameters reachFinishParameters;
    KillBossParameters killBossParameters;
    CollectRopesParameters getMagazineParameters;
    CollectMoneyParameters collectMoneyParameters;
    ExplodeWatermelonParameters explodeWatermelonParameters;
    MaxOutGatesParameters maxOutGatesParameters;
    MergeRopesMissionParameters mergeRopesMissionParameters;
};
