#pragma once

#include "platform/component.h"

class SignalBus;

namespace Corvane {

/// Stands on the root of a built level: announces the level and times its run.
class LevelPrefab : public Component {
public:
    void Construct(Ref<SignalBus> signalBus);

    void LevelCreated(bool isCalendarLevel);
    /// The scaled seconds from the start tap until now, also after the run's end.
    float ElapsedTime();

private:
    void levelStarted();
    void levelEnded();

    Ref<SignalBus> _signalBus;
    double _startTime = 0;
    float _elapsedTime = 0;
};

/// A level held as a template instead of a level file.
struct Level {
    static void Describe(Fields<Level>& fields);

    Ref<SceneObject> Prefab;
};

}  // namespace Corvane
