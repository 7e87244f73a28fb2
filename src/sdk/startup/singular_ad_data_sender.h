#pragma once

#include "platform/ad_mediation.h"

namespace Karvel {

/// How revenue reports name the mediation service, and its currency.
inline constexpr const char* kMediationPlatform = "AppLovin";
inline constexpr const char* kMediationCurrency = "USD";

/// Passes ad revenue on to the attribution service, and marks the run's fifth and tenth full-screen ad of each kind.
class SingularAdDataSender : public Tracked {
public:
    /// Subscribes SendAdData to every format, once however often it is called.
    void ForwardRevenue();
    void SendAdData(const AdInfo& info);

private:
    int IS_COUNT = 0;
    int RV_COUNT = 0;
};

}  // namespace Karvel
