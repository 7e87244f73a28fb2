#pragma once

#include "runner/core/core_mono.h"

namespace quelbo::runner {

/// SPACE puts parts at a fixed distance; ADD_TO_PREV puts the next part where this one ends.
enum class EInsertType { SPACE, ADD_TO_PREV };
ENUM_NAMES(EInsertType, SPACE, ADD_TO_PREV)

struct ListElement {
    static void Describe(Fields<ListElement>& fields);

    std::vector<Ref<SceneObject>> Prefabs;
    bool isRandom = false;
    int Count = 1;
};

struct LevelMakerItem {
    static void Describe(Fields<LevelMakerItem>& fields);

    EInsertType InsertType = EInsertType::SPACE;
    std::vector<ListElement> Elements;
    Ref<SceneObject> PrefabEnd;
    Vec3 SpaceMin{0};

    /// Content may set these; the maker does not act on them.
    int StartIndex = 0;
    Vec3 SpawnDirection{0, 0, 1};
    Vec3 SpaceMax{0};
    Ref<SceneObject> ReferenceForLimit;
    Vec3 Limits{0};
    Vec3 LimitDistance{0};
};

struct LevelData {
    static void Describe(Fields<LevelData>& fields);

    /// The first level that this applies to.
    int Level = 0;
    std::vector<LevelMakerItem> List;
};

struct CreatePrefabInfo {
    Ref<SceneObject> Prefab;
    EInsertType InsertType = EInsertType::SPACE;
    Vec3 Space{0};
};

/// Strings templates along the run, once, at its creation.
class CoreLevelMaker : public CoreObj {
public:
    static void Describe(Fields<CoreLevelMaker>& fields);

    void OnCreate() override;

    std::vector<LevelData> Levels;
    Ref<SceneObject> StartPart;  // has no effect
    bool ClearChildObjects = false;
    LevelData CurrLevelData;
    std::vector<CreatePrefabInfo> listCreate;

protected:
    virtual Ref<CoreMono> spawnLevelPrefab(const CreatePrefabInfo& info);

private:
    const LevelData& dataFor(int level) const;
    void listParts(const LevelMakerItem& item);
    void spawnParts();
};

}  // namespace quelbo::runner
