#pragma once

#include "framework/ui/ui_panel.h"

class Button;
class CalendarGameManager;
class SignalBus;

namespace Corvane {
class IAdvertisement;
}

/// The result of a calendar level: back to the regular level, or after a failure the same day again for an ad.
class UICalendarFinish : public Corvane::UIPanel {
public:
    static void Describe(Fields<UICalendarFinish>& fields);
    void Construct(Ref<CalendarGameManager> calendarGameManager, Ref<SignalBus> signalBus,
                   Ref<Corvane::IAdvertisement> advertisement);

private:
    void BeforeOpen() override;
    void AfterClose() override;

    void OnContinue();
    void OnReplay();

    Ref<SceneObject> _winGroup;
    Ref<SceneObject> _failGroup;
    Ref<Button> _winContinueButton;
    Ref<Button> _failContinueButton;
    Ref<Button> _failReplayButton;

    Ref<CalendarGameManager> _calendarGameManager;
    Ref<SignalBus> _signalBus;
    Ref<Corvane::IAdvertisement> _advertisement;
};
