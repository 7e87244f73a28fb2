/*
 * Holds the tree of scene objects, in which each parent owns its children and each object stores
 * its pose relative to its parent. World matrices are cached: a change marks the object and
 * everything below it stale, and refreshWorld works them out anew. Changes to activity, enabling
 * and components are passed on to World.
 */
#include <deque>

#include "platform/core/step_motion.h"
#include "platform/core/world.h"
#include "platform/logging.h"

void Component::Describe(Fields<Component>& fields) {
    fields.Add("enabled", &Component::_isEnabled).Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::DebugName() const {
    return fmt::format("{} ({})", _object->Path(), _class->Name);
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    World::Current().UpdateRunning(*this);
}

void SceneObject::Describe(Fields<SceneObject>& fields) {
    fields.Operation("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _id(World::Current().NextId()) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) World::Current().UpdateActivation(*this);
}

// The scene's root is hidden, so a top-level object seems to have no parent and Path starts with
// its name.
Ref<SceneObject> SceneObject::Parent() const {
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

// A null parent means the scene's root. A template, which has no _parent, and a move below itself
// both throw before anything has changed.
void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    SceneObject& holder = parent ? *parent : World::Current().SceneRoot();
    if (&holder == _parent) return;
    if (!_parent) throw std::logic_error(_name + " is a template and cannot be given a parent");
    if (holder.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before the move, as afterwards they would follow the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    holder.adopt(detach());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 holderScale = holder.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 under a holder of scale 4 gives 0.5. WorldScale has no sign, so the
            // old local scale supplies it. No stale mark is needed here: SetRotation has just left
            // one, and reading the holder's scale refreshes only the holder and its ancestors.
            if (holderScale[axis] > 0) _scale[axis] = std::copysign(scale[axis] / holderScale[axis], _scale[axis]);
        }
    }
    // Goes by index, because OnParentChanged may add components and so move the vector's storage.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        logging::Guarded(&component, [&] { component.OnParentChanged(); });
    }
    World::Current().UpdateActivation(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// The index counts among the other siblings: in A, B, C, moving A to 1 gives B, A, C. An index out
// of range is clamped. The parent stays the same, so the cached world matrix remains valid.
void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    SceneObject& parent = *_parent;
    std::unique_ptr<SceneObject> self = detach();
    _parent = &parent;
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

// Takes one step per call: "../Door/Handle" goes up, then to the child Door, then to its child
// Handle. Only the first child of a given name is followed, even if a namesake has the rest of the
// path.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = step == "." ? const_cast<SceneObject*>(this) : step == ".." ? _parent : nullptr;
    for (size_t i = 0; !next && i < _children.size(); ++i) {
        if (_children[i]->_name == step) next = _children[i].get();
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

// Searches level by level, so the match nearest to this object wins; the object itself is not
// tested.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->_children) {
            if (child->_name == name) return *child;
            open.push_back(child.get());
        }
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    willMove();
    _position = position;
}

void SceneObject::SetLocalRotation(Quat rotation) {
    willMove();
    _rotation = rotation;
}

// Unlike moving and turning, scaling is not reported to StepMotion.
void SceneObject::SetLocalScale(Vec3 scale) {
    markWorldStale();
    _scale = scale;
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

// Lengths of the matrix columns are never negative, so mirroring does not show in the result.
Vec3 SceneObject::WorldScale() const {
    const Mat4& world = WorldMatrix();
    return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::Rotate(Vec3 degrees, Space space) {
    // Multiplying on the left turns about the world's axes, and on the right, as below, about the
    // object's own.
    if (space == Space::World) return SetRotation(FromEuler(degrees) * Rotation());
    SetLocalRotation(glm::normalize(_rotation * FromEuler(degrees)));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void SceneObject::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    Vec3 point = glm::conjugate(_rotation) * ((_parent ? _parent->ToLocal(worldPoint) : worldPoint) - _position);
    // An axis scaled to nothing cannot be undone and gives 0. Without a parent or rotation,
    // position 1 and scale 2 turn world 5 into (5 - 1) / 2 = 2.
    for (int axis = 0; axis < 3; ++axis) point[axis] = std::abs(_scale[axis]) > 1e-9f ? point[axis] / _scale[axis] : 0;
    return point;
}

Component& SceneObject::AddComponent(const ComponentClass& componentClass) {
    Component& component = attach(componentClass);
    World::Current().BringToLife(component);
    return component;
}

// Ties the component to this object without bringing it to life. Both fields are set after Create,
// so a component's constructor cannot use them yet.
Component& SceneObject::attach(const ComponentClass& componentClass) {
    Component& component = *_components.emplace_back(componentClass.Create());
    component._object = this;
    component._class = &componentClass;
    return component;
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->markWorldStale();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The returned pointer is the sole owner, so letting it go destroys the object.
std::unique_ptr<SceneObject> SceneObject::detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

// Must run before the pose changes. Notice comes first, so that a world matrix read during it is
// still marked stale afterwards.
void SceneObject::willMove() {
    StepMotion::Notice(*this);
    markWorldStale();
}

void SceneObject::markWorldStale() {
    // Below a stale object everything is stale already, since refreshing a child reads its
    // parent's matrix first. The walk can therefore stop here.
    if (std::exchange(_isWorldStale, true)) return;
    for (const auto& child : _children) child->markWorldStale();
}

void SceneObject::refreshWorld() const {
    const Mat4 local = Compose(_position, _rotation, _scale);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _isWorldStale = false;
    ++_worldStamp;
}
