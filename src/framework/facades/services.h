#pragma once

#include <map>

#include "platform/app_state.h"
#include "platform/service.h"

namespace Corvane {

/// Base of the facades over outside services.
class IService : public Service {
public:
    virtual void InitializeService() {}
};

/// Finds a facade by its type, for the developer scenes that have no container. It does not own them.
class Services {
public:
    /// Starts the service. A second one for the same T is ignored.
    template <class T>
    static void Register(const Ref<T>& service) {
        if (AppState<Services>()._services.try_emplace(TypeOf<T>(), service).second) service->InitializeService();
    }

    /// Empty when none is registered.
    template <class T>
    static Ref<T> Get() {
        const auto& services = AppState<Services>()._services;
        const auto found = services.find(TypeOf<T>());
        return found == services.end() ? nullptr : found->second.template As<T>();
    }

private:
    std::map<TypeId, Ref<IService>> _services;
};

}  // namespace Corvane
