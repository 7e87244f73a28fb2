#pragma once

#include <string_view>

struct TypeTag {
    std::string_view Name;
};

/// Identifies a type by address. Unlike typeid it takes an incomplete type, so headers can forward-declare.
using TypeId = const TypeTag*;

namespace detail {

template <class T>
constexpr auto QualifiedName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

template <class T>
inline constexpr TypeTag kTypeTag{QualifiedName<T>()};

}  // namespace detail

template <class T>
constexpr TypeId TypeOf() {
    return &detail::kTypeTag<T>;
}
