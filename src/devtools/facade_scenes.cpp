/*
 * Lets a developer try the advertisement and remote config facades from a scene. Construct puts
 * the facade into Services and keeps no reference of its own, and the other methods fetch it from
 * there again. Construct therefore has to run before a button is pressed or the first frame comes.
 */
#include "devtools/facade_scenes.h"

#include <fmt/format.h>

#include "framework/facades/advertisement.h"
#include "framework/facades/remote_config.h"
#include "platform/canvas/label.h"
#include "platform/locale.h"

using Corvane::IAdvertisement;
using Corvane::IRemoteConfig;
using Corvane::Services;

namespace {

// Shared by the interstitial and the rewarded ad; the banner call takes no placement.
constexpr const char* kPlacement = "Test";

}  // namespace

void AdsTest::Describe(Fields<AdsTest>& fields) {
    fields.Add("StateTMPText", &AdsTest::StateTMPText)
        .Operation("ShowBanner", &AdsTest::ShowBanner)
        .Operation("ShowInterstitial", &AdsTest::ShowInterstitial)
        .Operation("ShowRewarded", &AdsTest::ShowRewarded);
}

void AdsTest::Construct(Ref<IAdvertisement> advertisement) {
    Services::Register(advertisement);
}

void AdsTest::ShowBanner() {
    Services::Get<IAdvertisement>()->ShowBanner();
}

void AdsTest::ShowInterstitial() {
    Services::Get<IAdvertisement>()->ShowInterstitial({}, kPlacement);
}

void AdsTest::ShowRewarded() {
    // Captures the label rather than this, so the callback does not touch the component if the ad
    // reports late. The check inside skips the text when there is no label.
    const auto showState = [label = StateTMPText](Corvane::RewardedState state) {
        if (label) label->SetText(fmt::format("State : {}", EnumName(state)));
    };
    Services::Get<IAdvertisement>()->ShowRewarded(showState, kPlacement);
}

void RemoteConfigTest::Describe(Fields<RemoteConfigTest>& fields) {
    fields.Add("StateTMPText", &RemoteConfigTest::StateTMPText);
}

void RemoteConfigTest::Construct(Ref<IRemoteConfig> remoteConfig) {
    Services::Register(remoteConfig);
}

// Reads the four values once, with a fallback passed for each, so a config that changes later does
// not alter the text.
void RemoteConfigTest::OnFirstFrame() {
    const Ref<IRemoteConfig> config = Services::Get<IRemoteConfig>();
    StateTMPText->SetText(fmt::format("String Value : {}\nInteger Value : {}\nFloat Value : {}\nBoolean Value : {}\n",
                                      config->GetString("stringkey", ""), config->GetInt("intkey", 0),
                                      locale::Shortest(config->GetFloat("floatkey", 0)),
                                      config->GetBoolean("boolkey", false) ? "True" : "False"));
}
