#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

enum class Include { ActiveOnly, Inactive };
/// What an object keeps when it moves to another parent.
enum class Keep { WorldPose, LocalPose };
enum class Space { Self, World };

/// A named, placed node of a scene that owns its components and children.
class SceneObject final : public Tracked {
public:
    static void Describe(Fields<SceneObject>& fields);

    /// For the platform. Game code calls CreateObject or Instantiate.
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Unique within an app run.
    int Id() const { return _id; }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// See platform/layers.h.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Empty for a root object.
    Ref<SceneObject> Parent() const;
    /// An empty parent makes this a root object of the current scene.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const SceneObject& ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// Clamped to the number of siblings.
    void SetSiblingIndex(int index);
    /// Follows a path of child names, "." and "..".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The least deep descendant of that name, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The lengths of the object's axes in the world.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// In world terms.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    void Rotate(Vec3 degrees, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point);
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing reads as 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (_isWorldStale) refreshWorld();
        return _world;
    }
    /// Differs from its last reading when the object, or one above it, has been moved since.
    uint32_t WorldStamp() const {
        WorldMatrix();
        return _worldStamp;
    }

    /// Injected, created and enabled before the call returns, if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const ComponentClass& componentClass);
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components[index]; }

    /// T may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return Ref<T>(found, component->Life());
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> all;
        collect(all, Include::ActiveOnly, false);
        return all;
    }

    /// On this object, whether active or not, and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<Ref<T>> all;
        collect(all, include, true);
        return all;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            if (_children[i]->counts(include)) found = _children[i]->GetComponentInChildren<T>(include);
        }
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class World;
    friend class TreeBuilder;
    friend class StepMotion;

    bool counts(Include include) const { return _isActive || include == Include::Inactive; }

    template <class T>
    void collect(std::vector<Ref<T>>& all, Include include, bool descends) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->Life());
        }
        for (size_t i = 0; descends && i < _children.size(); ++i) {
            if (_children[i]->counts(include)) _children[i]->collect(all, include, true);
        }
    }

    Component& attach(const ComponentClass& componentClass);
    SceneObject& adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> detach();
    void willMove();
    void markWorldStale();
    void refreshWorld() const;

    std::string _name;
    std::string _tag;
    int _id;
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    /// Set on the unseen object that holds a scene's root objects and installers.
    bool _isSceneRoot = false;

    Vec3 _position{0};
    Quat _rotation;
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable bool _isWorldStale = true;
    mutable uint32_t _worldStamp = 0;
    uint32_t _movedInStep = 0;

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->GetComponent<T>();
}

Ref<SceneObject> CreateObject(std::string name, const Ref<SceneObject>& parent = {});

/// Copies a template or a live object, with its local pose and content fields, and injects the copy from the current
/// scene's container before its creation callbacks run.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent = {});

/// Copies the component's object and gives the copy of that component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& source, const Ref<SceneObject>& parent = {}) {
    return Instantiate(source->Object(), parent)->template GetComponent<T>();
}

/// Takes effect at the end of the frame. An empty Ref is ignored.
void Destroy(const Ref<SceneObject>& object);
void DestroyComponent(const Ref<Component>& component);

/// Makes the object a root object that outlives scene loads.
void KeepAcrossScenes(const Ref<SceneObject>& object);

/// The holders of the current scene's root objects and of those kept across scenes.
std::vector<Ref<SceneObject>> SceneRoots();

/// These search everything loaded: not for every frame.
Ref<SceneObject> FindObject(std::string_view name, Include include = Include::ActiveOnly);

template <class T>
std::vector<Ref<T>> FindComponents(Include include = Include::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : SceneRoots()) {
        for (Ref<T>& found : root->GetComponentsInChildren<T>(include)) all.push_back(std::move(found));
    }
    return all;
}

template <class T>
Ref<T> FindComponent(Include include = Include::ActiveOnly) {
    for (const Ref<SceneObject>& root : SceneRoots()) {
        if (Ref<T> found = root->GetComponentInChildren<T>(include)) return found;
    }
    return nullptr;
}
