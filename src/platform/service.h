#pragma once

#include "platform/core/base_of.h"
#include "platform/node.h"
#include "platform/ref.h"

class Container;

/// What a scope starts, in binding order, once everything in it is built and injected.
class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

/// What a scope ends, in binding order, before anything in it is freed.
class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};

/// Base of the plain objects that a container makes. Its constructor, and its Construct if it has one, take Refs.
class Service : public Tracked, public IInitializable, public IDisposable {
public:
    Service() = default;
    Service(const Service&) = delete;

    void Initialize() override {}
    void Dispose() override {}
};

/// A collaborator or signal that no installer and no `bind:` provides. It names who asked for what; the place in
/// content is added by whoever knows where that was asked, through WhereAsked.
class MissingBinding : public ContentError {
public:
    explicit MissingBinding(const std::string& problem, bool isPlaced = false)
        : ContentError(problem), IsPlaced(isPlaced) {}

    bool IsPlaced;
};

/// Runs `action`; a MissingBinding that it throws, and that names no place yet, is given `place` when that is known.
template <class Action>
void WhereAsked(const ContentPlace& place, Action&& action) {
    try {
        action();
    } catch (const MissingBinding& error) {
        if (!place.File || error.IsPlaced) throw;
        throw MissingBinding(place.Prefix() + error.what(), true);
    }
}

/// As a parameter of Construct or of a service's constructor: a collaborator that is empty when nothing is bound.
template <class T>
struct Optional : Ref<T> {};

namespace detail {

struct Resolved {
    void* Pointer = nullptr;
    Lifetime Life;
};

Resolved Resolve(Container& container, TypeId wanted, TypeId asker, bool isOptional);

/// Turns into whichever collaborator a parameter asks for.
struct Argument {
    template <class T>
    operator Ref<T>() const {
        return resolve<T>(false);
    }
    template <class T>
    operator Optional<T>() const {
        return {resolve<T>(true)};
    }

    template <class T>
    Ref<T> resolve(bool isOptional) const {
        Resolved found = Resolve(Scope, TypeOf<T>(), Asker, isOptional);
        return Ref<T>(static_cast<T*>(found.Pointer), std::move(found.Life));
    }

    Container& Scope;
    TypeId Asker;
};

template <class T, class Owner, class... Parameters>
void CallOwnConstruct(T& object, void (Owner::*construct)(Parameters...), Container& container) {
    if constexpr (std::is_same_v<Owner, T>) {
        [[maybe_unused]] const Argument argument{container, TypeOf<T>()};
        (object.*construct)(argument.operator std::remove_cvref_t<Parameters>()...);
    }
}

/// Calls the public Construct of each class from the base down.
template <class T>
void Inject(T& object, Container& container) {
    if constexpr (HasPublicBase<T>) Inject<BaseOf<T>>(object, container);
    if constexpr (requires { &T::Construct; }) CallOwnConstruct(object, &T::Construct, container);
}

}  // namespace detail
