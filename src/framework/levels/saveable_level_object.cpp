/*
 * Turns level records into scene objects and placed objects back into records. Content is read
 * through LevelKinds, which supplies the record objects; Load then instantiates the template,
 * applies the transform and lets the subclass finish in OnLoad. Save runs the other way: it
 * remembers the placed object, works out the transform and calls OnSave. Failures inside a list
 * pass through forElement, which adds the element's number.
 */
#include "framework/levels/saveable_level_object.h"

#include <fmt/format.h>

#include "framework/levels/level_kinds.h"
#include "framework/levels/level_loader_prefab_settings.h"
#include "platform/app_state.h"
#include "platform/service.h"

namespace {

using Triple = TransformVariables::Triple;

Vec3 toVector(Triple triple) {
    return {triple.X, triple.Y, triple.Z};
}

/// Rounds off the noise of matrix arithmetic, so that a layout gives the same file on every machine.
float tidy(float value) {
    // Keeps three decimals: 1.23456 becomes 1234.56 steps, rounds to 1235 and gives 1.235.
    constexpr double kStepsPerUnit = 1000;
    return static_cast<float>(std::round(value * kStepsPerUnit) / kStepsPerUnit) + 0.0f;  // Adding 0 turns -0 into 0.
}

Triple toTriple(Vec3 vector) {
    return {tidy(vector.x), tidy(vector.y), tidy(vector.z)};
}

/// From 0 up to, but without, 360.
Triple toAngles(Vec3 degrees) {
    // The inner rounding comes before the wrap so that -0.0001 becomes 0 and not 360; the outer
    // one removes noise from the arithmetic. -90 gives 270, and 360 gives 0. Adding 360 just once
    // suffices only for angles from -360 up.
    const auto wrap = [](float angle) { return tidy(std::fmod(tidy(angle) + 360, 360.0f)); };
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

// Runs the action and rethrows its failure as a ContentError with a number counted from 1. Nested
// lists stack their prefixes, so a failing second rider of the third element reads "element 3:
// element 2: ...".
template <class Action>
void forElement(size_t index, Action action) {
    try {
        action();
    } catch (const MissingBinding&) {
        // What the scene lacks is no fault of the element.
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("element {}: {}", index + 1, error.what()));
    }
}

}  // namespace

void Triple::Describe(Fields<Triple>& fields) {
    fields.Add("X", &Triple::X).Add("Y", &Triple::Y).Add("Z", &Triple::Z);
}

void TransformVariables::Describe(Fields<TransformVariables>& fields) {
    fields.Add("Position", &TransformVariables::Position)
        .Add("Rotation", &TransformVariables::Rotation)
        .Add("Scale", &TransformVariables::Scale);
}

void SaveableLevelObject::Describe(Fields<SaveableLevelObject>& fields) {
    fields.Add("TransformVariables", &SaveableLevelObject::TransformVariables).Add("Type", &SaveableLevelObject::Type);
}

void SaveableLevelObject::Load(Ref<LevelLoaderPrefabSettings> prefabs, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> prefab = prefabs->GetPrefab(Type);
    // Checked before anything is instantiated, so an unknown type leaves no object behind.
    if (!prefab) throw ContentError(fmt::format("there is no template for {}", EnumName(Type)));

    // Kept for subclasses that build further elements in OnLoad, as a platform does for its
    // riders.
    LevelLoaderPrefabSetting = prefabs;
    CreatedObject = Instantiate(prefab, parent);
    OnSetTransform(*CreatedObject);
    // Must come last: getComponentOnLoad reads CreatedObject, and the subclass finds the transform
    // already applied.
    OnLoad();
}

void SaveableLevelObject::OnSetTransform(SceneObject& object) {
    object.SetLocalPosition(toVector(TransformVariables.Position));
    object.SetEuler(toVector(TransformVariables.Rotation));
    object.SetLocalScale(toVector(TransformVariables.Scale));
}

void SaveableLevelObject::Save(SceneObject& placed, const SceneObject& parent) {
    // Set first, because both saveTransform and getComponentOnSave read it.
    PlacedObject = placed;
    saveTransform(parent);
    OnSave();
}

// Multiplies the local scales from the placed object up to, but without, the parent, so groups in
// between fold into one scale. An element of scale 0.5 in a group of scale -2 gives -1, stored as
// 1. The parent must be the object itself or one of its ancestors, or the climb never meets it.
void SaveableLevelObject::saveTransform(const SceneObject& parent) {
    Vec3 scale(1);
    for (Ref<SceneObject> link = PlacedObject; link.Get() != &parent; link = link->Parent())
        scale *= link->LocalScale();
    // A mirrored group swaps the sides of its elements; they themselves, and their labels, stay the right way round.
    scale = glm::abs(scale);
    TransformVariables = {toTriple(parent.ToLocal(PlacedObject->Position())), toAngles(PlacedObject->Euler()),
                          toTriple(scale)};
}

void SaveableLevelObject::throwMissing(const SceneObject& object, TypeId component) {
    throw ContentError(fmt::format("{} has no {}", object.Path(), component->Name));
}

SaveableLevelObjectList SaveableLevelObjectList::FromContent(const Node& node) {
    SaveableLevelObjectList records;
    for (const Node& element : node.AsList()) {
        // The size before the push is the index of the element being read, so a failure names the
        // right one.
        forElement(records.size(), [&] { records.push_back(AppState<LevelKinds>().Read(element)); });
    }
    return records;
}

Node SaveableLevelObjectList::ToContent() const {
    Node list = Node::List();
    for (const auto& record : *this) list.Append(AppState<LevelKinds>().Write(*record));
    return list;
}

void SaveableLevelObjectList::Load(size_t index, Ref<LevelLoaderPrefabSettings> prefabs,
                                   const Ref<SceneObject>& parent) const {
    // An index past the end makes at() throw, which forElement reports like other failures.
    forElement(index, [&] { at(index)->Load(prefabs, parent); });
}

size_t SaveableLevelObjectList::ElementCount() const {
    size_t count = 0;
    // Asks each record instead of taking size(): a platform with 3 riders counts as 4.
    for (const auto& record : *this) count += record->ElementCount();
    return count;
}

void LevelSaveContainer::Describe(Fields<LevelSaveContainer>& fields) {
    // The limit is inclusive: 75 platforms with 3 riders each make exactly 300 and pass. The
    // message repeats the number, so change it together with kMostElements.
    fields.Add("LevelID", &LevelSaveContainer::LevelID)
        .Add("SaveableObjectList", &LevelSaveContainer::SaveableObjectList)
        .Require(
            [](const LevelSaveContainer& level) { return level.SaveableObjectList.ElementCount() <= kMostElements; },
            "a level holds at most 300 elements, those on platforms included");
}
