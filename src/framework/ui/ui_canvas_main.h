#pragma once

#include "platform/component.h"

class CanvasGroup;
class SignalBus;

enum class UIType { StartPanel, HeaderPanel, GamePanel, CompletedPanel, FailedPanel, CalendarPanel };
ENUM_NAMES(UIType, StartPanel, HeaderPanel, GamePanel, CompletedPanel, FailedPanel, CalendarPanel)

namespace Corvane {

class UIPanel;

/// A row of the canvas's panel list.
struct UI {
    static void Describe(Fields<UI>& fields);

    ::UIType UIType = ::UIType::StartPanel;
    Ref<Corvane::UIPanel> UIPanel;
};

/// Stands on the canvas that holds every panel and popup.
class UICanvasMain : public Component {
public:
    static void Describe(Fields<UICanvasMain>& fields);
    void Construct(Ref<SignalBus> signalBus);

    const std::vector<UI>& UIList() const { return _uiList; }
    /// Picks the canvas's width/height match by the screen's shape.
    void UpdateRatio();

private:
    bool listsEachPanelOnce() const;
    bool startPanelTakesTaps() const;
    void onUIToggle();

    float _ratioThreshold = 0;
    float _ratioTablet = 0;
    float _ratioDefault = 0;
    std::vector<UI> _uiList;
    Ref<CanvasGroup> _canvasGroup;
    bool _toggleState = true;
};

}  // namespace Corvane
