/*
 * Adds up the capacity given to the gate and shows the total.
 */
#include "game/elements/gate_capacity.h"

#include <fmt/format.h>

#include "platform/canvas/label.h"

namespace game {

void GateCapacity::Describe(Fields<GateCapacity>& fields) {
    fields.Add("TextCapacity", &GateCapacity::TextCapacity);
}

void GateCapacity::OnCreate() {
    Gate::OnCreate();
    TextCapacity->SetText("0");
}

// Counts accumulate: 2 and then 1 read "+3 CAPACITY".
void GateCapacity::AddNewCapacity(int count) {
    _capacityValue += count;
    TextCapacity->SetText(fmt::format("+{} CAPACITY", _capacityValue));
    PlayParticle("Add");
}

}  // namespace game
