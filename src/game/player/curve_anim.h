#pragma once

#include "platform/curve.h"
#include "platform/event.h"

namespace game {

/// A value that leaves its start along a curve for a while and then returns to it.
class CurveAnim {
public:
    using EventOnUpdateClass = Event<float>;

    static void Describe(Fields<CurveAnim>& fields);

    /// Refused while it runs.
    virtual bool Start(float duration, float multiply, float startValue);
    virtual void Update();
    /// Changes the value that the curve is added to and that it ends at.
    void SetStartValue(float value) { _startValue = value; }

    EventOnUpdateClass EventOnUpdate;
    /// True while it runs.
    bool Enable = false;
    /// Over 0 to 1.
    ::Curve Curve;
    float CurrValue = 0;

private:
    float _duration = 0;
    float _multiply = 0;
    float _currTime = 0;
    float _startValue = 0;
};

}  // namespace game
