/*
 * Builds trees of scene objects, either from a content description or as a copy of an existing
 * tree. Both ways take two passes: first the objects and components, then the fields, because a
 * field may refer to any object of the tree, including one made later. For descriptions,
 * MakeObjects queues each component with its fields and ReadFields works through that queue, so it
 * must be called afterwards, while the description is still alive. Locate serves the second pass
 * by turning a written name into an object.
 */
#include "platform/content/tree_builder.h"

#include <fmt/format.h>

#include "platform/app_state.h"
#include "platform/canvas/hit_test.h"
#include "platform/canvas/pointer.h"
#include "platform/class_registry.h"
#include "platform/content.h"
#include "platform/content/library.h"
#include "platform/core/engine_settings.h"
#include "platform/layers.h"

namespace {

/// `repeat: {count: 8, step: [0, 0, 2], turn: [0, 45, 0]}` makes a row or a ring of one child.
struct Repeat {
    static void Describe(Fields<Repeat>& fields) {
        fields.Add("count", &Repeat::Count).Add("step", &Repeat::Step).Add("turn", &Repeat::Turn);
    }

    int Count = 1;
    Vec3 Step{0};
    Vec3 Turn{0};
};

Vec3 readVec3(const Node& node) {
    return detail::ReadValue<Vec3>(node, {});
}

int readLayer(const Node& node) {
    const std::optional<int> layer = layers::Find(node.AsText());
    if (!layer) node.Fail("settings/engine lists no such layer");
    return *layer;
}

const std::string& readTag(const Node& node) {
    const auto& tags = EngineSettings::Current().Tags;
    if (std::ranges::find(tags, node.AsText()) == tags.end()) node.Fail("settings/engine lists no such tag");
    return node.AsText();
}

// Lists the keys that readSetting must let pass. A new object key has to be handled there or added
// here, or content that uses it is refused.
bool isReadElsewhere(std::string_view key) {
    return key == "components" || key == "children" || key == "repeat" || key == "remove" || key == "injected" ||
           key == "used";
}

}  // namespace

std::unique_ptr<SceneObject> TreeBuilder::Copy(const SceneObject& source) {
    CopyMap copies;
    // `copies` must hold the complete shape before any field is copied; otherwise a field that
    // refers to a later child would find no counterpart for it.
    std::unique_ptr<SceneObject> copy = copyShape(source, copies);
    copyFields(source, *copy, copies);
    return copy;
}

std::unique_ptr<SceneObject> TreeBuilder::MakeObjects(const Node& description) {
    return make(description, 0);
}

void TreeBuilder::ReadFields() {
    // A ContentError thrown by a Read ends the whole call, whereas what Read adds to `_unfilled`
    // lets the reading go on.
    for (const auto& [component, fields] : _unread) {
        component->Class().Fields().Read(dynamic_cast<void*>(component), *fields,
                                         {.Origin = &component->Object(), .Unfilled = &_unfilled, .Tree = this});
    }
    // Only once the whole tree is read are the sizes of every rectangle above and below known.
    const ContentOf contentOf = [this](const Component& component) -> const Node& { return DescriptionOf(component); };
    for (const auto& [component, fields] : _unread) {
        // Caught for each component, so one failure does not keep the others from being checked.
        // If checkReach throws, CheckTree is skipped for that component.
        try {
            checkReach(*component, *fields);
            if (const auto* checks = dynamic_cast<const ChecksItsTree*>(component)) checks->CheckTree(contentOf);
        } catch (const ContentError& error) {
            _unfilled.push_back(error);
        }
    }
}

void TreeBuilder::checkReach(const Component& component, const Node& fields) {
    const auto* handler = dynamic_cast<const PointerHandler*>(&component);
    // Only a handler that takes clicks and has no room for them goes on to the failure.
    if (!handler || !handler->TakesClicks() || !canvas::HasNoRoomForTaps(component.Object())) return;
    fields.Fail("it takes taps, but content gives it no size, so no tap can ever land on it");
}

