/*
 * Keeps event listeners whose owners may die before them, and runs the operations that content
 * attaches to events. Removing a listener only marks its entry, and a later Add erases the dead
 * ones in bulk. Content calls are checked when they are read, but they keep the operation by name
 * and look it up again on each run.
 */
#include "platform/event.h"

#include <algorithm>

#include "platform/logging.h"
#include "platform/scene.h"

namespace detail {

struct Listeners::Entry {
    bool IsLive() const { return !IsRemoved && OwnerLife.IsAlive(); }

    const Tracked* Owner;
    Lifetime OwnerLife;
    HandlerKey Key;
    Callback Call;
    bool IsRemoved = false;
};

void Listeners::Add(const Tracked& owner, HandlerKey key, Callback callback) {
    // Entries are erased only here, once the list reaches twice the last live count plus 4: with
    // 10 left alive, the next pruning comes at 24. Until then dead entries linger, so Fire and
    // Count must test IsLive.
    if (_entries.size() >= _pruneAt) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
        _pruneAt = 2 * _entries.size() + 4;
    }
    _entries.push_back(std::make_shared<Entry>(Entry{&owner, owner.Life(), key, std::move(callback)}));
}

// Without a key, all of the owner's listeners go. The mark also reaches the copy that a running
// Fire walks, since both share the entries.
void Listeners::Remove(const Tracked& owner, std::optional<HandlerKey> key) {
    for (const auto& entry : _entries) {
        if (entry->Owner == &owner && (!key || entry->Key == *key)) entry->IsRemoved = true;
    }
}

void Listeners::Clear() {
    for (const auto& entry : _entries) entry->IsRemoved = true;
}

void Listeners::Fire(const void* payload) const {
    // A handler may change the list, or destroy it.
    for (const auto& entry : std::vector(_entries)) {
        // Tested at each turn, as an earlier handler may have removed this one or ended its owner.
        if (!entry->IsLive()) continue;
        try {
            entry->Call(payload);
        } catch (...) {
            // The handler may have destroyed its owner before it threw.
            logging::Caught(entry->OwnerLife.IsAlive() ? entry->Owner : nullptr);
        }
    }
}

int Listeners::Count() const {
    return static_cast<int>(std::ranges::count_if(_entries, [](const auto& entry) { return entry->IsLive(); }));
}

namespace {

struct FoundOperation {
    const FieldList::NamedCall* Call = nullptr;
    void* Object = nullptr;
};

FoundOperation findOperation(Tracked& target, std::string_view name) {
    const auto* component = dynamic_cast<Component*>(&target);
    const FieldList& fields = component ? component->Class().Fields() : FieldsOf<SceneObject>();
    FoundOperation found;
    // Search starts from the address of the whole object, as the Tracked part may lie elsewhere in
    // it. The pointer that comes with the matching list is kept, because the operation must run on
    // that one.
    fields.Search(dynamic_cast<void*>(&target), [&](const FieldList& list, void* object) {
        const auto call = std::ranges::find(list.Operations, name, &FieldList::NamedCall::Name);
        if (call != list.Operations.end()) found = {&*call, object};
        return found.Call != nullptr;
    });
    return found;
}

// Components are asked before the object itself, so their operations hide those of the same name
// on the object.
Tracked& findPerformer(SceneObject& object, const Node& operation) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (findOperation(*component, operation.AsText()).Call) return *component;
    }
    if (findOperation(object, operation.AsText()).Call) return object;
    operation.Fail(fmt::format("nothing on {} has the operation {}", object.Name(), operation.AsText()));
}

ContentCall readCall(const Node& node, const ReadContext& context) {
    for (const Node& member : node.AsMap()) {
        if (member.Key() != "target" && member.Key() != "call" && member.Key() != "with")
            member.Fail("expected target, call or with");
    }
    const Node* target = node.Find("target");
    const Ref<SceneObject> object = target ? ReadValue<Ref<SceneObject>>(*target, context) : context.Origin;
    if (!object) node.Fail("the call has no target");
    ContentCall call{findPerformer(*object, node.At("call")), node.At("call").AsText()};
    if (const Node* argument = node.Find("with")) {
        // findPerformer has already found this operation on the target, so Call is not null.
        findOperation(*call.Target, call.Operation).Call->CheckArgument(*argument);
        call.Argument = *argument;
    }
    return call;
}

}  // namespace

std::vector<ContentCall> ContentCall::ReadAll(const Node& node, const ReadContext& context) {
    if (node.IsMap()) return {readCall(node, context)};
    std::vector<ContentCall> calls;
    for (const Node& item : node.AsList()) calls.push_back(readCall(item, context));
    return calls;
}

// Does nothing once the target is gone. An argument given under "with" replaces the event's own.
void ContentCall::Run(const Node& eventArgument) const {
    if (!Target) return;
    const FoundOperation operation = findOperation(*Target, Operation);
    logging::Guarded(Target.Get(),
                     [&] { operation.Call->Run(operation.Object, Argument ? *Argument : eventArgument); });
}

}  // namespace detail
