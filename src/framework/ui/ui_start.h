#pragma once

#include "framework/ui/ui_panel.h"
#include "platform/canvas/pointer.h"

class SignalBus;
class TabsUI;

namespace Corvane {

class LevelManager;

/// A click on it that no button takes starts the run, while the home tab is open and a level stands.
class UIStart : public UIPanel, public PointerHandler {
public:
    static constexpr int kHomeTab = 1;

    static void Describe(Fields<UIStart>& fields);
    void Construct(Ref<SignalBus> signalBus, Optional<LevelManager> levelManager);

    void Tap();

private:
    void OnPointerClick(const PointerEvent&) override { Tap(); }

    Ref<TabsUI> _tabs;
    Ref<SignalBus> _signalBus;
    Ref<LevelManager> _levelManager;
};

}  // namespace Corvane
