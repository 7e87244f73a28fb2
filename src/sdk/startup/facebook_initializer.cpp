/*
 * Brings up the social service, or only reports activation when it is already up; after a fresh
 * start the activation waits for the service's callback.
 */
#include "sdk/startup/facebook_initializer.h"

#include "platform/app_state.h"
#include "platform/logging.h"
#include "platform/social.h"
#include "sdk/core/zentro_logger.h"

namespace Karvel::FacebookInitializer {

void Initialize() {
    try {
        ISocial& social = Seam<ISocial>();
        if (social.IsInitialized()) return social.ActivateApp();
        social.Initialize(OnFBInitialization);
    } catch (...) {
        logging::Caught(nullptr);
        ZentroLogger::Warn("Failed to initialize Facebook SDK");
    }
}

// Being called back does not prove success, so the service's state is asked again.
void OnFBInitialization() {
    if (!Seam<ISocial>().IsInitialized()) return ZentroLogger::Warn("Failed to Initialize the Facebook SDK");
    Seam<ISocial>().ActivateApp();
}

}  // namespace Karvel::FacebookInitializer
