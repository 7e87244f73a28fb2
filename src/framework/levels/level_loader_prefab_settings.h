#pragma once

#include "framework/gates/gate_type.h"
#include "framework/levels/level_object_types.h"
#include "platform/fields.h"

/// The template of each kind of element.
class LevelLoaderPrefabSettings : public Asset {
public:
    static void Describe(Fields<LevelLoaderPrefabSettings>& fields);

    /// Empty for a kind without a template.
    Ref<SceneObject> GetPrefab(LevelObjectTypes type) const;
    /// Only fire-rate and range gates have one.
    Ref<SceneObject> GetPrefabByGateType(Corvane::GateType type) const;

    std::map<LevelObjectTypes, Ref<SceneObject>> Prefabs;
};
