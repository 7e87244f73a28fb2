#pragma once

#include <type_traits>

namespace detail {

template <class First = void, class...>
struct FirstOf {
    using Type = First;
};

/// A class's first base, or void. Found by the compiler so that no class can forget to pass on its base's fields
/// and Construct; this is the one place that needs g++.
template <class T>
struct FirstBase {
    using Type = typename FirstOf<__direct_bases(T)...>::Type;
};

template <class T>
using BaseOf = typename FirstBase<T>::Type;

template <class T>
concept HasPublicBase = !std::is_void_v<BaseOf<T>> && std::is_convertible_v<T*, BaseOf<T>*>;

}  // namespace detail
