#pragma once

#include "platform/component.h"

class SignalBus;

namespace Corvane {

class LevelManager;

/// Writes the endless level number into the Label on its object, for calendar levels too.
class LevelLabel : public Component {
public:
    static void Describe(Fields<LevelLabel>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<LevelManager> levelManager);

private:
    void onLevelCreated();

    Ref<LevelManager> _levelManager;
};

}  // namespace Corvane
