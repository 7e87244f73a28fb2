#pragma once

#include "platform/component.h"

class SignalBus;

/// Shows its object only in calendar levels, or only in regular ones.
class CalendarUIObjectHider : public Component {
public:
    static void Describe(Fields<CalendarUIObjectHider>& fields);
    void Construct(Ref<SignalBus> signalBus);

private:
    bool _showOnCalendarLevel = false;
};
