/*
 * Rewrites the level text whenever a level is created, asking the level manager for the number
 * each time and keeping no copy.
 */
#include "framework/levels/level_label.h"

#include <fmt/format.h>

#include "common/signals/level_signals.h"
#include "framework/levels/level_manager.h"
#include "platform/canvas.h"
#include "platform/signal_bus.h"

namespace Corvane {

void LevelLabel::Describe(Fields<LevelLabel>& fields) {
    // onLevelCreated uses the Label without a check and relies on this requirement.
    fields.Needs<Label>();
}

void LevelLabel::Construct(Ref<SignalBus> signalBus, Ref<LevelManager> levelManager) {
    _levelManager = levelManager;
    signalBus->Subscribe<OnLevelCreatedSignal>(this, &LevelLabel::onLevelCreated);
}

void LevelLabel::onLevelCreated() {
    GetComponent<Label>()->SetText(fmt::format("Level {}", _levelManager->GetEndlessLevelIndex()));
}

}  // namespace Corvane
