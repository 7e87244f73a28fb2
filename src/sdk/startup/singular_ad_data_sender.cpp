/*
 * Listens to the mediation service's paid-revenue events and sends each one on to attribution,
 * counting rewarded and interstitial ads on the way.
 */
#include "sdk/startup/singular_ad_data_sender.h"

#include <fmt/format.h>

#include "platform/app_state.h"
#include "platform/attribution.h"

namespace Karvel {
namespace {

// Tests for equality, so a rising count sends each mark once: the fifth rewarded ad sends "RV_5",
// the sixth nothing.
void markMilestone(const char* prefix, int count) {
    if (count == 5 || count == 10) Seam<IAttribution>().SendEvent(fmt::format("{}_{}", prefix, count));
}

}  // namespace

void SingularAdDataSender::ForwardRevenue() {
    for (AdFormat format : EnumValues<AdFormat>()) {
        auto& revenuePaid = Seam<IAdMediation>().Events(format).RevenuePaid;
        // Removing first keeps a repeated call from subscribing twice, which would report the same
        // revenue twice.
        revenuePaid.Remove(this);
        revenuePaid.Add(this, &SingularAdDataSender::SendAdData);
    }
}

void SingularAdDataSender::SendAdData(const AdInfo& info) {
    Seam<IAttribution>().SendAdRevenue({.AdPlatform = kMediationPlatform,
                                        .Currency = kMediationCurrency,
                                        .Revenue = info.Revenue,
                                        .AdUnitId = info.AdUnitId,
                                        .NetworkName = info.NetworkName,
                                        .Placement = info.Placement});
    if (info.Format == AdInfo::kRewarded) markMilestone("RV", ++RV_COUNT);
    if (info.Format == AdInfo::kInterstitial) markMilestone("IS", ++IS_COUNT);
}

}  // namespace Karvel
