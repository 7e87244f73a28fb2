#pragma once

#include "platform/component.h"

/// Hears the app pause and resume. There is nothing to do then, since every value is saved as it changes.
class ApplicationStateListener : public Component {
public:
    void OnAppPause(bool) override {}
};
