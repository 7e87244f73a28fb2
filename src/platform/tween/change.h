#pragma once

#include <optional>

#include "platform/tween/timeline.h"

namespace tween {

/// The two ends of a change.
struct Span {
    Amount Start, End;
    bool IsRelative = false;

    Amount At(float progress) const { return progress == 1 ? End : Start + (End - Start) * double{progress}; }
};

/// A tween of one value.
class Change : public Timeline {
public:
    using Reader = std::function<Amount()>;
    /// Takes the eased progress, which may overshoot 0 and 1.
    using Writer = std::function<void(const Span&, float progress)>;

    Change(Ref<Tracked> target, Reader read, Writer write, Amount end, int axes, float seconds);

    void MakeRelative();
    void Reverse();
    void StartAt(Amount start);

    Ease Easing = Ease::OutQuad;
    bool SpeedBased = false;

private:
    void begin() override;
    double cycleSeconds() const override;
    void show(double time, bool forward) override;
    void fixSpan();

    Reader _read;
    Writer _write;
    /// The end that the caller gave, and the value that the target had.
    Amount _given;
    std::optional<Amount> _anchor;
    Span _span;
    int _axes;
    float _secondsOrSpeed;
    bool _reversed = false;
};

Tween StartChange(Ref<Tracked> target, Change::Reader read, Change::Writer write, Amount end, int axes, float seconds);

}  // namespace tween
