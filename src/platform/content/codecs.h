/*
 * Converts content nodes to typed values and back, and copies values between objects, with the
 * codec picked at compile time from the field's type. Codecs of containers pass each element to
 * the element type's own codec, and types with Describe go through their FieldList, so nested
 * types need no code of their own. The ReadContext and CopyMap are handed down on the way, since a
 * Ref deep inside needs them: the one to find its target, the other to find that target's copy.
 */
#pragma once

// The second half of platform/fields.h: a Codec for each kind of field.

namespace detail {

// Serves values that plain assignment copies in full. A type that may hold a Ref needs a Copy that
// passes the CopyMap on, or the Refs in the copy would go on pointing at the source's objects.
template <class V>
struct CopiedAsIs {
    static void Copy(V& to, const V& from, const CopyMap&) { to = from; }
};

template <class V>
concept HasShortForm = requires(const Node& node) {
    V::FromContent(node);
};

template <class V>
concept HasFields = requires {
    &V::Describe;
};

// The call is found through the argument's type, so the table function may stand in the
// enumeration's own namespace.
template <class V>
concept IsNamedEnum = requires(V value) {
    EnumTableOf(value);
};

[[noreturn]] void ThrowNotWritable(TypeId type);
int ReadEnum(const Node& node, const EnumTable& table, const ReadContext& context);
/// A list of `count` numbers, or one number for all.
void ReadVector(float* components, int count, const Node& node);

/// How to make the asset that a field holds inline or that a file holds without naming its class.
struct AssetKind {
    const FieldList& (*Fields)();
    Asset* (*Create)();
};

// Create is null for a type without a default constructor, which includes an abstract one. The
// constexpr test keeps `new T()` from being compiled for such types.
template <class T>
AssetKind AssetKindOf() {
    if constexpr (std::is_default_constructible_v<T>) return {FieldsOf<T>, []() -> Asset* { return new T(); }};
    return {FieldsOf<T>, nullptr};
}

using Matcher = bool (*)(Tracked&);
Tracked& ReadAssetRef(const Node& node, AssetKind kind, Matcher matches);
Tracked& ReadSceneRef(const Node& node, const ReadContext& context, TypeId type, Matcher matches);

// Its address serves as a Matcher, which lets ordinary functions such as ReadAssetRef test for T
// without being templates.
template <class T>
bool IsA(Tracked& candidate) {
    return dynamic_cast<T*>(&candidate) != nullptr;
}

template <class Items>
Node WriteList(const Items& items) {
    Node list = Node::List();
    for (const auto& item : items) list.Append(Codec<typename Items::value_type>::Write(item));
    return list;
}

// Starts from a fresh V, so what the node leaves out has V's defaults and not the values of an
// earlier element or owner.
template <class V>
V ReadValue(const Node& node, const ReadContext& context) {
    V value{};
    Codec<V>::Read(value, node, context);
    return value;
}

template <class V>
V CopyValue(const V& from, const CopyMap& copies) {
    V value{};
    Codec<V>::Copy(value, from, copies);
    return value;
}

}  // namespace detail

template <class V>
struct Codec {
    static_assert(detail::HasFields<V> || detail::HasShortForm<V>, "a field's type needs Describe or FromContent");

    // With both forms, a map is read as fields and anything else as the short form; a type with
    // only FromContent gets maps there too. Fields are read into the existing value, so a member
    // that the node does not name keeps what it held.
    static void Read(V& value, const Node& node, const ReadContext& context) {
        if constexpr (detail::HasShortForm<V>) {
            if (!detail::HasFields<V> || !node.IsMap()) {
                value = V::FromContent(node);
                return;
            }
        }
        if constexpr (detail::HasFields<V>) FieldsOf<V>().Read(&value, node, context);
    }

    static Node Write(const V& value) {
        if constexpr (requires { value.ToContent(); }) {
            return value.ToContent();
        } else if constexpr (detail::HasFields<V>) {
            return FieldsOf<V>().Write(&value);
        } else {
            // Reached at run time only, so a type that can be read but not written still compiles
            // as a field.
            detail::ThrowNotWritable(TypeOf<V>());
        }
    }

