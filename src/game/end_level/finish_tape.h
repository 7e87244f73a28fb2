#pragma once

#include "runner/elements/level_element.h"

namespace game {

/// Stands in the scene rather than in a level, so it mends itself for each new one.
class FinishTape : public quelbo::runner::LevelElement {
public:
    void OnLevelCreated() override { revive(); }
};

}  // namespace game