const Node& TreeBuilder::DescriptionOf(const Component& component) const {
    const auto found =
        std::ranges::find(_unread, &component, [](const auto& entry) -> const Component* { return entry.first; });
    // Asking about a foreign component is a mistake in code, not in content, so it is no
    // ContentError and ReadFields does not collect it.
    if (found == _unread.end()) throw std::logic_error(component.DebugName() + " was not made by this builder");
    return *found->second;
}

bool TreeBuilder::IsCopyOf(const SceneObject& object, const std::string* file) const {
    const auto found = _copies.find(&object);
    // Without a file name nothing can be matched, and only objects whose description has "used"
    // are in `_copies`.
    if (!file || found == _copies.end()) return false;
    return std::ranges::any_of(found->second->AsList(), [&](const Node& used) { return used.AsText() == *file; });
}

SceneObject& TreeBuilder::Locate(const Node& reference, SceneObject* origin, const TreeBuilder* tree) {
    const std::string& text = reference.AsText();
    // Paths have to be told apart first, since one like `../Door` also contains the slash that
    // marks a template file.
    const bool isPath = text.starts_with('.');
    if (!isPath && text.find('/') != text.npos) return AppState<Library>().Template(reference);
    if (!origin) reference.Fail("expected the name of a template file");
    if (isPath) {
        if (const Ref<SceneObject> found = origin->Find(text)) return *found;
    } else {
        // Searches outward: below the origin, then the origin itself, then below its parent, and
        // so on up to the root. The nearest level that has the name decides, so a sibling is found
        // one step up.
        for (SceneObject* around = origin; around; around = around->_parent) {
            Ref<SceneObject> found = around->FindDescendant(text);
            if (!found && around->_name == text) found = *around;
            // Throws if the find lies in another copy; the search does not go on to look for a
            // better one.
            if (found && tree) tree->checkOwnCopy(reference, *origin, *found);
            if (found) return *found;
        }
    }
    reference.Fail(fmt::format("there is no object \"{}\" to be found from {}", text, origin->Path()));
}

// A template may name objects of the scene around its copies, but what it names of its own shape must be in the same
// copy: another copy of it beside this one, that has the name, is none of this one's business.
void TreeBuilder::checkOwnCopy(const Node& reference, const SceneObject& origin, const SceneObject& found) const {
    const ContentPlace place = reference.Place();
    // Starts at the origin and climbs to the nearest object that was made from the file in which
    // the reference is written.
    const SceneObject* own = &origin;
    while (own && !IsCopyOf(*own, place.File)) own = own->_parent;
    // The reference was not written in a template copied around the origin, so any object may be
    // meant.
    if (!own) return;
    // Climbs from the found object. Meeting `own` first means the same copy; meeting neither means
    // an object of the surrounding scene, which is allowed. If lamps A and B come from one file
    // and a reference in A finds a bulb only under B, the climb meets B first and fails.
    for (const SceneObject* holder = &found; holder; holder = holder->_parent) {
        if (holder == own) return;
        if (IsCopyOf(*holder, place.File)) {
            reference.Fail(fmt::format("there is no object \"{}\" in {}, only in another copy of its template at {}",
                                       reference.AsText(), own->Path(), holder->Path()));
        }
    }
}

std::unique_ptr<SceneObject> TreeBuilder::copyShape(const SceneObject& source, CopyMap& copies) {
    auto copy = std::make_unique<SceneObject>(source._name);
    copy->_tag = source._tag;
    copy->_layer = source._layer;
    copy->_isActive = source._isActive;
    copy->_position = source._position;
    copy->_rotation = source._rotation;
    copy->_scale = source._scale;
    // Objects and components are both entered under the identity of their source, as a field may
    // refer to either.
    copies[source.Life().Identity()] = copy.get();
    for (const auto& component : source._components) {
        // Components and children are added in source order, because copyFields pairs the two
        // trees by index.
        Component& copied = copy->attach(component->Class());
        // Keeps the place in the content, so that a copied component can still be traced to where
        // it was written.
        copied._place = component->_place;
        copies[component->Life().Identity()] = &copied;
    }
    for (const auto& child : source._children) copy->adopt(copyShape(*child, copies));
    return copy;
}

