#pragma once

#include "platform/service.h"

class SignalBus;

/// Counts the elements built since the last load ended.
class LevelLoadingManager : public Service {
public:
    explicit LevelLoadingManager(Ref<SignalBus> signalBus) : _signalBus(signalBus) {}
    void Initialize() override;

    /// Counts one more element, and gives the share of `listCount` that is built.
    float CheckProgress(int listCount);
    void ResetProgress() { _instantiatedCount = 0; }

private:
    Ref<SignalBus> _signalBus;
    int _instantiatedCount = 0;
};
