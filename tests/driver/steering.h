#pragma once

#include "platform/math.h"
#include "platform/ref.h"

class PlayerSwipeData;

/// The bot's thumb during one run: it looks at what lies ahead and drags the runner to the most promising lane.
class Steering {
public:
    Steering();
    ~Steering() { Lift(); }

    /// Presses if need be, and moves the pointer. Call it before a frame.
    void Steer();
    void Lift();

private:
    Vec2 pointer() const;

    Ref<PlayerSwipeData> _swipe;
    float _aim = 0;
    bool _isPressed = false;
};
