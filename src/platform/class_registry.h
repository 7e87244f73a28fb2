#pragma once

#include <map>

#include "platform/component.h"

/// The classes that content can name, under their qualified C++ names. An asset class is needed here only where a
/// file picks it with `class:` for a field of its base type.
class ClassRegistry {
public:
    template <class... Classes>
    void Add() {
        (add<Classes>(), ...);
    }

    const std::map<std::string_view, const ComponentClass*>& Components() const { return _components; }
    const ComponentClass* FindComponent(std::string_view name) const;
    const detail::AssetKind* FindAsset(std::string_view name) const;

private:
    template <class T>
    void add() {
        if constexpr (std::is_base_of_v<Component, T>) {
            _components[TypeOf<T>()->Name] = &ClassOf<T>();
        } else {
            _assets[TypeOf<T>()->Name] = detail::AssetKindOf<T>();
        }
    }

    std::map<std::string_view, const ComponentClass*> _components;
    std::map<std::string_view, detail::AssetKind> _assets;
};

void RegisterPlatformClasses(ClassRegistry& classes);
