/*
 * Looks up component classes and asset kinds by name in the registry's tables, giving null for an
 * unknown name.
 */
#include "platform/class_registry.h"

const ComponentClass* ClassRegistry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found != _components.end() ? found->second : nullptr;
}

const detail::AssetKind* ClassRegistry::FindAsset(std::string_view name) const {
    const auto found = _assets.find(name);
    return found != _assets.end() ? &found->second : nullptr;
}
