/*
 * Puts one of two looks on the sky and on material slots inside templates. UpdateMaterials goes
 * through the entries, and for each one the path dictionary is rebuilt from the template, the
 * stored path is looked up in it and the material goes into the mesh found there. GetPrefabNames
 * lists the keys of the same dictionary, so a name taken from it resolves for as long as the names
 * in the template stay the same.
 */
#include "common/behaviours/material_changer_data.h"

#include "platform/mesh.h"
#include "platform/sky.h"

namespace Corvane {
namespace {

void listDescendants(const SceneObject& parent, const std::string& path,
                     std::map<std::string, Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        const std::string childPath = path + " -> " + child->Name();
        // Siblings with the same name share a path, and the later one wins: with two children
        // "Wheel" under "Car", "Car -> Wheel" means the second.
        found[childPath] = child;
        listDescendants(*child, childPath, found);
    }
}

void apply(MaterialChangerValue& value, const Ref<Material>& material) {
    value.UpdatePrefabValues();
    const auto entry = value.PrefabValueDictionary.find(value.Renderer);
    const Ref<Mesh> mesh = entry != value.PrefabValueDictionary.end() ? entry->second->GetComponent<Mesh>() : nullptr;
    // An unknown path, an object without a mesh or an index outside the slots skips the entry
    // without an error.
    if (mesh && value.MaterialIndex >= 0 && value.MaterialIndex < std::ssize(mesh->Materials())) {
        mesh->SetMaterial(material, value.MaterialIndex);
    }
}

}  // namespace

// PrefabValueDictionary is left out because it is derived from Prefab.
void MaterialChangerValue::Describe(Fields<MaterialChangerValue>& fields) {
    fields.Add("DefaultMaterial", &MaterialChangerValue::DefaultMaterial)
        .Add("ChangeMaterial", &MaterialChangerValue::ChangeMaterial)
        .Add("Prefab", &MaterialChangerValue::Prefab)
        .Add("Renderer", &MaterialChangerValue::Renderer)
        .Add("MaterialIndex", &MaterialChangerValue::MaterialIndex);
}

std::vector<std::string> MaterialChangerValue::GetPrefabNames() {
    UpdatePrefabValues();
    std::vector<std::string> names;
    for (const auto& [path, object] : PrefabValueDictionary) names.push_back(path);
    return names;
}

void MaterialChangerValue::UpdatePrefabValues() {
    PrefabValueDictionary.clear();
    // The root only starts the paths and gets no entry itself. Without a template the dictionary
    // stays empty.
    if (Prefab) listDescendants(*Prefab, Prefab->Name(), PrefabValueDictionary);
}

void MaterialChangerData::Describe(Fields<MaterialChangerData>& fields) {
    fields.Add("Values", &MaterialChangerData::Values)
        .Add("DefaultSkybox", &MaterialChangerData::DefaultSkybox)
        .Add("ChangeSkybox", &MaterialChangerData::ChangeSkybox);
}

void MaterialChangerData::UpdateMaterials(bool isChanged) {
    // A look without a sky keeps the current one.
    if (const Ref<Sky> sky = isChanged ? ChangeSkybox : DefaultSkybox) Sky::SetCurrent(sky);
    for (MaterialChangerValue& value : Values) apply(value, isChanged ? value.ChangeMaterial : value.DefaultMaterial);
}

}  // namespace Corvane
