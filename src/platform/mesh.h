#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/model.h"
#include "platform/roster.h"

/// Shows a model at its object while it is enabled. In content it takes the fields of a ModelPart beside its own.
/// The model is baked once, at first use, for a template and all its copies.
class Mesh : public Component {
public:
    enum class Distance { Near, Far };

    static void Describe(Fields<Mesh>& fields);
    /// The meshes that are enabled on active objects.
    static Roster<Mesh>& Running();

    void SetModel(ModelPart model);
    const std::shared_ptr<const Geometry>& Baked(Distance distance = Distance::Near) const;
    MeshBounds WorldBounds() const;

    /// One entry for each slot, at least one. An empty entry, like a slot beyond the list, has the plain look.
    const std::vector<Ref<Material>>& Materials() const { return _materials.Current; }
    void SetMaterials(std::vector<Ref<Material>> materials);
    /// Shares the material with whatever else has it.
    void SetMaterial(const Ref<Material>& material, int slot = 0);
    /// What the slot is drawn with.
    const Material& MaterialAt(int slot = 0) const;
    /// The slot's material for changing: a copy that is this mesh's alone and ends with it.
    Ref<Material> OwnMaterial(int slot = 0);

    void OnEnable() override;
    void OnDisable() override;

    /// The width and length of a blob shadow under the object; none at 0.
    Vec2 Shadow;
    /// The world height of the ground that the shadow lies on.
    float ShadowHeight = 0;
    /// Further from the camera than this, the mesh is not drawn.
    float Range = std::numeric_limits<float>::max();

private:
    struct Recipe {
        ModelPart Root;
        std::shared_ptr<const Geometry> Near, Far;
    };
    struct SharedRecipe {
        std::shared_ptr<Recipe> Shared = std::make_shared<Recipe>();
    };
    struct Slots {
        std::vector<Ref<Material>> Current{1};
        std::vector<std::unique_ptr<Material>> Own;
    };
    friend struct Codec<SharedRecipe>;
    friend struct Codec<Slots>;

    SharedRecipe _recipe;
    Slots _materials;
};
