#pragma once

#include "runner/elements/gate.h"

namespace quelbo::runner {
class ProgressBar;
}

namespace game {

/// Shows how far shots have taken its value towards the next step. The bar stays empty when MaxValue allows no step.
class GateProgress : public quelbo::runner::Gate {
public:
    static void Describe(Fields<GateProgress>& fields);

    void OnLevelCreated() override;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;

private:
    void updateRange();
    void updateUI(float ratio);

    int _progressStep = 1;
    /// All three are optional.
    Ref<quelbo::runner::ProgressBar> _uiProgressBar;
    Ref<Label> _uiTextStart, _uiTextEnd;

    int _rangeStart = 0;
    int _rangeEnd = 0;
};

/// Merges a pair of ropes for each whole unit of its value.
class GateMerge : public GateProgress {
public:
    void HitFromPlayer(float amount = 1) override;
    int GetFinalValue() const;

protected:
    /// The merge has a sound of its own.
    void playSoundHitFromPlayer() override {}
};

}  // namespace game
