#pragma once

#include <filesystem>

#include "framework/levels/saveable_level_object.h"

/// Marks an object as an element that the level writer saves.
class SaveableLevelObjectMono : public Component {
public:
    /// In hierarchy order, active or not, without those that a rotating platform below `root` carries.
    static std::vector<Ref<SaveableLevelObjectMono>> FindBelow(const SceneObject& root);

    /// `parent` is the level's root or a platform's anchor; objects in between only group and leave no trace.
    std::shared_ptr<SaveableLevelObject> Save(const SceneObject& parent) const;
};

/// Stands on the root of a layout, a level laid out by hand. What cannot be saved throws.
class LevelSaver : public Component {
public:
    static void Describe(Fields<LevelSaver>& fields);

    /// Those of every layout in the content, by level number.
    static std::map<int, Ref<LevelSaver>> FindLayouts();
    /// The text of the level file that builds the elements below `root`.
    static std::string FileText(const SceneObject& root, int id);

    /// Makes the folder if need be and replaces the level's file in it.
    void SaveLevel(const std::filesystem::path& folder) const;

    int ID = 0;
};
