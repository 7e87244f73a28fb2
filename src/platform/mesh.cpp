/*
 * Holds what one mesh shows: a recipe, which is a part tree with its baked geometry, and a list of
 * materials by slot. Reading content or SetModel fills the recipe, and Baked makes the geometry
 * from it on first demand and keeps it there for every mesh that shares the recipe. In the slots,
 * Current is what gets drawn, while Own keeps alive the private copies that Current may point at.
 */
#include "platform/mesh.h"

#include "platform/app_state.h"
#include "platform/scene.h"

namespace {

constexpr float kFarDetail = 0.6f;

}  // namespace

/// Stands under the name of every ModelPart field and hands each on, so that copies share the whole by one pointer.
template <>
struct Codec<Mesh::SharedRecipe> : detail::CopiedAsIs<Mesh::SharedRecipe> {
    static void Read(Mesh::SharedRecipe& recipe, const Node& node, const ReadContext& context) {
        // A recipe that other meshes hold, or whose near geometry is baked, is replaced by an
        // unbaked copy before a field changes. The next field then finds a sole owner and writes
        // into that same copy.
        if (recipe.Shared.use_count() > 1 || recipe.Shared->Near) {
            recipe.Shared = std::make_shared<Mesh::Recipe>(recipe.Shared->Root);
        }
        for (const FieldList::Field& field : FieldsOf<ModelPart>().Members) {
            if (node.Key() == field.Name) field.Read(field.Locate(&recipe.Shared->Root, field.Member), node, context);
        }
    }
    static Node Write(const Mesh::SharedRecipe&) { detail::ThrowNotWritable(TypeOf<Mesh>()); }
};

/// One material or a list of them.
template <>
struct Codec<Mesh::Slots> {
    static void Read(Mesh::Slots& slots, const Node& node, const ReadContext& context) {
        slots.Current = node.IsList() ? detail::ReadValue<std::vector<Ref<Material>>>(node, context)
                                      : std::vector{detail::ReadValue<Ref<Material>>(node, context)};
        // MaterialAt would cope with no entries, but Materials promises at least one.
        if (slots.Current.empty()) slots.Current.emplace_back();
    }
    static Node Write(const Mesh::Slots&) { detail::ThrowNotWritable(TypeOf<Mesh>()); }
    static void Copy(Mesh::Slots& to, const Mesh::Slots& from, const CopyMap&) {
        to.Current = from.Current;
        to.Own.resize(from.Own.size());
        for (size_t slot = 0; slot < std::min(from.Own.size(), from.Current.size()); ++slot) {
            // A private material that is still in use is cloned, and the copy's slot is pointed at
            // its clone, so that neither mesh changes the other. One that has since been replaced
            // is not carried over.
            if (!from.Own[slot] || from.Own[slot].get() != from.Current[slot].Get()) continue;
            to.Own[slot] = std::make_unique<Material>(*from.Own[slot]);
            to.Current[slot] = to.Own[slot].get();
        }
    }
};

void Mesh::Describe(Fields<Mesh>& fields) {
    for (const FieldList::Field& field : FieldsOf<ModelPart>().Members) fields.Add(field.Name, &Mesh::_recipe);
    fields.Add("material", &Mesh::_materials)
        .Add("shadow", &Mesh::Shadow)
        .Add("shadow_height", &Mesh::ShadowHeight)
        .Add("range", &Mesh::Range)
        .Require([](const Mesh& mesh) { return mesh._recipe.Shared->Root.IsComplete(); }, ModelPart::kIncomplete);
}

Roster<Mesh>& Mesh::Running() {
    return AppState<Roster<Mesh>>();
}

// Makes a new recipe in place of changing the old one, which other copies may still show.
void Mesh::SetModel(ModelPart model) {
    _recipe.Shared = std::make_shared<Recipe>(std::move(model));
}

// Fills the cache although it is const. The reference leads into the recipe, so copy the pointer
// to keep the geometry past a SetModel.
const std::shared_ptr<const Geometry>& Mesh::Baked(Distance distance) const {
    Recipe& recipe = *_recipe.Shared;
    const bool isNear = distance == Distance::Near;
    std::shared_ptr<const Geometry>& baked = isNear ? recipe.Near : recipe.Far;
    if (!baked) baked = std::make_shared<Geometry>(Bake(recipe.Root, isNear ? 1 : kFarDetail));
    return baked;
}

MeshBounds Mesh::WorldBounds() const {
    return Baked()->Bounds.Transformed(Object().WorldMatrix());
}

void Mesh::SetMaterials(std::vector<Ref<Material>> materials) {
    _materials.Current = std::move(materials);
    if (_materials.Current.empty()) _materials.Current.emplace_back();
}

void Mesh::SetMaterial(const Ref<Material>& material, int slot) {
    if (slot >= std::ssize(_materials.Current)) _materials.Current.resize(slot + 1);
    _materials.Current.at(slot) = material;
}

const Material& Mesh::MaterialAt(int slot) const {
    static const Material kPlain;
    // The cast turns a negative slot into a huge number, so it gets the plain look too.
    const Material* material = size_t(slot) < Materials().size() ? Materials()[slot].Get() : nullptr;
    return material ? *material : kPlain;
}

Ref<Material> Mesh::OwnMaterial(int slot) {
    if (slot >= std::ssize(_materials.Own)) _materials.Own.resize(slot + 1);
    std::unique_ptr<Material>& own = _materials.Own.at(slot);
    // The Material object is made once for a slot and then reused. If it is already current, the
    // assignment is to itself and earlier changes stay.
    if (!own) own = std::make_unique<Material>();
    *own = MaterialAt(slot);
    SetMaterial(*own, slot);
    return *own;
}

void Mesh::OnEnable() {
    Running().Add(this);
}

void Mesh::OnDisable() {
    Running().Remove(this);
}
