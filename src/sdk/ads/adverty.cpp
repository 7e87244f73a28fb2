/*
 * Starts the in-game ad service with the key and the privacy state, then gives it a camera.
 */
#include "sdk/ads/adverty.h"

#include "platform/app_state.h"
#include "platform/in_game_ads.h"
#include "sdk/core/privacy.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel {

Adverty::Adverty(Ref<Camera> mainCamera) {
    ZentroLogger::Info("Initializing Adverty");
    // The consent values are read once, here; this class does not pass on later changes. Without
    // ATT consent, user data is restricted.
    Seam<IInGameAds>().Initialize({.ApiKey = ZentroSettings::AdSettings().advertyApiKey(),
                                   .PlatformMode = InGameAdsSetup::Mode::Mobile,
                                   .RestrictsUserData = !Privacy::HAS_ATT_CONSENT(),
                                   .TcString = Privacy::TCString(),
                                   .GdprApplies = Privacy::IS_GDPR_APPLICABLE(),
                                   .PrivacyString = Privacy::CCPA_STRING()});
    Seam<IInGameAds>().SetMainCamera(mainCamera);
}

// There is no destructor that does this, so dropping the object alone does not terminate the
// service.
void Adverty::Dispose() {
    ZentroLogger::Info("Terminating Adverty");
    Seam<IInGameAds>().Terminate();
}

}  // namespace Karvel
