/*
 * Binds the tuning values to named fields, group by group, and finds the prefab for a kind of
 * money stack. DataGame registers its groups as nested fields and each group describes its own
 * members, with ClassRopeItem serving both the rope levels and the gold mode. The names are
 * strings apart from the members, so renaming a member leaves its field name as it was. Some
 * prefabs are also tied to the component they must carry, and the rope settings add rules about
 * their sizes.
 */
#include "game/data/data_game.h"

#include "game/elements/money_stack.h"
#include "game/ropes/whirlcord.h"
#include "game/shooting/bullet.h"
#include "platform/material.h"
#include "platform/scene.h"

namespace game {

void DataGame::ClassEvolve::Describe(Fields<ClassEvolve>& fields) {
    fields.Add("CollectObjectEvolvePower", &ClassEvolve::CollectObjectEvolvePower);
}

void DataGame::ClassConveyor::Describe(Fields<ClassConveyor>& fields) {
    fields.Add("Center", &ClassConveyor::Center)
        .Add("Offset", &ClassConveyor::Offset)
        .Add("ToHereAnimTime", &ClassConveyor::ToHereAnimTime)
        .Add("ToHereAnimItemDelay", &ClassConveyor::ToHereAnimItemDelay)
        .Add("ToHereAnimYOffset", &ClassConveyor::ToHereAnimYOffset)
        .Add("ZSpeed", &ClassConveyor::ZSpeed)
        .Add("Width", &ClassConveyor::Width);
}

// The prefab appears twice: Add registers the field, and NeedsOn asks for a Bullet on it. Mat is
// the one field here that may be left out.
void DataGame::ClassRopeItem::Describe(Fields<ClassRopeItem>& fields) {
    fields.Add("PrefabBulletRope", &ClassRopeItem::PrefabBulletRope)
        .NeedsOn<Bullet>("PrefabBulletRope", &ClassRopeItem::PrefabBulletRope)
        .AddOptional("Mat", &ClassRopeItem::Mat)
        .Add("Power", &ClassRopeItem::Power)
        .Add("IdleEarnMoney", &ClassRopeItem::IdleEarnMoney)
        .Add("MoneyTextColor", &ClassRopeItem::MoneyTextColor);
}

// Items is ordered by level, so it must reach TopLevel(): with TotalLevel 5 the top index is 4 and
// five entries are the minimum, while extra ones are accepted. Requiring TotalLevel above 0 also
// rules out an empty list, for which TopLevel() would be -1. std::ssize keeps the comparison
// signed.
void DataGame::ClassRopes::Describe(Fields<ClassRopes>& fields) {
    fields.Add("MaxCapacity", &ClassRopes::MaxCapacity)
        .Add("MaxCapacityWarningDuration", &ClassRopes::MaxCapacityWarningDuration)
        .Add("AngleMin", &ClassRopes::AngleMin)
        .Add("AngleMax", &ClassRopes::AngleMax)
        .Add("PrefabWhirlcord", &ClassRopes::PrefabWhirlcord)
        .NeedsOn<Whirlcord>("PrefabWhirlcord", &ClassRopes::PrefabWhirlcord)
        .Add("TotalLevel", &ClassRopes::TotalLevel)
        .Add("Items", &ClassRopes::Items)
        .Require([](const ClassRopes& ropes) { return ropes.MaxCapacity > 0; }, "a stack must hold at least one rope")
        .Require(
            [](const ClassRopes& ropes) { return ropes.TotalLevel > 0 && std::ssize(ropes.Items) >= ropes.TotalLevel; },
            "Items needs an entry for each rope level");
}

void DataGame::ClassGoldMode::Describe(Fields<ClassGoldMode>& fields) {
    fields.Add("FireRate", &ClassGoldMode::FireRate)
        .Add("Duration", &ClassGoldMode::Duration)
        .Add("Rope", &ClassGoldMode::Rope);
}

// NodeBaseCollectable::OnShooted divides the amount of a hit by PerKnotPower, so a larger value
// means fewer knots, and then cuts the result to MaxKnotCountPerShot.
void DataGame::ClassKnots::Describe(Fields<ClassKnots>& fields) {
    fields.Add("PerKnotPower", &ClassKnots::PerKnotPower).Add("MaxKnotCountPerShot", &ClassKnots::MaxKnotCountPerShot);
}

void DataGame::ClassRevive::Describe(Fields<ClassRevive>& fields) {
    fields.Add("UIPopupDuration", &ClassRevive::UIPopupDuration)
        .Add("ZBackDistance", &ClassRevive::ZBackDistance)
        .Add("StartDelay", &ClassRevive::StartDelay);
}

void DataGame::ClassMoneybox::Describe(Fields<ClassMoneybox>& fields) {
    fields.Add("MaxCapacity", &ClassMoneybox::MaxCapacity);
}

void DataGame::RewardOffersClass::Describe(Fields<RewardOffersClass>& fields) {
    fields.Add("RewardSpeed", &RewardOffersClass::RewardSpeed).Add("RewardRange", &RewardOffersClass::RewardRange);
}

void DataGame::MoneyStackInfo::Describe(Fields<MoneyStackInfo>& fields) {
    fields.Add("Id", &MoneyStackInfo::Id)
        .Add("Prefab", &MoneyStackInfo::Prefab)
        .NeedsOn<MoneyStack>("Prefab", &MoneyStackInfo::Prefab);
}

void DataGame::Describe(Fields<DataGame>& fields) {
    fields.Add("MinDistanceToNewSpawnLevelElement", &DataGame::MinDistanceToNewSpawnLevelElement)
        .Add("TriggeredCollectDistanceToCollectGroup", &DataGame::TriggeredCollectDistanceToCollectGroup)
        .Add("Evolve", &DataGame::Evolve)
        .Add("Conveyor", &DataGame::Conveyor)
        .Add("Ropes", &DataGame::Ropes)
        .Add("GoldMode", &DataGame::GoldMode)
        .Add("Knots", &DataGame::Knots)
        .Add("Revive", &DataGame::Revive)
        .Add("Moneybox", &DataGame::Moneybox)
        .Add("RewardOffers", &DataGame::RewardOffers)
        .Add("PrefabMoneyStacks", &DataGame::PrefabMoneyStacks);
}

// Takes the first entry with this id, so a later duplicate has no effect.
Ref<SceneObject> DataGame::GetPrefabMoneyStack(EMoneyStackId id) const {
    const auto found = std::ranges::find(PrefabMoneyStacks, id, &MoneyStackInfo::Id);
    return found == PrefabMoneyStacks.end() ? nullptr : found->Prefab;
}

}  // namespace game
