/*
 * Gives each Tracked object a life flag that begins and ends with it, and names objects by their
 * class for messages.
 */
#include "platform/ref.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <typeinfo>

void Lifetime::release() {
    delete _flag;
}

Tracked::Tracked() {
    _life._flag = new Lifetime::Flag;
}

Tracked::~Tracked() {
    EndLife();
}

std::string Tracked::DebugName() const {
    const char* mangled = typeid(*this).name();
    // __cxa_demangle allocates with malloc, hence std::free, and returns null on failure, when the
    // raw name has to do.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void detail::ThrowEmptyRef(TypeId type, bool wasSet) {
    throw std::logic_error(
        fmt::format("followed a Ref<{}> that {}", type->Name, wasSet ? "has been destroyed" : "is empty"));
}
