#pragma once

#include "platform/component.h"

/// Draws the eye to an icon: it squeezes, rocks, rests, and then does it all backwards.
class BattlePassShakeAnimation : public Component {
public:
    static void Describe(Fields<BattlePassShakeAnimation>& fields);
    void OnFirstFrame() override;

private:
    float _scaleXValue = 0;
    /// Of the squeeze, in scale a second.
    float _scaleSpeed = 1;
    float targetZRotation = 10;
    float easeDuration = 0.5f;
    float minDelay = 1;
    float maxDelay = 2;
};

class TicketShakeAnimation : public BattlePassShakeAnimation {};
