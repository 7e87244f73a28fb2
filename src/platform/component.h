#pragma once

#include <concepts>
#include <vector>

#include "platform/cancel.h"
#include "platform/fields.h"
#include "platform/service.h"

class Collider;
struct Collision;
class Component;

/// What the platform knows of a component class.
struct ComponentClass {
    std::string_view Name;
    const FieldList& (*Fields)();
    Component* (*Create)();
    void (*Inject)(Component&, Container&);
    bool HasFirstFrame, HasPhysicsStep, HasUpdate, HasLateUpdate;
};

/// A behaviour on a scene object. Object() is not there yet in the constructor; do that work in OnCreate.
class Component : public Tracked {
public:
    static void Describe(Fields<Component>& fields);

    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    const ComponentClass& Class() const { return *_class; }
    /// Where content describes the component or its template; unknown for one that code adds.
    const ContentPlace& Place() const { return _place; }
    std::string DebugName() const override;

    /// On the same object. Include platform/scene.h to call it.
    template <class T>
    Ref<T> GetComponent() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between OnEnable and OnDisable: enabled, on an active object.
    bool IsRunning() const { return _isRunning; }

    void StopRoutines() { _routines.Cancel(); }
    /// Cancelled when the routines stop.
    CancelToken RoutineToken() { return _routines.Token(); }

    /// Once, after Construct, when the object is first active; also when the component is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first step or update.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate.
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnParticleCollision(SceneObject&) {}

    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class TreeBuilder;
    friend class World;

    enum class Stage : uint8_t { Unborn, Injected, Created, Started, Destroyed };

    SceneObject* _object = nullptr;
    const ComponentClass* _class = nullptr;
    ContentPlace _place;
    CancelSource _routines;
    Stage _stage = Stage::Unborn;
    bool _isEnabled = true;
    bool _isRunning = false;
};

namespace detail {

// A callback that a class does not override still has Component's type.
using InheritedCallback = void (Component::*)();

template <class T>
concept InheritsFirstFrame = std::same_as<decltype(&T::OnFirstFrame), InheritedCallback>;
template <class T>
concept InheritsPhysicsStep = std::same_as<decltype(&T::OnPhysicsStep), InheritedCallback>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::OnUpdate), InheritedCallback>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::OnLateUpdate), InheritedCallback>;

}  // namespace detail

template <class T>
const ComponentClass& ClassOf() {
    static constexpr ComponentClass info{
        TypeOf<T>()->Name,
        FieldsOf<T>,
        []() -> Component* { return new T(); },
        [](Component& component, Container& container) { detail::Inject(static_cast<T&>(component), container); },
        !detail::InheritsFirstFrame<T>,
        !detail::InheritsPhysicsStep<T>,
        !detail::InheritsUpdate<T>,
        !detail::InheritsLateUpdate<T>,
    };
    return info;
}
