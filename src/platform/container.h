#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene.h"
#include "platform/service.h"
#include "platform/signal_bus.h"

/// One scope of services. What it lacks it takes from its parent. It binds itself and its SignalBus.
class Container : public Tracked {
public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    ~Container() override;

    SignalBus& Signals() { return _signals; }

    /// One T, built with the scope, found as T and as each of `Also`.
    template <class T, class... Also>
    void BindService() {
        bindMade<T, Also...>(construct<T>, true);
    }

    /// The same, built when first asked for.
    template <class T, class... Also>
    void BindLazy() {
        bindMade<T, Also...>(construct<T>, false);
    }

    /// One T, built with the scope by `make`, which hands it over ready for use.
    template <class T>
    void BindMadeBy(std::function<std::unique_ptr<T>(Container&)> make) {
        Binding& binding = add(TypeOf<T>(), true);
        binding.Create = [make](Container& container) -> Tracked* { return make(container).release(); };
        expose<T>(binding);
    }

    /// An asset, a component or anything else that the scope does not own.
    template <class T, class... Also>
    void BindInstance(const Ref<T>& instance) {
        Binding& binding = add(TypeOf<T>(), false);
        setInstance(binding, instance.Get());
        expose<T, Also...>(binding);
    }

    /// The first T in the loaded scenes, active or not.
    template <class T, class... Also>
    void BindFromScene() {
        BindInstance<T, Also...>(FindComponent<T>(Include::Inactive));
    }

    /// Binds Factory<T>; a component's factory needs the template that it copies.
    template <class T>
    void BindFactory(Ref<SceneObject> source = {});

    /// Binds a component as the class, or base class, that content names.
    void BindComponent(Component& component, std::string_view className);

    template <class T>
    Ref<T> Resolve() {
        return detail::Argument{*this, nullptr}.resolve<T>(false);
    }

    template <class T>
    Ref<T> TryResolve() {
        return detail::Argument{*this, nullptr}.resolve<T>(true);
    }

    /// A new, injected T that belongs to the caller.
    template <class T>
    std::unique_ptr<T> Make() {
        std::unique_ptr<T> made(construct<T>(*this));
        Inject(*made);
        return made;
    }

    template <class T>
    void Inject(T& object) {
        detail::Inject(object, *this);
    }

    /// Runs an installer. What it binds is placed where content lists it, and a binding that it or what it binds
    /// lacks is a ContentError at that place.
    template <class Install>
    void InstallFrom(const ContentPlace& place, Install&& install) {
        _installing = place;
        WhereAsked(place, install);
        _installing = {};
    }

    /// A binding that a service lacks is a ContentError at the place of its installer.
    void BuildServices();
    /// What a service throws as it starts is logged, and the others start all the same; a ContentError is thrown on,
    /// as the scope cannot start without its content.
    void InitializeServices();
    void DisposeServices();

private:
    friend detail::Resolved detail::Resolve(Container&, TypeId, TypeId, bool);

    struct Binding {
        TypeId Type;
        bool IsEager;
        std::function<Tracked*(Container&)> Create;
        void (*Inject)(Tracked&, Container&) = nullptr;
        Ref<Tracked> Instance;
        ContentPlace Place;
        bool IsBeingCreated = false;
        bool IsInitialized = false;
    };
    struct Exposed {
        Binding* Source;
        std::function<void*(Tracked&)> Cast;
    };

    template <class T, class... Arguments>
    static T* constructWith(const detail::Argument& argument, const Arguments&... arguments) {
        if constexpr (requires { new T{arguments...}; }) {
            return new T{arguments...};
        } else {
            static_assert(sizeof...(Arguments) < 16, "a service needs a public constructor that takes only Refs");
            return constructWith<T>(argument, arguments..., argument);
        }
    }

    template <class T>
    static T* construct(Container& container) {
        return constructWith<T>({container, TypeOf<T>()});
    }

    template <class T, class... Also>
    void bindMade(T* (*create)(Container&), bool isEager) {
        Binding& binding = add(TypeOf<T>(), isEager);
        binding.Create = create;
        binding.Inject = [](Tracked& made, Container& container) { container.Inject(static_cast<T&>(made)); };
        expose<T, Also...>(binding);
    }

    template <class... Types>
    void expose(Binding& binding) {
        (expose(TypeOf<Types>(), {&binding, castTo<Types>}), ...);
    }

    template <class T>
    static void* castTo(Tracked& object) {
        return dynamic_cast<T*>(&object);
    }

    Binding& add(TypeId type, bool isEager);
    void setInstance(Binding& binding, Tracked* instance);
    void expose(TypeId type, Exposed exposed);
    detail::Resolved resolve(TypeId wanted, TypeId asker, bool isOptional);
    void create(Binding& binding);
    void finishCreated();
    /// Content that a service reads as its scope starts belongs to the scope; read later, it is the caller's concern.
    enum class Broken { EndsTheStart, IsLogged };
    void initialize(Binding& binding, Broken broken);

    Container* _parent;
    SignalBus _signals;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<TypeId, Exposed> _exposed;
    std::vector<std::unique_ptr<Tracked>> _owned;
    std::vector<Binding*> _awaitingInjection;
    ContentPlace _installing;
    int _constructorsRunning = 0;
    bool _isInitialized = false;
};

/// Makes injected copies of a component's template, or new injected plain objects.
template <class T>
class Factory : public Tracked {
public:
    Factory(Container& container, Ref<SceneObject> source) : _container(container), _source(std::move(source)) {}

    Ref<T> Create(Ref<SceneObject> parent) const { return Instantiate(_source, parent)->template GetComponent<T>(); }

    auto Create() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            return Create(nullptr);
        } else {
            return _container.Make<T>();
        }
    }

private:
    Container& _container;
    Ref<SceneObject> _source;
};

template <class T>
void Container::BindFactory(Ref<SceneObject> source) {
    BindMadeBy<Factory<T>>([source](Container& container) { return std::make_unique<Factory<T>>(container, source); });
}

/// A component on a scene's root that makes the scope's bindings; installers run in the order the scene lists them.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// What an object's `bind:` key stands for: it binds that object's components, after the installers have run.
class SceneBinding : public Component {
public:
    static void Describe(Fields<SceneBinding>& fields);
    void InstallBindings(Container& container);

    std::vector<std::string> Classes;
};
