#pragma once

#include "host/standins/stand_in.h"
#include "platform/audio_logo_ads.h"
#include "platform/component.h"

class LocalAdMediation;

/// The tile that stands for an audio logo ad.
class AudioLogoPlaceholder : public Component {
public:
    struct Placement {
        LogoAnchor Anchor = LogoAnchor::TopLeft;
        Vec2 Offset{0};
        float Size = 0;
        /// While it exists, it takes the place of the offset and the size.
        Ref<Rect> Linked;
    };

    static void Describe(Fields<AudioLogoPlaceholder>& fields);

    Placement Place;

private:
    void OnLateUpdate() override;

    Ref<Rect> _tile;
    float _unitsPerPoint = 1;
};

/// Shows a silent placeholder whenever the mediation stand-in has ads.
class LocalAudioLogoAds : public IAudioLogoAds, public StandIn {
public:
    explicit LocalAudioLogoAds(Ref<LocalAdMediation> supply) : _supply(std::move(supply)) {}

    void Initialize(const std::string& apiKey, const std::string& storeId) override;
    bool IsInitialized() const override { return static_cast<bool>(_dispatcher); }
    std::unique_ptr<IAudioLogoUnit> CreateLogoUnit() override;
    SceneObject& DispatcherObject() override { return *_dispatcher; }

    void SetGdprConsent(bool, const std::string&) override {}
    void SetDoNotSell(bool, const std::string&) override {}
    void SetChildDirected(bool) override {}
    void SetPaused(bool) override {}

private:
    Ref<LocalAdMediation> _supply;
    Ref<SceneObject> _dispatcher;
};
