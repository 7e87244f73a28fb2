/*
 * Takes components through their stages: injected, created, started and finally destroyed. A new
 * tree is first placed, which settles its activation flags without callbacks, and then brought to
 * life, which injects it and wakes what is active. Later changes of activation or enabling end in
 * setRunning, which keeps the rosters that the frame and step callbacks are run from. Destruction
 * is queued by Doom and carried out by DestroyDoomed, except for whole roots, which go at once.
 */
#include "platform/core/world.h"

#include "platform/container.h"
#include "platform/content/library.h"
#include "platform/content/tree_builder.h"
#include "platform/core/scheduler.h"
#include "platform/logging.h"

namespace {

void call(Component& component, void (Component::*callback)()) {
    logging::Guarded(&component, [&] { (component.*callback)(); });
}

void setMember(Roster<Component>& roster, Component& component, bool isMember) {
    isMember ? roster.Add(&component) : roster.Remove(&component);
}

// Searches depth first and compares only what lies below the tree, never its own root. With
// ActiveOnly, an inactive child hides everything under it.
SceneObject* findIn(SceneObject& tree, std::string_view name, Include include) {
    for (int i = 0; i < tree.ChildCount(); ++i) {
        SceneObject& child = tree.Child(i);
        if (!child.IsActive() && include == Include::ActiveOnly) continue;
        if (SceneObject* found = child.Name() == name ? &child : findIn(child, name, include)) return found;
    }
    return nullptr;
}

// Placing comes first because waking depends on the activation that the parent passes down.
// OnCreate and OnEnable have run by the time the caller gets the object, unless it is inactive.
Ref<SceneObject> spawn(std::unique_ptr<SceneObject> tree, const Ref<SceneObject>& parent) {
    World& world = World::Current();
    SceneObject& placed = world.Place(std::move(tree), parent ? *parent : world.SceneRoot());
    world.BringToLife(placed);
    return placed;
}

}  // namespace

SceneObject& World::SceneRoot() {
    return root(_scene, "scene");
}

SceneObject& World::KeptRoot() {
    return root(_kept, "kept");
}

SceneObject& World::ReplaceScene(std::unique_ptr<SceneObject> root) {
    destroyRoot(_scene);
    _scene = std::move(root);
    markAsRoot(*_scene);
    return *_scene;
}

// A farewell callback may ask for a root that is already gone and so create it anew, hence the
// loop until both slots stay empty.
void World::DestroyEverything() {
    while (_scene || _kept) {
        destroyRoot(_scene);
        destroyRoot(_kept);
    }
}

Container& World::Scope() {
    return _scope ? *_scope : AppState<Container>();
}

SceneObject& World::Place(std::unique_ptr<SceneObject> tree, SceneObject& parent) {
    SceneObject& placed = parent.adopt(std::move(tree));
    Components asleep;
    propagateActivation(placed, asleep);
    return placed;
}

// Parts that are past Unborn are left out, so they are not injected twice. The stage changes only
// after the whole tree is injected; until then create() turns its components away, even if an
// injection switches an object on.
void World::BringToLife(SceneObject& tree) {
    Components components;
    gather(tree, components);
    std::erase_if(components, [](Component* component) { return component->_stage != Component::Stage::Unborn; });
    for (Component* component : components) inject(*component);
    for (Component* component : components) component->_stage = Component::Stage::Injected;
    wake(components);
}

void World::BringToLife(Component& component) {
    inject(component);
    component._stage = Component::Stage::Injected;
    wake({&component});
}

void World::UpdateActivation(SceneObject& tree) {
    Components affected;
    propagateActivation(tree, affected);
    wake(affected);
}

// A component runs while it is created, enabled and on an object that is active in the hierarchy.
// Call this after a change to one of these; a repeated call with the same outcome does nothing.
void World::UpdateRunning(Component& component) {
    const bool isCreated =
        component._stage == Component::Stage::Created || component._stage == Component::Stage::Started;
    setRunning(component, isCreated && component._isEnabled && component._object->_isActiveInHierarchy);
}

void World::RunFirstFrames() {
    // A first-frame callback may bring more components to life, which must also start before this
    // returns.
    while (_unstarted.Size() > 0) {
        _unstarted.ForEach([this](Component& component) { start(component); });
    }
}

void World::Broadcast(const std::function<void(Component&)>& callback) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        logging::Guarded(component.Get(), [&] { callback(*component); });
    }
}

void World::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // The exchange empties the queue before the callbacks run, so what they doom lands in a
        // fresh list and is taken by the next pass of the outer loop.
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) destroy(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            // An object without a parent, such as a scene root, is not destroyed this way.
            if (object && object->_parent) destroy(*object);
        }
    }
}

SceneObject& World::root(std::unique_ptr<SceneObject>& slot, const char* name) {
    if (!slot) markAsRoot(*(slot = std::make_unique<SceneObject>(name)));
    return *slot;
}

void World::markAsRoot(SceneObject& object) {
    object._isSceneRoot = true;
    Components asleep;
    propagateActivation(object, asleep);
}

// Sets the flags from the top down and collects the components of the objects that changed. It
// calls no enable or disable callback itself: the caller either wakes the collected ones or drops
// the list.
void World::propagateActivation(SceneObject& object, Components& affected) {
    const bool isActive =
        object._isActive && (object._parent ? object._parent->_isActiveInHierarchy : object._isSceneRoot);
    // The children take only this flag from above, so if it stays the same, the whole subtree is
    // already right.
    if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : object._components) {
        if (!isActive) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : object._children) propagateActivation(*child, affected);
}