void TreeBuilder::copyFields(const SceneObject& source, SceneObject& copy, const CopyMap& copies) {
    for (int i = 0; i < source.ComponentCount(); ++i) {
        const Component& component = source.ComponentAt(i);
        component.Class().Fields().Copy(dynamic_cast<void*>(&copy.ComponentAt(i)),
                                        dynamic_cast<const void*>(&component), copies);
    }
    for (int i = 0; i < source.ChildCount(); ++i) copyFields(source.Child(i), copy.Child(i), copies);
}

std::unique_ptr<SceneObject> TreeBuilder::make(const Node& description, int inheritedLayer) {
    auto object = std::make_unique<SceneObject>("");
    // Set before the settings are read, so that a "layer" in the description overrides it.
    object->_layer = inheritedLayer;
    if (const Node* used = description.Find("used")) _copies.emplace(object.get(), used);
    // All settings are read before any child is made, because children inherit this object's
    // layer. "layer" may therefore be written after "children".
    for (const Node& member : description.AsMap()) readSetting(*object, member);
    if (const Node* components = description.Find("components")) {
        for (const Node& fields : components->AsMap()) addComponent(*object, fields);
    }
    if (const Node* children = description.Find("children")) {
        for (const Node& child : children->AsList()) addChild(*object, child);
    }
    return object;
}

void TreeBuilder::readSetting(SceneObject& object, const Node& member) {
    const std::string& key = member.Key();
    if (key == "name") {
        object._name = member.AsText();
    } else if (key == "active") {
        object._isActive = member.AsBool();
    } else if (key == "tag") {
        object._tag = readTag(member);
    } else if (key == "layer") {
        object._layer = readLayer(member);
    } else if (key == "at") {
        object._position = readVec3(member);
    } else if (key == "rotate") {
        object._rotation = FromEuler(readVec3(member));
    } else if (key == "scale") {
        object._scale = readVec3(member);
    } else if (!isReadElsewhere(key)) {
        member.Fail("an object has no such field");
    }
}

// "BoxCollider#2" is a second component of one class.
void TreeBuilder::addComponent(SceneObject& object, const Node& fields) {
    const std::string_view key = fields.Key();
    // `BoxCollider#2` is looked up as `BoxCollider`. Without a #, find gives npos and substr keeps
    // the whole key.
    const ComponentClass* componentClass = AppState<ClassRegistry>().FindComponent(key.substr(0, key.find('#')));
    if (!componentClass) fields.Fail("there is no such component class");
    Component& component = object.attach(*componentClass);
    component._place = fields.Place();
    // Stores a pointer into the description, not a copy of the fields.
    _unread.emplace_back(&component, &fields);
}

void TreeBuilder::addChild(SceneObject& parent, const Node& description) {
    // `remove: false` keeps the child.
    if (const Node* removed = description.Find("remove"); removed && removed->AsBool()) return;
    const Node* written = description.Find("repeat");
    // Without "repeat" the count is 1, which makes the child once; a count of 0 makes none.
    const Repeat repeat = written ? detail::ReadValue<Repeat>(*written, {}) : Repeat();
    for (int i = 0; i < repeat.Count; ++i) {
        // Each repetition is made from the description again, so it has its own components and its
        // own entries in `_unread`, which share the same field nodes.
        SceneObject& child = parent.adopt(make(description, parent._layer));
        // The first one stays exactly as written; the others are offset from it.
        if (i == 0) continue;
        const Quat turn = FromEuler(repeat.Turn * static_cast<float>(i));
        // The written position is turned first and the step added after, so the step itself is not
        // turned. With step [0, 0, 2] and turn [0, 45, 0], the third child has i = 2: it is turned
        // by [0, 90, 0] and then moved by [0, 0, 4].
        child._position = turn * child._position + repeat.Step * static_cast<float>(i);
        // The same turn is applied to the child's own rotation, so that the members of a ring turn
        // along with it.
        child._rotation = turn * child._rotation;
    }
}
