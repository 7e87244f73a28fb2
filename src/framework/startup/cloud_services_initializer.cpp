/*
 * Starts the cloud services and turns both outcomes, the callback and an exception, into one
 * report.
 */
#include "framework/startup/cloud_services_initializer.h"

#include "platform/app_state.h"
#include "platform/cloud_services.h"
#include "platform/logging.h"

namespace Corvane {

void CloudServicesInitializer::Initialize() {
    try {
        Seam<ICloudServices>().Start(environment, [self = Ref<CloudServicesInitializer>(this)](bool hasStarted) {
            if (self) self->report(hasStarted);
        });
    } catch (const std::exception& error) {
        logging::Info("Going on without the cloud services: {}", error.what());
        report(false);
    }
}

void CloudServicesInitializer::report(bool hasStarted) {
    // Set before the event, so a listener that asks IsInitialized sees the new result.
    _isInitialized = hasStarted;
    OnInitialized.Invoke(hasStarted);
}

}  // namespace Corvane
