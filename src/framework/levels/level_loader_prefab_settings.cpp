#include "framework/levels/level_loader_prefab_settings.h"

#include "framework/levels/level_kinds.h"
#include "platform/app_state.h"
#include "platform/scene.h"

void LevelLoaderPrefabSettings::Describe(Fields<LevelLoaderPrefabSettings>& fields) {
    // A level that holds a kind with no template could not be built, so the list is checked before any level is.
    fields.Add("Prefabs", &LevelLoaderPrefabSettings::Prefabs)
        .Require(
            [](const LevelLoaderPrefabSettings& settings) {
                return AppState<LevelKinds>().AllOf([&](LevelObjectTypes kind) { return settings.GetPrefab(kind); });
            },
            "Prefabs: expected a template for every kind of element that a level file can hold");
}

Ref<SceneObject> LevelLoaderPrefabSettings::GetPrefab(LevelObjectTypes type) const {
    const auto found = Prefabs.find(type);
    return found == Prefabs.end() ? nullptr : found->second;
}

Ref<SceneObject> LevelLoaderPrefabSettings::GetPrefabByGateType(Corvane::GateType type) const {
    if (type == Corvane::GateType::Fire_Rate) return GetPrefab(LevelObjectTypes::Gate_FireRate);
    if (type == Corvane::GateType::Range) return GetPrefab(LevelObjectTypes::Gate_Range);
    return nullptr;
}
