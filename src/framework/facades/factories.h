#pragma once

#include "framework/facades/karvel_advertisement.h"
#include "framework/facades/remote_config.h"
#include "platform/container.h"

// Where the app chooses what stands behind each facade.

namespace Corvane {

struct AdvertisementFactory {
    static std::unique_ptr<IAdvertisement> Create(Container& container) {
        return container.Make<KarvelAdvertisement>();
    }
};

struct RemoteConfigFactory {
    static std::unique_ptr<IRemoteConfig> Create(Container& container) { return container.Make<NullRemoteConfig>(); }
};

}  // namespace Corvane