void World::gather(SceneObject& tree, Components& components) {
    for (const auto& component : tree._components) components.push_back(component.get());
    for (const auto& child : tree._children) gather(*child, components);
}

void World::endLives(SceneObject& tree) {
    tree.EndLife();
    for (const auto& component : tree._components) component->EndLife();
    for (const auto& child : tree._children) endLives(*child);
}

void World::inject(Component& component) {
    // Content that a component cannot do without stops the scene or the level that it belongs to.
    logging::GuardedBut<ContentError>(
        &component, [&] { WhereAsked(component.Place(), [&] { component._class->Inject(component, Scope()); }); });
}

// Every creation callback comes before the first enable callback, so that OnEnable can rely on its neighbours.
void World::wake(const Components& components) {
    for (Component* component : components) create(*component);
    for (Component* component : components) UpdateRunning(*component);
}

// On an inactive object the component stays Injected, and its OnCreate waits for the first
// activation. The stage moves on before the callback, so a nested wake cannot run OnCreate a
// second time.
void World::create(Component& component) {
    if (component._stage != Component::Stage::Injected || !component._object->_isActiveInHierarchy) return;
    component._stage = Component::Stage::Created;
    call(component, &Component::OnCreate);
}

void World::start(Component& component) {
    _unstarted.Remove(&component);
    component._stage = Component::Stage::Started;
    call(component, &Component::OnFirstFrame);
}

// The flag and the rosters change before the callback. If OnEnable switches its own component off,
// the nested call finds a consistent state and has the last word.
void World::setRunning(Component& component, bool isRunning) {
    if (std::exchange(component._isRunning, isRunning) == isRunning) return;
    const ComponentClass& info = *component._class;
    if (info.HasFirstFrame)
        setMember(_unstarted, component, isRunning && component._stage == Component::Stage::Created);
    if (info.HasPhysicsStep) setMember(_stepped, component, isRunning);
    if (info.HasUpdate) setMember(_updated, component, isRunning);
    if (info.HasLateUpdate) setMember(_lateUpdated, component, isRunning);
    call(component, isRunning ? &Component::OnEnable : &Component::OnDisable);
}

void World::run(Roster<Component>& roster, void (Component::*callback)()) {
    roster.ForEach([&](Component& component) {
        // A component enabled since RunFirstFrames still gets its first frame before its first
        // update. That callback may disable it, so _isRunning is read only afterwards.
        if (component._stage == Component::Stage::Created) start(component);
        if (component._isRunning) call(component, callback);
    });
}

// All are marked Destroyed before the first callback, so none can be created or enabled again on
// the way out. Every OnDisable comes before the first OnDestroy, and components that were never
// created get neither.
void World::retire(const Components& components) {
    Components created;
    for (Component* component : components) {
        if (std::exchange(component->_stage, Component::Stage::Destroyed) >= Component::Stage::Created)
            created.push_back(component);
    }
    for (Component* component : created) setRunning(*component, false);
    for (Component* component : created) call(*component, &Component::OnDestroy);
}

void World::destroy(SceneObject& tree) {
    // The farewell callbacks may add to the tree; those additions go too.
    for (Components components;; components.clear()) {
        gather(tree, components);
        std::erase_if(components,
                      [](Component* component) { return component->_stage == Component::Stage::Destroyed; });
        if (components.empty()) break;
        retire(components);
        // What they moved out of the tree has had its farewell, and would stay in the scene as a lifeless shell.
        for (Component* component : components) {
            if (!component->_object->IsWithin(tree)) Doom(Ref<SceneObject>(component->_object));
        }
    }
    endLives(tree);
    // While the memory is still there, for the destructors of the tasks' locals.
    AppState<Scheduler>().DropStopped();
    // A root has no parent to detach from; destroyRoot releases it by emptying the slot.
    if (tree._parent) tree.detach();
}

void World::destroy(Component& component) {
    retire({&component});
    component.EndLife();
    AppState<Scheduler>().DropStopped();
    // The object owns the component, so this ends its memory and must stay the last step.
    std::erase_if(component._object->_components,
                  [doomed = &component](const auto& owned) { return owned.get() == doomed; });
}

void World::destroyRoot(std::unique_ptr<SceneObject>& slot) {
    // The slot stays filled during the farewell, so a callback that asks for this root gets the
    // old one instead of creating another.
    if (slot) destroy(*slot);
    slot.reset();
}

Ref<SceneObject> CreateObject(std::string name, const Ref<SceneObject>& parent) {
    return spawn(std::make_unique<SceneObject>(std::move(name)), parent);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent) {
    AppState<Library>().CheckCopyable(*source);
    return spawn(TreeBuilder::Copy(*source), parent);
}

// Only queues the object: it stays alive and usable until the next DestroyDoomed.
void Destroy(const Ref<SceneObject>& object) {
    World::Current().Doom(object);
}

void DestroyComponent(const Ref<Component>& component) {
    World::Current().Doom(component);
}

// ReplaceScene destroys only what is under the scene root, so a move below the kept root is enough
// to survive it.
void KeepAcrossScenes(const Ref<SceneObject>& object) {
    object->SetParent(World::Current().KeptRoot());
}

std::vector<Ref<SceneObject>> SceneRoots() {
    return {World::Current().SceneRoot(), World::Current().KeptRoot()};
}

// The scene is searched before the kept objects, so it wins when both hold the name.
Ref<SceneObject> FindObject(std::string_view name, Include include) {
    for (const Ref<SceneObject>& root : SceneRoots()) {
        if (SceneObject* found = findIn(*root, name, include)) return found;
    }
    return nullptr;
}
