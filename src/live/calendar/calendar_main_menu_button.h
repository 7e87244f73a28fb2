/*
 * Declares a component that ties one button to the calendar controller; Construct must supply the
 * controller before a click arrives.
 */
#pragma once

#include "platform/component.h"

class Button;
class CalendarController;

class CalendarMainMenuButton : public Component {
public:
    static void Describe(Fields<CalendarMainMenuButton>& fields);
    void Construct(Ref<CalendarController> controller) { _controller = controller; }

    void ShowCalendar();

private:
    void OnCreate() override;

    Ref<Button> _button;
    Ref<CalendarController> _controller;
};
