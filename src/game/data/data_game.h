#pragma once

#include <vector>

#include "common/signals/currency_signals.h"
#include "platform/fields.h"

class Material;

namespace game {

/// The tuning of the rope game.
class DataGame : public Asset {
public:
    struct ClassEvolve {
        static void Describe(Fields<ClassEvolve>& fields);

        float CollectObjectEvolvePower = 1;
    };

    struct ClassConveyor {
        static void Describe(Fields<ClassConveyor>& fields);

        /// Objects land on the belt at this x and y, and `Offset.z` ahead of where they were.
        Vec3 Center{0};
        Vec3 Offset{0};
        float ToHereAnimTime = 0;
        float ToHereAnimItemDelay = 0;
        float ToHereAnimYOffset = 0;
        float ZSpeed = 0;
        float Width = 0;
    };

    /// One rope level, or the gold look.
    struct ClassRopeItem {
        static void Describe(Fields<ClassRopeItem>& fields);

        Ref<SceneObject> PrefabBulletRope;
        Ref<Material> Mat;
        float Power = 1;
        /// Earned at each top of the swing in the menu.
        float IdleEarnMoney = 0.1f;
        Color MoneyTextColor;
    };

    struct ClassRopes {
        static void Describe(Fields<ClassRopes>& fields);

        int TopLevel() const { return TotalLevel - 1; }

        int MaxCapacity = 0;
        float MaxCapacityWarningDuration = 0;
        /// The angle between two ropes of a full stack, and of an empty one.
        float AngleMin = 0;
        float AngleMax = 0;
        Ref<SceneObject> PrefabWhirlcord;
        int TotalLevel = 5;
        /// By level.
        std::vector<ClassRopeItem> Items;
    };

    struct ClassGoldMode {
        static void Describe(Fields<ClassGoldMode>& fields);

        float FireRate = 0;
        /// Of the gold mode that a golden gate gives.
        float Duration = 0;
        ClassRopeItem Rope;
    };

    struct ClassKnots {
        static void Describe(Fields<ClassKnots>& fields);

        float PerKnotPower = 1;
        int MaxKnotCountPerShot = 4;
    };

    struct ClassRevive {
        static void Describe(Fields<ClassRevive>& fields);

        float UIPopupDuration = 3;
        /// How far the runner is pulled back, and how long it waits for that.
        float ZBackDistance = 5;
        float StartDelay = 0;
    };

    struct ClassMoneybox {
        static void Describe(Fields<ClassMoneybox>& fields);

        float MaxCapacity = 0;
    };

    /// What the boosts add to the fire-rate and range stats.
    struct RewardOffersClass {
        static void Describe(Fields<RewardOffersClass>& fields);

        float RewardSpeed = 0;
        float RewardRange = 0;
    };

    struct MoneyStackInfo {
        static void Describe(Fields<MoneyStackInfo>& fields);

        EMoneyStackId Id = EMoneyStackId::NONE;
        Ref<SceneObject> Prefab;
    };

    static void Describe(Fields<DataGame>& fields);

    /// Empty for a kind that is not listed.
    Ref<SceneObject> GetPrefabMoneyStack(EMoneyStackId id) const;

    /// How far ahead of the runner a collectable must be for a fresh copy to take its place.
    float MinDistanceToNewSpawnLevelElement = 0;
    /// How far ahead of the runner a collect group starts collecting.
    float TriggeredCollectDistanceToCollectGroup = 0;
    ClassEvolve Evolve;
    ClassConveyor Conveyor;
    ClassRopes Ropes;
    ClassGoldMode GoldMode;
    ClassKnots Knots;
    ClassRevive Revive;
    ClassMoneybox Moneybox;
    RewardOffersClass RewardOffers;
    std::vector<MoneyStackInfo> PrefabMoneyStacks;
};

}  // namespace game
