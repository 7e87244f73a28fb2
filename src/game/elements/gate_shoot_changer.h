#pragma once

#include "game/data/shoot_type.h"
#include "runner/elements/gate.h"

namespace game {

/// Gives the runner another shot type for a while.
class GateShootChanger : public quelbo::runner::Gate {
public:
    static void Describe(Fields<GateShootChanger>& fields) {
        fields.Add("Duration", &GateShootChanger::Duration).Add("Type", &GateShootChanger::Type);
    }

    float Duration = 0;
    EShootType Type = EShootType::SINGLE;
};

}  // namespace game
