#pragma once

#include "platform/component.h"

namespace Corvane {
class HapticManager;
}

/// Lets the template player pass the gate beside it. Of a group of gates, only the first one met counts.
class GateCollision : public Component {
public:
    void Construct(Ref<Corvane::HapticManager> hapticManager) { _hapticManager = hapticManager; }

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Corvane::HapticManager> _hapticManager;
};
