#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/base_of.h"
#include "platform/enum_names.h"
#include "platform/math.h"
#include "platform/node.h"
#include "platform/ref.h"

class SceneObject;
class TreeBuilder;
template <class T>
class Fields;

/// Base of settings and other data that many objects share. A `Ref` field names an asset's file or holds it inline.
class Asset : public Tracked {};

struct ReadContext {
    /// Where references to scene objects start from.
    SceneObject* Origin = nullptr;
    /// Set for saved and downloaded data, which may come from another version; content is checked strictly.
    bool IgnoresUnknownFields = false;
    /// A record that holds members and none of them its own is some other kind of data, not an older or newer form.
    bool RefusesForeignRecords = false;
    /// Where content that leaves a needed reference empty, breaks a rule or refers to a template that does either is
    /// told, to be thrown later; when null, it is thrown at once.
    std::vector<ContentError>* Unfilled = nullptr;
    /// The tree whose fields are read, which tells where a plain name is looked for.
    const TreeBuilder* Tree = nullptr;
};

/// From each object and component of a tree being copied, by its Lifetime's identity, to its copy.
using CopyMap = std::unordered_map<const void*, Tracked*>;

/// How one type of value is read, written and copied. Instead of specialising it, a type can have a `Describe`, a
/// `static T FromContent(const Node&)` with an optional `Node ToContent() const`, or both: a map then fills the
/// fields and any other form goes to FromContent.
template <class V>
struct Codec;

/// The fields and operations that a class declares, without its type. Pointers are to an object of that class.
class FieldList {
public:
    struct Field {
        const char* Name;
        void* (*Locate)(void* object, std::ptrdiff_t member);
        std::ptrdiff_t Member;
        void (*Read)(void* value, const Node&, const ReadContext&);
        Node (*Write)(const void* value);
        void (*Copy)(void* to, const void* from, const CopyMap&);
        /// Set for a reference that content must fill.
        bool (*IsEmpty)(const void* value);
    };
    using Call = std::function<void(void* object, const Node& argument)>;
    struct NamedCall {
        const char* Name;
        Call Run;
        void (*CheckArgument)(const Node&);
    };
    struct Rule {
        std::function<bool(const void* object)> Holds;
        std::string Problem;
    };

    /// Fields that `node` leaves out keep their values.
    void Read(void* object, const Node& node, const ReadContext& context) const;
    Node Write(const void* object) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;

    /// Visits this class and then each of its bases, with `object` as that class, until `visit` returns true.
    bool Search(void* object, const std::function<bool(const FieldList&, void*)>& visit) const;

    TypeId Type = nullptr;
    const FieldList* Base = nullptr;
    void* (*ToBase)(void*) = nullptr;
    std::vector<Field> Members;
    std::vector<NamedCall> Operations;
    std::vector<Rule> Rules;
};

template <class V>
Node ToNode(const V& value) {
    return Codec<V>::Write(value);
}

/// Reads saved or downloaded data: unknown members are ignored, and a wrong shape throws ContentError.
template <class V>
V FromNode(const Node& node) {
    V value{};
    Codec<V>::Read(value, node, {.IgnoresUnknownFields = true});
    return value;
}

namespace detail {

template <class V>
void ReadErased(void* value, const Node& node, const ReadContext& context) {
    Codec<V>::Read(*static_cast<V*>(value), node, context);
}

template <class V>
Node WriteErased(const void* value) {
    return Codec<V>::Write(*static_cast<const V*>(value));
}

template <class V>
void CopyErased(void* to, const void* from, const CopyMap& copies) {
    Codec<V>::Copy(*static_cast<V*>(to), *static_cast<const V*>(from), copies);
}

template <class V>
constexpr bool kIsRef = false;
template <class T>
constexpr bool kIsRef<Ref<T>> = true;

template <class V>
constexpr bool kIsRefArray = false;
template <class T, size_t N>
constexpr bool kIsRefArray<std::array<Ref<T>, N>> = true;

template <class V>
bool IsEmptyRef(const void* value) {
    return !*static_cast<const V*>(value);
}

/// A fixed row of references is as empty as its emptiest entry: code indexes each one.
template <class V>
bool HasEmptyRef(const void* value) {
    return std::ranges::any_of(*static_cast<const V*>(value), [](const auto& entry) { return !entry; });
}

}  // namespace detail