    static void Copy(V& to, const V& from, const CopyMap& copies) {
        if constexpr (detail::HasFields<V>) {
            // Goes field by field, as a Ref among them may have to be pointed at a copy.
            FieldsOf<V>().Copy(&to, &from, copies);
        } else {
            to = from;
        }
    }
};

template <class V>
requires std::is_arithmetic_v<V>
struct Codec<V> : detail::CopiedAsIs<V> {
    static void Read(V& value, const Node& node, const ReadContext&) {
        if constexpr (std::is_same_v<V, bool>) {
            value = node.AsBool();
        } else if constexpr (std::is_same_v<V, float>) {
            value = node.AsFloat();
        } else if constexpr (std::is_same_v<V, double>) {
            value = node.AsDouble();
        } else {
            constexpr double kLargestExact = 9007199254740992.0;
            // Up to 2^53 a double holds every whole number. The cap matters for 64-bit types: the
            // maximum of int64_t rounds up to 2^63 as a double, which no longer fits the type when
            // cast back. Narrow types keep their own limits, so a uint8_t takes 0 to 255.
            const double highest = std::min(static_cast<double>(std::numeric_limits<V>::max()), kLargestExact);
            value = static_cast<V>(node.AsWhole(static_cast<double>(std::numeric_limits<V>::min()), highest));
        }
    }

    static Node Write(V value) {
        using Stored = std::conditional_t<std::is_same_v<V, bool> || std::is_same_v<V, float>, V, double>;
        return Node(static_cast<Stored>(value));
    }
};

/// Read by name or number, written as a number.
template <class V>
requires std::is_enum_v<V>
struct Codec<V> : detail::CopiedAsIs<V> {
    static_assert(detail::IsNamedEnum<V>, "the enumeration needs ENUM_NAMES");

    static void Read(V& value, const Node& node, const ReadContext& context) {
        value = static_cast<V>(detail::ReadEnum(node, EnumTableOf(value), context));
    }
    // Stored data thus survives a renamed enumerator, but not a renumbered one.
    static Node Write(V value) { return static_cast<int>(value); }
};

template <>
struct Codec<std::string> : detail::CopiedAsIs<std::string> {
    static void Read(std::string& value, const Node& node, const ReadContext&) { value = node.AsText(); }
    static Node Write(const std::string& value) { return value; }
};

template <>
struct Codec<Node> : detail::CopiedAsIs<Node> {
    static void Read(Node& value, const Node& node, const ReadContext&) { value = node; }
    static Node Write(const Node& value) { return value; }
};

template <glm::length_t N, class Scalar>
struct Codec<glm::vec<N, Scalar>> : detail::CopiedAsIs<glm::vec<N, Scalar>> {
    static void Read(glm::vec<N, Scalar>& value, const Node& node, const ReadContext&) {
        // Components pass through float whatever Scalar is, so [1.9, 2] read into an integer
        // vector becomes (1, 2).
        glm::vec<N, float> components;
        detail::ReadVector(&components.x, N, node);
        value = components;
    }
    static Node Write(const glm::vec<N, Scalar>& value) {
        Node list = Node::List();
        for (int i = 0; i < N; ++i) list.Append(value[i]);
        return list;
    }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(std::vector<V>& items, const Node& node, const ReadContext& context) {
        // A written list replaces the defaults that the owner's constructor put there; it does not
        // add to them.
        items.clear();
        for (const Node& item : node.AsList()) items.push_back(detail::ReadValue<V>(item, context));
    }
    static Node Write(const std::vector<V>& items) { return detail::WriteList(items); }
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const CopyMap& copies) {
        to.clear();
        to.reserve(from.size());
        // Each element is copied by its codec, so Refs inside a vector are redirected as well.
        for (const auto& item : from) to.push_back(detail::CopyValue<V>(item, copies));
    }
};

