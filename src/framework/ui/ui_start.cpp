#include "framework/ui/ui_start.h"

#include "common/signals/button_signals.h"
#include "framework/ui/tabs_ui.h"
#include "platform/signal_bus.h"

namespace Corvane {

void UIStart::Describe(Fields<UIStart>& fields) {
    fields.Add("_tabs", &UIStart::_tabs);
}

void UIStart::Tap() {
    if (_tabs->CurrentTab() == kHomeTab) _signalBus->Fire<OnButtonStartClickedSignal>();
}

}  // namespace Corvane