/// What `static void Describe(Fields<T>&)` fills in. A base class's fields are included without being named.
template <class T>
class Fields {
public:
    explicit Fields(FieldList& list) : _list(list) {}

    /// A reference must refer to something once content is read, unless it is added with AddOptional.
    template <class V, class Owner>
    Fields& Add(const char* name, V Owner::*field) {
        if constexpr (detail::kIsRef<V>) return add(name, field, detail::IsEmptyRef<V>);
        if constexpr (detail::kIsRefArray<V>) return add(name, field, detail::HasEmptyRef<V>);
        return add(name, field, nullptr);
    }

    /// A reference that content may leave empty.
    template <class V, class Owner>
    Fields& AddOptional(const char* name, Ref<V> Owner::*field) {
        return add(name, field, nullptr);
    }

    /// Lets content bind an event to this function.
    template <class Result, class Owner>
    Fields& Operation(const char* name, Result (Owner::*method)()) {
        _list.Operations.push_back({name, [method](void* object, const Node&) { (static_cast<T*>(object)->*method)(); },
                                    [](const Node& argument) { argument.Fail("the operation takes no argument"); }});
        return *this;
    }

    template <class Result, class Owner, class Parameter>
    Fields& Operation(const char* name, Result (Owner::*method)(Parameter)) {
        using V = std::decay_t<Parameter>;
        const auto run = [method](void* object, const Node& argument) {
            (static_cast<T*>(object)->*method)(FromNode<V>(argument));
        };
        _list.Operations.push_back({name, run, [](const Node& argument) { FromNode<V>(argument); }});
        return *this;
    }

    /// Makes it a content error when `holds(const T&)` is false once the fields are read.
    template <class Predicate>
    Fields& Require(Predicate holds, std::string problem) {
        _list.Rules.push_back(
            {[holds](const void* object) { return bool(holds(*static_cast<const T*>(object))); }, std::move(problem)});
        return *this;
    }

    /// For a component that fetches a C of its own object in code: content must give the object one. Include
    /// platform/scene.h to call it.
    template <class C>
    Fields& Needs() {
        return Require([](const T& component) { return bool(component.template GetComponent<C>()); },
                       "needs " + std::string(TypeOf<C>()->Name) + " on its object");
    }

    /// The same for a C that code fetches from what `field` refers to. An empty field is told as such, if at all.
    template <class C, class V, class Owner>
    Fields& NeedsOn(const char* name, Ref<V> Owner::*field) {
        const auto holds = [field](const T& component) {
            const Ref<V>& target = component.*field;
            return !target || bool(target->template GetComponent<C>());
        };
        return Require(holds, std::string(name) + " needs " + std::string(TypeOf<C>()->Name) + " on what it refers to");
    }

private:
    template <class V, class Owner>
    Fields& add(const char* name, V Owner::*field, bool (*isEmpty)(const void*)) {
        using Member = V T::*;
        _list.Members.push_back({
            name,
            [](void* object, std::ptrdiff_t member) -> void* {
                return &(static_cast<T*>(object)->*std::bit_cast<Member>(member));
            },
            std::bit_cast<std::ptrdiff_t>(static_cast<Member>(field)),
            detail::ReadErased<V>,
            detail::WriteErased<V>,
            detail::CopyErased<V>,
            isEmpty,
        });
        return *this;
    }

    FieldList& _list;
};

template <class T>
concept DescribesItself = requires(Fields<T>& fields) {
    T::Describe(fields);
};

template <class T>
const FieldList& FieldsOf() {
    static const FieldList described = [] {
        FieldList list;
        list.Type = TypeOf<T>();
        if constexpr (detail::HasPublicBase<T>) {
            using Base = detail::BaseOf<T>;
            list.Base = &FieldsOf<Base>();
            list.ToBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        }
        if constexpr (DescribesItself<T>) {
            Fields<T> fields(list);
            T::Describe(fields);
        }
        return list;
    }();
    return described;
}

#include "platform/content/codecs.h"
