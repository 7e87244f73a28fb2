#pragma once

#include "platform/service.h"

class SignalBus;

namespace Corvane {

class IAdvertisement;
class IAnalytics;
class SaveManager;

/// Shows the banner when a run starts, and an interstitial when it fails.
class AdvertisementManager : public Service {
public:
    AdvertisementManager(Ref<SignalBus> signalBus, Ref<IAdvertisement> advertisement)
        : _signalBus(signalBus), _advertisement(advertisement) {}
    void Initialize() override;

private:
    Ref<SignalBus> _signalBus;
    Ref<IAdvertisement> _advertisement;
};

/// Reports each run's start and end, by its endless level number.
class AnalyticManager : public Service {
public:
    AnalyticManager(Ref<SignalBus> signalBus, Ref<IAnalytics> analytics, Ref<SaveManager> saveManager)
        : _signalBus(signalBus), _analytics(analytics), _saveManager(saveManager) {}
    void Initialize() override;

private:
    int level() const;

    Ref<SignalBus> _signalBus;
    Ref<IAnalytics> _analytics;
    Ref<SaveManager> _saveManager;
};

}  // namespace Corvane
