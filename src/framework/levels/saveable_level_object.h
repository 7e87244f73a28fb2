#pragma once

#include <memory>

#include "framework/levels/level_object_types.h"
#include "platform/scene.h"

class LevelLoaderPrefabSettings;

namespace game {

/// Base of what a level file holds under an element's "Data".
struct ILevelSaveData {
    virtual ~ILevelSaveData() = default;
};

}  // namespace game

/// Position and scale are relative to the parent; the rotation is in world degrees.
struct TransformVariables {
    struct Triple {
        static void Describe(Fields<Triple>& fields);

        float X = 0;
        float Y = 0;
        float Z = 0;
    };

    static void Describe(Fields<TransformVariables>& fields);

    Triple Position;
    Triple Rotation;
    Triple Scale;
};

/// An element as a level file holds it. A subclass describes its "Data" and moves it to and from the element.
class SaveableLevelObject {
public:
    static void Describe(Fields<SaveableLevelObject>& fields);
    virtual ~SaveableLevelObject() = default;

    /// Builds the element from the template of its Type. Throws ContentError when it cannot.
    void Load(Ref<LevelLoaderPrefabSettings> prefabs, const Ref<SceneObject>& parent);
    /// Fills the record from a hand-placed element, as if that were a direct child of `parent`.
    void Save(SceneObject& placed, const SceneObject& parent);
    /// Itself and the elements that it carries.
    virtual size_t ElementCount() const { return 1; }

    ::TransformVariables TransformVariables;
    LevelObjectTypes Type = LevelObjectTypes::None;

protected:
    virtual void OnLoad() = 0;
    virtual void OnSave() = 0;
    virtual void OnSetTransform(SceneObject& object);

    /// These throw ContentError when the element has no such component.
    template <class T>
    Ref<T> getComponentOnLoad() const {
        return require<T>(*CreatedObject);
    }
    template <class T>
    Ref<T> getComponentOnSave() const {
        return require<T>(*PlacedObject);
    }

    Ref<LevelLoaderPrefabSettings> LevelLoaderPrefabSetting;
    Ref<SceneObject> CreatedObject;
    Ref<SceneObject> PlacedObject;

private:
    template <class T>
    static Ref<T> require(const SceneObject& object) {
        const Ref<T> component = object.GetComponent<T>();
        if (!component) throwMissing(object, TypeOf<T>());
        return component;
    }
    [[noreturn]] static void throwMissing(const SceneObject& object, TypeId component);

    void saveTransform(const SceneObject& parent);
};

/// Element records in build order, each of the class that its "Type" calls for. Errors give the element's number.
struct SaveableLevelObjectList : std::vector<std::shared_ptr<SaveableLevelObject>> {
    static SaveableLevelObjectList FromContent(const Node& node);
    Node ToContent() const;

    /// Builds one of them; see SaveableLevelObject::Load.
    void Load(size_t index, Ref<LevelLoaderPrefabSettings> prefabs, const Ref<SceneObject>& parent) const;
    /// With those that platforms carry.
    size_t ElementCount() const;
};

/// A whole level file.
struct LevelSaveContainer {
    /// Eight times the longest level's. Each is an object to build, to run and to take down in a frame.
    static constexpr size_t kMostElements = 300;

    static void Describe(Fields<LevelSaveContainer>& fields);

    int LevelID = 0;
    SaveableLevelObjectList SaveableObjectList;
};
