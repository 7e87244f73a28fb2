#pragma once

#include "platform/component.h"
#include "platform/curve.h"
#include "platform/task.h"

class ParticleSystem;
class Rect;

/// Base of the showers of coins or keys: icons burst out of this object in a ring, fly to a counter and shrink away.
class BurstFlight : public Component {
public:
    static void Describe(Fields<BurstFlight>& fields);

    /// Changes what flies, and where to.
    void Aim(Ref<SceneObject> icon, Ref<Rect> target);

protected:
    /// Each icon draws its distance (a whole number below the upper bound) and its seconds from these ranges.
    struct Burst {
        int MinDistance, MaxDistance;
        float MinSeconds, MaxSeconds;
    };

    void launch(int count, Burst burst, const Ref<ParticleSystem>& startParticle);
    /// Once for each launch, when its last icon turns towards the counter.
    virtual void onBurstEnded() = 0;

private:
    Task fly(Vec3 offset, float burstSeconds, bool isLast);

    Ref<SceneObject> _template;
    Ref<Rect> _targetRectTransform;
    Curve curve;
};
