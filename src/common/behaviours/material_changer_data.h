#pragma once

#include "platform/scene.h"

class Material;
class Sky;

namespace Corvane {

/// One material slot inside a template, with its two looks.
struct MaterialChangerValue {
    static void Describe(Fields<MaterialChangerValue>& fields);

    /// The paths that `Renderer` can name: the names from the template down, joined by " -> ".
    std::vector<std::string> GetPrefabNames();
    void UpdatePrefabValues();

    Ref<Material> DefaultMaterial;
    Ref<Material> ChangeMaterial;
    Ref<SceneObject> Prefab;
    std::string Renderer;
    int MaterialIndex = 0;
    std::map<std::string, Ref<SceneObject>> PrefabValueDictionary;
};

/// Switches the sky, and the materials of templates, between two looks.
class MaterialChangerData : public Asset {
public:
    static void Describe(Fields<MaterialChangerData>& fields);

    void ChangeMaterial() { UpdateMaterials(true); }
    void DefaultMaterial() { UpdateMaterials(false); }
    void UpdateMaterials(bool isChanged);

    std::vector<MaterialChangerValue> Values;
    Ref<Sky> DefaultSkybox;
    Ref<Sky> ChangeSkybox;
};

}  // namespace Corvane
