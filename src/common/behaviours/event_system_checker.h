#pragma once

#include "platform/canvas/pointer.h"
#include "platform/scene.h"

/// Leaves only the first event system active.
class EventSystemChecker : public Component {
public:
    void OnFirstFrame() override {
        const auto systems = FindComponents<EventSystem>();
        for (size_t i = 1; i < systems.size(); ++i) systems[i]->Object().SetActive(false);
    }
};
