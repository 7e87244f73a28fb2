/*
 * Looks up templates by kind of element, and translates a gate type into such a kind first.
 */
#include "framework/levels/level_loader_prefab_settings.h"

#include "platform/scene.h"

void LevelLoaderPrefabSettings::Describe(Fields<LevelLoaderPrefabSettings>& fields) {
    fields.Add("Prefabs", &LevelLoaderPrefabSettings::Prefabs);
}

Ref<SceneObject> LevelLoaderPrefabSettings::GetPrefab(LevelObjectTypes type) const {
    const auto found = Prefabs.find(type);
    return found == Prefabs.end() ? nullptr : found->second;
}

// None, Damage, Income and Golden end in the empty result, as does a translated kind that has no
// entry in Prefabs.
Ref<SceneObject> LevelLoaderPrefabSettings::GetPrefabByGateType(Corvane::GateType type) const {
    if (type == Corvane::GateType::Fire_Rate) return GetPrefab(LevelObjectTypes::Gate_FireRate);
    if (type == Corvane::GateType::Range) return GetPrefab(LevelObjectTypes::Gate_Range);
    return nullptr;
}
