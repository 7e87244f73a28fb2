#include "framework/ui/ui_start.h"

#include "common/signals/button_signals.h"
#include "framework/levels/level_manager.h"
#include "framework/ui/tabs_ui.h"
#include "platform/signal_bus.h"

namespace Corvane {

void UIStart::Describe(Fields<UIStart>& fields) {
    fields.Add("_tabs", &UIStart::_tabs);
}

void UIStart::Construct(Ref<SignalBus> signalBus, Optional<LevelManager> levelManager) {
    _signalBus = signalBus;
    _levelManager = levelManager;
}

void UIStart::Tap() {
    if (_tabs->CurrentTab() != kHomeTab) return;
    // Without a level the runner would cross an empty track to the finish and be paid for it.
    if (_levelManager && !_levelManager->GetActiveLevelPrefab()) return;
    _signalBus->Fire<OnButtonStartClickedSignal>();
}

}  // namespace Corvane
