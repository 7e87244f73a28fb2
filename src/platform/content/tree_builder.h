#pragma once

#include <unordered_map>

#include "platform/scene.h"

/// Makes object trees that are not yet part of the world, from content or from another tree.
class TreeBuilder {
public:
    static std::unique_ptr<SceneObject> Copy(const SceneObject& source);

    /// Makes the objects and components of an expanded description, which must outlive the builder.
    std::unique_ptr<SceneObject> MakeObjects(const Node& description);
    /// A second step, so that a field can refer to anything in the tree, and a template to itself.
    void ReadFields();
    /// The fields that content gives a component of the tree, with their file and line.
    const Node& DescriptionOf(const Component& component) const;
    /// What content leaves empty or breaks of what the classes need, the checks of the whole tree last, for the caller
    /// to throw when it matters.
    const std::vector<ContentError>& Unfilled() const { return _unfilled; }

    /// Follows a reference that content makes from `origin`; see Codec<Ref<T>>. Where `tree` tells the copies of a
    /// template apart, a plain name that a template writes finds nothing in another copy of that template.
    static SceneObject& Locate(const Node& reference, SceneObject* origin, const TreeBuilder* tree = nullptr);
    /// Whether `object` was made from the template in `file`.
    bool IsCopyOf(const SceneObject& object, const std::string* file) const;

private:
    static std::unique_ptr<SceneObject> copyShape(const SceneObject& source, CopyMap& copies);
    static void copyFields(const SceneObject& source, SceneObject& copy, const CopyMap& copies);

    void checkOwnCopy(const Node& reference, const SceneObject& origin, const SceneObject& found) const;
    std::unique_ptr<SceneObject> make(const Node& description, int inheritedLayer);
    void readSetting(SceneObject& object, const Node& member);
    void addComponent(SceneObject& object, const Node& fields);
    void addChild(SceneObject& parent, const Node& description);
    static void checkReach(const Component& component, const Node& fields);

    std::vector<std::pair<Component*, const Node*>> _unread;
    std::vector<ContentError> _unfilled;
    /// The template files that each object was made from, as the expander lists them.
    std::unordered_map<const SceneObject*, const Node*> _copies;
};
