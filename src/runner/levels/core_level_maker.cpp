/*
 * Builds a level out of prefabs laid along the z axis of the maker's own object. At creation it
 * picks the data for the current level, flattens its items into listCreate, where random choices
 * are already settled, and then spawns that list in order. Each part decides where the one after
 * it goes, so the order of the list shapes the whole level.
 */
#include "runner/levels/core_level_maker.h"

#include "common/extensions/list_extension.h"
#include "common/extensions/value_extensions.h"
#include "platform/mesh.h"
#include "runner/core/core_game_manager.h"

namespace quelbo::runner {
namespace {

/// A child tagged as the part's length gives it; else the meshes do.
float farZOf(const SceneObject& part) {
    // Starting at the part's own z means that a part without meshes or a tagged child ends where
    // it begins.
    float farZ = part.LocalPosition().z;
    for (const Ref<SceneObject>& child : part.Children()) {
        const Ref<Collider> length = child->GetComponent<Collider>();
        // The first tagged child that has a collider settles the matter, and meshes are not looked
        // at: a part at z 10 with an extent of 6 ends at 16.
        if (length && StringExtension::EqualsIgnoreCase(child->Tag(), "levellength"))
            return farZ + length->WorldBounds().Extents.z;
    }
    // Inactive meshes count too, so hidden objects can lengthen a part.
    for (const Ref<Mesh>& mesh : part.GetComponentsInChildren<Mesh>(Include::Inactive))
        farZ = std::max(farZ, mesh->WorldBounds().Max.z);
    return farZ;
}

}  // namespace

void ListElement::Describe(Fields<ListElement>& fields) {
    fields.Add("Prefabs", &ListElement::Prefabs)
        .Add("isRandom", &ListElement::isRandom)
        .Add("Count", &ListElement::Count);
    // Guards the picks made in listParts. Random picks may repeat, so one prefab is enough for a
    // Count of 5, and none are needed for 0. In fixed order each copy takes the next prefab, so a
    // Count of 3 needs three.
    const auto hasEnough = [](const ListElement& element) {
        return std::ssize(element.Prefabs) >= (element.isRandom ? std::min(element.Count, 1) : element.Count);
    };
    fields.Require(hasEnough, "there are too few Prefabs for the Count");
}

void LevelMakerItem::Describe(Fields<LevelMakerItem>& fields) {
    fields.Add("InsertType", &LevelMakerItem::InsertType)
        .Add("Elements", &LevelMakerItem::Elements)
        .AddOptional("PrefabEnd", &LevelMakerItem::PrefabEnd)
        .Add("SpaceMin", &LevelMakerItem::SpaceMin)
        .Add("StartIndex", &LevelMakerItem::StartIndex)
        .Add("SpawnDirection", &LevelMakerItem::SpawnDirection)
        .Add("SpaceMax", &LevelMakerItem::SpaceMax)
        .AddOptional("ReferenceForLimit", &LevelMakerItem::ReferenceForLimit)
        .Add("Limits", &LevelMakerItem::Limits)
        .Add("LimitDistance", &LevelMakerItem::LimitDistance);
}

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Add("Level", &LevelData::Level).Add("List", &LevelData::List);
}

void CoreLevelMaker::Describe(Fields<CoreLevelMaker>& fields) {
    fields.Add("Levels", &CoreLevelMaker::Levels)
        .AddOptional("StartPart", &CoreLevelMaker::StartPart)
        .Add("ClearChildObjects", &CoreLevelMaker::ClearChildObjects);
    fields.Require([](const CoreLevelMaker& maker) { return !maker.Levels.empty(); }, "Levels is empty");
}

void CoreLevelMaker::OnCreate() {
    if (ClearChildObjects) {
        // Has to come before spawnParts, which puts the new parts under this same object.
        for (const Ref<SceneObject>& child : Object().Children()) Destroy(child);
    }
    CurrLevelData = dataFor(_gameManager->CurrentLevel());
    for (const LevelMakerItem& item : CurrLevelData.List) listParts(item);
    spawnParts();
}

Ref<CoreMono> CoreLevelMaker::spawnLevelPrefab(const CreatePrefabInfo& info) {
    return _gameManager->Spawn<CoreMono>(info.Prefab, Object());
}

// Takes the entry with the highest Level that is not above the given one, and the later of two
// equals. With entries for 1, 5 and 10, level 7 gets the one for 5. A level below all of them gets
// the last entry listed.
const LevelData& CoreLevelMaker::dataFor(int level) const {
    const LevelData* best = nullptr;
    for (const LevelData& data : ListExtension::RequireItems(Levels)) {
        if (data.Level <= level && (!best || data.Level >= best->Level)) best = &data;
    }
    return best ? *best : Levels.back();
}

void CoreLevelMaker::listParts(const LevelMakerItem& item) {
    const auto add = [&](const Ref<SceneObject>& prefab) {
        listCreate.push_back({prefab, item.InsertType, item.SpaceMin});
    };
    for (const ListElement& element : item.Elements) {
        for (int i = 0; i < element.Count; ++i)
            add(element.isRandom ? ListExtension::GetRandom(element.Prefabs) : element.Prefabs.at(i));
    }
    // Closes the item once, after all its elements, with the same spacing rule as they have.
    if (item.PrefabEnd) add(item.PrefabEnd);
}

void CoreLevelMaker::spawnParts() {
    float z = 0;
    float number = 0;
    for (const CreatePrefabInfo& info : listCreate) {
        ++number;
        const Ref<CoreMono> part = spawnLevelPrefab(info);
        if (!part) continue;
        // Must precede farZOf, which measures from the part's position.
        part->Object().SetLocalPosition({0, 0, z});
        // This z is for the next part. SPACE counts from the origin and not from the previous end:
        // with a Space.z of 20, parts stand at 0, 20 and 40, and a third part that uses SPACE
        // sends the fourth to 60 even if the earlier ones used ADD_TO_PREV.
        z = info.InsertType == EInsertType::SPACE ? info.Space.z * number : farZOf(part->Object());
    }
}

}  // namespace quelbo::runner
