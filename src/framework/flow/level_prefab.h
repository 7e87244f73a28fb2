#pragma once

#include "platform/component.h"

class SignalBus;

namespace Corvane {

/// Stands on the root of a built level: announces the level and times its run.
class LevelPrefab : public Component {
public:
    void Construct(Ref<SignalBus> signalBus);

    void LevelCreated(bool isCalendarLevel);
    /// The scaled seconds from the start tap until now, or until the run ended.
    float ElapsedTime() const;

private:
    void levelStarted();
    void levelEnded();

    Ref<SignalBus> _signalBus;
    double _startTime = 0;
    std::optional<float> _elapsedTime;
};

/// A level held as a template instead of a level file.
struct Level {
    static void Describe(Fields<Level>& fields);

    Ref<SceneObject> Prefab;
};

}  // namespace Corvane
