/*
 * Moves one value from a start to an end by handing eased progress to a writer. The start, or
 * anchor, is read from the target when the tween begins, unless it was fixed earlier, and the span
 * is worked out from it and the given end.
 */
#include "platform/tween/change.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween.h"

namespace tween {

// A length or speed that is not above zero is stored as zero.
Change::Change(Ref<Tracked> target, Reader read, Writer write, Amount end, int axes, float seconds)
    : Timeline(std::move(target)),
      _read(std::move(read)),
      _write(std::move(write)),
      _given(end),
      _axes(axes),
      _secondsOrSpeed(seconds > 0 ? seconds : 0) {}

void Change::MakeRelative() {
    _span.IsRelative = true;
    // With an anchor set, the first value was already written from the old span, so it is written
    // anew.
    if (_anchor) StartAt(*_anchor);
}

// Takes effect at once: with a value of 3 and a given end of 10, the target jumps to 10 and then
// runs back to 3.
void Change::Reverse() {
    _reversed = true;
    StartAt(_anchor ? *_anchor : _read());
}

void Change::StartAt(Amount start) {
    _anchor = start;
    fixSpan();
    _write(_span, 0);
}

void Change::begin() {
    if (!_anchor) _anchor = _read();
    fixSpan();
}

void Change::fixSpan() {
    _span.Start = *_anchor;
    _span.End = _span.IsRelative ? *_anchor + _given : _given;
    if (_reversed) std::swap(_span.Start, _span.End);
}

double Change::cycleSeconds() const {
    if (!SpeedBased) return _secondsOrSpeed;
    // The distance is unknown before there is an anchor, and at speed zero the end is never
    // reached.
    if (!_anchor || _secondsOrSpeed == 0) return std::numeric_limits<double>::infinity();

    Amount way = _span.End - _span.Start;
    // Axes that the value does not use must not add to the distance. From (0, 0) to (3, 4) at
    // speed 2 takes 5 / 2 = 2.5 seconds.
    for (int axis = _axes; axis < Amount::length(); ++axis) way[axis] = 0;
    return glm::length(way) / _secondsOrSpeed;
}

void Change::show(double time, bool) {
    const double seconds = cycleSeconds();
    // The end is tested first, so a change of zero length goes straight to 1 and never divides by
    // zero.
    const double progress = time >= seconds ? 1 : time <= 0 ? 0 : time / seconds;
    _write(_span, Eased(Easing, static_cast<float>(progress)));
}

Tween StartChange(Ref<Tracked> target, Change::Reader read, Change::Writer write, Amount end, int axes, float seconds) {
    return Start(std::make_shared<Change>(std::move(target), std::move(read), std::move(write), end, axes, seconds));
}

Tween ToAmounts(Ref<Tracked> target, std::function<Amount()> get, std::function<void(Amount)> set, Amount end, int axes,
                float seconds) {
    auto write = [set = std::move(set)](const Span& span, float progress) { set(span.At(progress)); };
    return StartChange(std::move(target), std::move(get), std::move(write), end, axes, seconds);
}

Tween DelayedCall(Ref<Tracked> target, float seconds, Tween::Callback callback) {
    // The value goes nowhere; the tween serves only as a timer for its completion.
    return Value(std::move(target), 0.f, 1.f, seconds, [](float) {}).OnComplete(std::move(callback));
}

}  // namespace tween
