/*
 * Start arms a run, and each Update moves it on by clocks::Delta() and hands the value to
 * EventOnUpdate.
 */
#include "game/player/curve_anim.h"

#include "platform/clocks.h"

namespace game {

void CurveAnim::Describe(Fields<CurveAnim>& fields) {
    fields.Add("EventOnUpdate", &CurveAnim::EventOnUpdate).Add("Curve", &CurveAnim::Curve);
}

bool CurveAnim::Start(float duration, float multiply, float startValue) {
    if (Enable) return false;
    _currTime = 0;
    _duration = duration;
    _multiply = multiply;
    _startValue = startValue;
    CurrValue = startValue;
    Enable = true;
    return true;
}

void CurveAnim::Update() {
    if (!Enable) return;
    // Decided before time moves on, so the last update sends the plain start value, and a zero
    // duration never reaches the division.
    Enable = _currTime < _duration;
    CurrValue = _startValue + (Enable ? Curve.Evaluate(_currTime / _duration) * _multiply : 0);
    _currTime += clocks::Delta();
    EventOnUpdate.Invoke(CurrValue);
}

}  // namespace game
