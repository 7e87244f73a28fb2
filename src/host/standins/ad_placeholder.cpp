/*
 * Runs a countdown card while the game's time stands still. Play starts it, OnUpdate redraws it,
 * and both the end of the time and Skip lead to close, which reports the outcome.
 */
#include "host/standins/ad_placeholder.h"

#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "platform/clocks.h"
#include "platform/scene.h"

void AdPlaceholder::Describe(Fields<AdPlaceholder>& fields) {
    fields.Add("_countdown", &AdPlaceholder::_countdown).Add("_progress", &AdPlaceholder::_progress);
    fields.Operation("Skip", &AdPlaceholder::Skip);
}

void AdPlaceholder::Play(float seconds) {
    _seconds = seconds;
    // Real time is used because game time is about to stop.
    _endsAt = clocks::RealTime() + seconds;
    _gameTimeScale = clocks::TimeScale();
    clocks::SetTimeScale(0);
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
}

void AdPlaceholder::OnUpdate() {
    const auto remaining = static_cast<float>(_endsAt - clocks::RealTime());
    if (remaining <= 0) return close(true);
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
    // With 2 of 5 seconds left the bar stands at 0.6.
    _progress->SetFillAmount(1 - remaining / _seconds);
}

void AdPlaceholder::close(bool isComplete) {
    // Lets a second close pass without another event.
    if (!IsRunning()) return;
    Object().SetActive(false);
    Destroy(Object());
    // A time scale that something else has set meanwhile is left alone.
    if (clocks::TimeScale() == 0) clocks::SetTimeScale(_gameTimeScale);
    OnClosed.Invoke(isComplete);
}
