/*
 * Sets a stretch's first state from its number of colliders and moves it on one state at a time,
 * stopping at END.
 */
#include "runner/levels/core_sub_level.h"

namespace quelbo::runner {

void CoreSubLevel::Describe(Fields<CoreSubLevel>& fields) {
    fields.Add("Index", &CoreSubLevel::Index).Add("Id", &CoreSubLevel::Id);
}

void CoreSubLevel::OnCreate() {
    Colliders = Object().GetComponents<Collider>();
    if (Colliders.size() >= 2) _currStateIndex = static_cast<int>(Colliders.size() == 2 ? EState::START : EState::INIT);
}

void CoreSubLevel::IncreaseStateIndex() {
    // Without the Enable check, a stretch that is off would step from -1 to 0, which is INIT.
    if (Enable() && GetState() != EState::END) ++_currStateIndex;
}

}  // namespace quelbo::runner
