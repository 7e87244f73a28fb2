#include "platform/tween/chain.h"

#include <algorithm>
#include <cmath>

namespace tween {

void Chain::Add(std::shared_ptr<Timeline> timeline, bool joined) {
    if (!joined || _steps.empty()) _steps.emplace_back();
    timeline->Parent = this;
    _steps.back().push_back(std::move(timeline));
}

bool Chain::Touches(const Tracked& target) const {
    const auto touches = [&](const auto& timeline) { return timeline->Touches(target); };
    return Timeline::Touches(target) ||
           std::ranges::any_of(_steps, [&](const Step& step) { return std::ranges::any_of(step, touches); });
}

double Chain::secondsOf(const Step& step) {
    double longest = 0;
    for (const auto& timeline : step) {
        // A tween that is gone keeps its place in time, unless that would hold the sequence up for ever.
        const double seconds = timeline->TotalSeconds();
        if (std::isfinite(seconds) || timeline->IsActive()) longest = std::max(longest, seconds);
    }
    return longest;
}

double Chain::cycleSeconds() const {
    double sum = 0;
    for (const Step& step : _steps) sum += secondsOf(step);
    return sum;
}

void Chain::show(double time, bool forward) {
    if (!forward) return rewindFrom(0, time);

    // By index: a callback may add steps.
    for (size_t index = 0; index < _steps.size() && time >= 0; ++index) {
        for (size_t lane = 0; lane < _steps[index].size(); ++lane) _steps[index][lane]->Seek(time);
        if (std::isfinite(time)) time -= secondsOf(_steps[index]);
    }
}

/// Later steps go back first, so that the earliest has the last word on a value that they share.
void Chain::rewindFrom(size_t index, double time) {
    if (index == _steps.size()) return;
    rewindFrom(index + 1, time - secondsOf(_steps[index]));
    for (size_t lane = _steps[index].size(); lane-- > 0;) _steps[index][lane]->Rewind(time);
}

}  // namespace tween