template <class V, size_t N>
struct Codec<std::array<V, N>> {
    static void Read(std::array<V, N>& items, const Node& node, const ReadContext& context) {
        // Checked before anything is read, so a list of the wrong length leaves the array as it
        // was.
        if (node.AsList().size() != N) node.Fail("expected a list of " + std::to_string(N));
        // Elements are read in place, so unlike a vector's they keep the array's earlier values
        // for fields that the node omits.
        for (size_t i = 0; i < N; ++i) Codec<V>::Read(items[i], node.AsList()[i], context);
    }
    static Node Write(const std::array<V, N>& items) { return detail::WriteList(items); }
    static void Copy(std::array<V, N>& to, const std::array<V, N>& from, const CopyMap& copies) {
        for (size_t i = 0; i < N; ++i) Codec<V>::Copy(to[i], from[i], copies);
    }
};

template <class V>
struct Codec<std::set<V>> : detail::CopiedAsIs<std::set<V>> {
    static void Read(std::set<V>& items, const Node& node, const ReadContext& context) {
        items.clear();
        // Repeated items collapse into one without an error, and the written order is lost to the
        // set's own.
        for (const Node& item : node.AsList()) items.insert(detail::ReadValue<V>(item, context));
    }
    static Node Write(const std::set<V>& items) { return detail::WriteList(items); }
};

namespace detail {
/// A map's key as a value: a number where it spells one and `isText` is not set.
Node KeyAsValue(const Node& member, bool isText);
}  // namespace detail

template <class K, class V>
struct Codec<std::map<K, V>> {
    static void Read(std::map<K, V>& items, const Node& node, const ReadContext& context) {
        items.clear();
        for (const Node& member : node.AsMap()) {
            // Keys in a node are text, so "3" has to become a number before a numeric or
            // enumeration key can be read from it. A string key skips that step, and "3" stays
            // text.
            const K key = detail::ReadValue<K>(detail::KeyAsValue(member, std::is_same_v<K, std::string>), context);
            // Two spellings of one key, such as "1" and "01" for an int, land in the same entry,
            // the later read over the earlier.
            Codec<V>::Read(items[key], member, context);
        }
    }
    static Node Write(const std::map<K, V>& items) {
        Node map = Node::Map();
        for (const auto& [key, value] : items) {
            const Node name = ToNode(key);
            // An enumeration key is written as its number, so it too takes the JSON way and comes
            // back through KeyAsValue.
            map.Set(name.IsText() ? name.AsText() : ToJson(name), ToNode(value));
        }
        return map;
    }
    static void Copy(std::map<K, V>& to, const std::map<K, V>& from, const CopyMap& copies) {
        to.clear();
        // Only the values go through their codec; keys are taken over unchanged.
        for (const auto& [key, value] : from) Codec<V>::Copy(to[key], value, copies);
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, const Node& node, const ReadContext& context) {
        // Null empties the optional even if it held a default. Any other node is read into a fresh
        // V, with nothing kept from the value before.
        if (node.IsNull()) return value.reset();
        value = detail::ReadValue<V>(node, context);
    }
    static Node Write(const std::optional<V>& value) { return value ? ToNode(*value) : Node(); }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const CopyMap& copies) {
        if (!from) return to.reset();
        to = detail::CopyValue<V>(*from, copies);
    }
};

/// In content: "." or "../Lid/Handle" (a path), "Handle" (the nearest object of that name), "templates/saw" (a
/// file), or null. For a component type, the first such component on that object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, const ReadContext& context) {
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            pointAt(value, detail::ReadAssetRef(node, detail::AssetKindOf<T>(), detail::IsA<T>));
        } else {
            pointAt(value, detail::ReadSceneRef(node, context, TypeOf<T>(), detail::IsA<T>));
        }
    }
    static Node Write(const Ref<T>&) { detail::ThrowNotWritable(TypeOf<Ref<T>>()); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        // The map leads from the identity of a source object to its copy. A Ref to something
        // within the copied tree moves to the copy's counterpart, while one to something outside
        // it, which the map does not hold, keeps its target.
        const auto copy = copies.find(from.Life().Identity());
        if (copy != copies.end()) return pointAt(to, *copy->second);
        to = from;
    }

private:
    // Tracked is the common base, so the typed pointer comes from a dynamic cast. The target has
    // to be a T; that is what the matcher given to the readers tests.
    static void pointAt(Ref<T>& value, Tracked& target) { value = Ref<T>(dynamic_cast<T*>(&target), target.Life()); }
};
