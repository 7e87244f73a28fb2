#pragma once

#include "framework/ui/ui_panel.h"
#include "platform/canvas/pointer.h"

class SignalBus;
class TabsUI;

namespace Corvane {

/// A click on it that no button takes starts the run, while the home tab is open.
class UIStart : public UIPanel, public PointerHandler {
public:
    static constexpr int kHomeTab = 1;

    static void Describe(Fields<UIStart>& fields);
    void Construct(Ref<SignalBus> signalBus) { _signalBus = signalBus; }

    void Tap();

private:
    void OnPointerClick(const PointerEvent&) override { Tap(); }

    Ref<TabsUI> _tabs;
    Ref<SignalBus> _signalBus;
};

}  // namespace Corvane
