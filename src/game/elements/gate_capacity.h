#pragma once

#include "runner/elements/gate.h"

namespace game {

/// Holds the ropes that a catching stretch has made, until the runner passes.
class GateCapacity : public quelbo::runner::Gate {
public:
    static void Describe(Fields<GateCapacity>& fields);

    void OnCreate() override;

    int GetCapacityValue() const { return _capacityValue; }
    void AddNewCapacity(int count);

    Ref<Label> TextCapacity;

private:
    int _capacityValue = 0;
};

}  // namespace game
