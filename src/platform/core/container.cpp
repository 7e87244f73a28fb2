/*
 * Creates services on demand and hands them out by type, asking the parent scope for what this one
 * does not bind. A binding holds the instance and its state, while `_exposed` maps each type to
 * the binding that answers for it. A new service goes through its constructor, then Inject, then
 * Initialize, and the last waits until InitializeServices has been called.
 */
#include "platform/container.h"

#include "platform/logging.h"
#include "platform/node.h"

namespace {

std::string_view nameOf(TypeId asker) {
    return asker ? asker->Name : "a caller";
}

// Searches from the address of the whole object, which dynamic_cast to void* gives, and returns
// the part that belongs to the named class. Without a match it returns null and leaves `type` as
// it was.
void* asClass(Component& component, std::string_view className, TypeId& type) {
    void* found = nullptr;
    component.Class().Fields().Search(dynamic_cast<void*>(&component), [&](const FieldList& list, void* object) {
        if (list.Type->Name != className) return false;
        type = list.Type;
        found = object;
        return true;
    });
    return found;
}

Ref<Component> findComponent(const SceneObject& object, std::string_view className) {
    TypeId type = nullptr;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (asClass(*component, className, type)) return component;
    }
    return nullptr;
}

}  // namespace

detail::Resolved detail::Resolve(Container& container, TypeId wanted, TypeId asker, bool isOptional) {
    return container.resolve(wanted, asker, isOptional);
}

Container::Container(Container* parent) : _parent(parent), _signals(parent ? &parent->_signals : nullptr) {
    BindInstance<Container>(this);
    BindInstance<SignalBus>(_signals);
}

// A service enters `_owned` after those that its constructor asked for, so taking them from the
// back destroys it before the services it may still use.
Container::~Container() {
    while (!_owned.empty()) _owned.pop_back();
}

void Container::BindComponent(Component& component, std::string_view className) {
    TypeId type = nullptr;
    void* pointer = asClass(component, className, type);
    // A component listed under several classes shares one binding, so it is initialized and
    // disposed of once.
    const auto known =
        std::ranges::find_if(_bindings, [&](const auto& binding) { return binding->Instance.Get() == &component; });
    Binding& binding = known != _bindings.end() ? **known : add(type, false);
    binding.Instance = &component;
    expose(type, {&binding, [pointer](Tracked&) { return pointer; }});
}

void Container::BuildServices() {
    for (size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        if (binding.IsEager && !binding.Instance) logging::GuardedBut<ContentError>(nullptr, [&] { create(binding); });
    }
}

void Container::InitializeServices() {
    // Set before the loop: if the Initialize of binding 5 is the first to ask for binding 0, the
    // loop has already passed it, and finishCreated must initialize it instead.
    _isInitialized = true;
    for (size_t i = 0; i < _bindings.size(); ++i) initialize(*_bindings[i], Broken::EndsTheStart);
}

void Container::DisposeServices() {
    for (size_t i = 0; i < _bindings.size(); ++i) {
        const Ref<Tracked> instance = _bindings[i]->Instance;
        if (const auto disposable = instance.As<IDisposable>())
            logging::Guarded(instance.Get(), [&] { disposable->Dispose(); });
    }
}

Container::Binding& Container::add(TypeId type, bool isEager) {
    return *_bindings.emplace_back(
        std::make_unique<Binding>(Binding{.Type = type, .IsEager = isEager, .Place = _installing}));
}

void Container::setInstance(Binding& binding, Tracked* instance) {
    if (!instance) throw MissingBinding(fmt::format("there is no {} to bind", binding.Type->Name));
    binding.Instance = instance;
}

// A type can be bound once per scope, but a child may bind it again and so hide the parent's.
void Container::expose(TypeId type, Exposed exposed) {
    if (!_exposed.emplace(type, std::move(exposed)).second) {
        throw std::logic_error(fmt::format("{} is bound twice in one scope", type->Name));
    }
}

