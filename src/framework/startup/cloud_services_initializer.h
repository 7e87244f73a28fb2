#pragma once

#include "platform/event.h"
#include "platform/service.h"

namespace Corvane {

/// Starts the cloud platform. Nothing waits for it, and the game goes on when it fails.
class CloudServicesInitializer : public Service {
public:
    void Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

    std::string environment = "production";
    /// With whether the platform has started.
    Event<bool> OnInitialized;

private:
    void report(bool hasStarted);

    bool _isInitialized = false;
};

}  // namespace Corvane
