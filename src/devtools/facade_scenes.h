#pragma once

#include "platform/component.h"

// The scenes in which a developer tries a facade by hand.

class Label;

namespace Corvane {
class IAdvertisement;
class IRemoteConfig;
}  // namespace Corvane

class AdsTest : public Component {
public:
    static void Describe(Fields<AdsTest>& fields);
    /// Registers the facade with Services.
    void Construct(Ref<Corvane::IAdvertisement> advertisement);

    void ShowBanner();
    void ShowInterstitial();
    void ShowRewarded();

    Ref<Label> StateTMPText;
};

class RemoteConfigTest : public Component {
public:
    static void Describe(Fields<RemoteConfigTest>& fields);
    /// Registers the facade with Services.
    void Construct(Ref<Corvane::IRemoteConfig> remoteConfig);
    void OnFirstFrame() override;

    Ref<Label> StateTMPText;
};
