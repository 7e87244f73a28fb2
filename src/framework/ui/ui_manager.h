#pragma once

#include "framework/ui/ui_canvas_main.h"

namespace Corvane {

class UISettings;

/// Decides which panels are open in each phase of a level.
class UIManager : public Service {
public:
    void Construct(Ref<SignalBus> signalBus, Ref<UICanvasMain> uiCanvasMain, Ref<UISettings> uiSettings);
    void Initialize() override;

    /// Null, with an error in the log, when the canvas has no such panel.
    const UI* Open(UIType type, float duration, float delay);
    void Close(UIType type, float duration, float delay);
    /// At once; every panel hears of it, open or not.
    void CloseAll();

private:
    const UI* find(UIType type) const;
    void showPhase(UIType panel, float headerDuration, float panelDuration);

    Ref<SignalBus> _signalBus;
    Ref<UICanvasMain> _uiCanvasMain;
    Ref<UISettings> _uiSettings;
};

}  // namespace Corvane