detail::Resolved Container::resolve(TypeId wanted, TypeId asker, bool isOptional) {
    const auto found = _exposed.find(wanted);
    if (found == _exposed.end()) {
        // The parent creates and owns what it binds, so such a service gets its own dependencies
        // from the parent's scope, not from the child that asked.
        if (_parent) return _parent->resolve(wanted, asker, isOptional);
        if (isOptional) return {};
        throw MissingBinding(fmt::format("{} asks for {}, which nothing binds", nameOf(asker), wanted->Name));
    }
    const Exposed& exposed = found->second;
    Binding& binding = *exposed.Source;
    // When A's constructor asks for B and B's asks for A, A is still marked here, which stops an
    // endless recursion.
    if (binding.IsBeingCreated) {
        throw std::logic_error(fmt::format("the constructors of {} and {} need each other; let one use Construct",
                                           nameOf(asker), wanted->Name));
    }
    if (!binding.Instance && binding.Create) create(binding);
    // A binding with neither an instance nor a Create gives an empty result, even when the request
    // is not optional.
    if (!binding.Instance) return {};
    return {exposed.Cast(*binding.Instance), binding.Instance.Life()};
}

void Container::create(Binding& binding) {
    {
        // The destructor undoes the mark and the count also when a constructor throws. Otherwise
        // the next request would be taken for a cycle, and the count would never return to 0 to
        // let Inject run.
        struct Creating {
            ~Creating() {
                Made.IsBeingCreated = false;
                --Running;
            }
            Binding& Made;
            int& Running;
        } creating{binding, ++_constructorsRunning};
        binding.IsBeingCreated = true;
        std::unique_ptr<Tracked> made;
        WhereAsked(binding.Place, [&] { made.reset(binding.Create(*this)); });
        binding.Instance = made.get();
        _owned.push_back(std::move(made));
    }
    _awaitingInjection.push_back(&binding);
    // Construct waits for the constructors that are under way, so that it may ask for those services too.
    if (_constructorsRunning == 0) finishCreated();
}

void Container::finishCreated() {
    // The list is emptied first because Inject may create more services, which come back here with
    // entries of their own. If A's constructor asked for B, B was queued while A was still
    // running, so B is injected before A.
    for (Binding* binding : std::exchange(_awaitingInjection, {})) {
        if (binding->Inject) {
            logging::GuardedBut<ContentError>(binding->Instance.Get(), [&] {
                WhereAsked(binding->Place, [&] { binding->Inject(*binding->Instance, *this); });
            });
        }
        if (_isInitialized) initialize(*binding, Broken::IsLogged);
    }
}

void Container::initialize(Binding& binding, Broken broken) {
    const auto initializable = binding.Instance.As<IInitializable>();
    // The flag is set before Initialize runs, so a failure or a call that leads back here does not
    // start it twice. Where there is nothing to initialize it stays unset, and a service created
    // later still gets its turn.
    if (!initializable || std::exchange(binding.IsInitialized, true)) return;
    const auto start = [&] { WhereAsked(binding.Place, [&] { initializable->Initialize(); }); };
    if (broken == Broken::EndsTheStart) {
        logging::GuardedBut<ContentError>(binding.Instance.Get(), start);
    } else {
        logging::Guarded(binding.Instance.Get(), start);
    }
}

void SceneBinding::Describe(Fields<SceneBinding>& fields) {
    fields.Add("Classes", &SceneBinding::Classes);
    // InstallBindings dereferences what findComponent returns for each name, so it relies on this
    // requirement.
    fields.Require(
        [](const SceneBinding& binding) {
            return std::ranges::all_of(
                binding.Classes, [&](const std::string& name) { return bool(findComponent(binding.Object(), name)); });
        },
        "the object has no component of that class");
}

void SceneBinding::InstallBindings(Container& container) {
    for (const std::string& name : Classes) container.BindComponent(*findComponent(Object(), name), name);
}
