#pragma once

#include "platform/tween/timeline.h"

namespace tween {

/// The workings of a `Sequence`. A step is measured when it is first played, since the length of a speed-based tween
/// depends on where the steps before it leave its target.
class Chain : public Timeline {
public:
    using Timeline::Timeline;

    void Add(std::shared_ptr<Timeline> timeline, bool joined);
    bool Touches(const Tracked& target) const override;

private:
    using Step = std::vector<std::shared_ptr<Timeline>>;

    static double secondsOf(const Step& step);
    double cycleSeconds() const override;
    void show(double time, bool forward) override;
    void rewindFrom(size_t index, double time);

    std::vector<Step> _steps;
};

}  // namespace tween
