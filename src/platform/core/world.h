#pragma once

#include <functional>

#include "platform/app_state.h"
#include "platform/roster.h"
#include "platform/scene.h"

/// Owns the live objects and runs their components' lifecycle.
class World {
public:
    static World& Current() { return AppState<World>(); }

    int NextId() { return ++_lastId; }
    SceneObject& SceneRoot();
    SceneObject& KeptRoot();
    /// Destroys the current scene's objects at once. The new ones stay asleep until they are injected and woken.
    SceneObject& ReplaceScene(std::unique_ptr<SceneObject> root);
    void DestroyEverything();

    /// The scope that new components are injected from.
    Container& Scope();
    void SetScope(Container* scope) { _scope = scope; }

    SceneObject& Place(std::unique_ptr<SceneObject> tree, SceneObject& parent);
    /// Injects a placed tree, then runs its creation and enable callbacks.
    void BringToLife(SceneObject& tree);
    void BringToLife(Component& component);
    void UpdateActivation(SceneObject& tree);
    void UpdateRunning(Component& component);

    void RunFirstFrames();
    void RunPhysicsSteps() { run(_stepped, &Component::OnPhysicsStep); }
    void RunUpdates() { run(_updated, &Component::OnUpdate); }
    void RunLateUpdates() { run(_lateUpdated, &Component::OnLateUpdate); }
    /// Visits the components of all active objects.
    void Broadcast(const std::function<void(Component&)>& callback);

    void Doom(Ref<SceneObject> object) { _doomedObjects.push_back(std::move(object)); }
    void Doom(Ref<Component> component) { _doomedComponents.push_back(std::move(component)); }
    void DestroyDoomed();

private:
    using Components = std::vector<Component*>;

    SceneObject& root(std::unique_ptr<SceneObject>& slot, const char* name);
    static void markAsRoot(SceneObject& object);
    static void propagateActivation(SceneObject& object, Components& affected);
    static void gather(SceneObject& tree, Components& components);
    static void endLives(SceneObject& tree);

    void inject(Component& component);
    void wake(const Components& components);
    void create(Component& component);
    void start(Component& component);
    void setRunning(Component& component, bool isRunning);
    void run(Roster<Component>& roster, void (Component::*callback)());
    void retire(const Components& components);
    void destroy(SceneObject& tree);
    void destroy(Component& component);
    void destroyRoot(std::unique_ptr<SceneObject>& slot);

    int _lastId = 0;
    Container* _scope = nullptr;
    std::unique_ptr<SceneObject> _scene;
    std::unique_ptr<SceneObject> _kept;
    Roster<Component> _unstarted, _stepped, _updated, _lateUpdated;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};
