#pragma once

#include "platform/scene.h"

/// Turns its object steadily, in degrees a second.
class Rotator : public Component {
public:
    static void Describe(Fields<Rotator>& fields);

    void OnFirstFrame() override { Init(); }
    void OnPhysicsStep() override;

    void Init();
    void Rotate();
    /// Turns the object back to rest and removes this component.
    void Destroy();

    bool IsDisable = false;

private:
    float _xForceDirection = 0;
    float _yForceDirection = 0;
    float _zForceDirection = 0;
    float _speedMultiplier = 1;
    bool _worldPivot = false;
    Space _spacePivot = Space::Self;
};
