#pragma once

#include <vector>

#include "platform/scene.h"

/// Smooths what moves in physics steps. It remembers the last step's movements and, for the late updates and the
/// drawing, takes back the share of them that lies ahead of the frame's time.
class StepMotion {
public:
    /// Called before an object's local position or rotation changes.
    static void Notice(SceneObject& object) {
        if (_recording && object._movedInStep != _recording->_step) _recording->record(object);
    }

    void BeginStep();
    void EndStep();

    void Show(float stepFraction);
    void Hide();

private:
    struct Movement {
        Ref<SceneObject> Object;
        const SceneObject* Parent;
        Vec3 Shift;
        Quat Turn;
        Vec3 TruePosition, ShownPosition;
        Quat TrueRotation, ShownRotation;
    };

    void record(SceneObject& object);
    void forgetDisplaced();

    static inline StepMotion* _recording = nullptr;
    std::vector<Movement> _movements;
    uint32_t _step = 0;
};
