#pragma once

#include <array>
#include <memory>

#include "platform/type_id.h"

namespace detail {

inline std::array<void*, 256> appSlots{};
size_t NextAppSlot();
void FillAppSlot(size_t slot, std::shared_ptr<void> object);
void EmptyAppSlots();
[[noreturn]] void ThrowMissingSeam(TypeId type);

template <class T>
size_t AppSlot() {
    static const size_t slot = NextAppSlot();
    return slot;
}

}  // namespace detail

/// Hands the running app its implementation of a seam, in place of any earlier one. The app keeps it to its end.
template <class Interface>
Interface& Provide(std::shared_ptr<Interface> implementation) {
    Interface& provided = *implementation;
    detail::FillAppSlot(detail::AppSlot<Interface>(), std::move(implementation));
    return provided;
}

/// Null when the host provides none.
template <class Interface>
Interface* FindSeam() {
    return static_cast<Interface*>(detail::appSlots[detail::AppSlot<Interface>()]);
}

template <class Interface>
Interface& Seam() {
    Interface* seam = FindSeam<Interface>();
    if (!seam) detail::ThrowMissingSeam(TypeOf<Interface>());
    return *seam;
}

/// The running app's one T, made at first use (which must be on the main thread) and destroyed with the Engine.
/// Whatever would be a mutable static lives here, so that every app instance starts clean.
template <class T>
T& AppState() {
    T* state = FindSeam<T>();
    return state ? *state : Provide(std::make_shared<T>());
}
