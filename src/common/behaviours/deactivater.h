#pragma once

#include "platform/scene.h"
#include "platform/task.h"

namespace Corvane {

/// Deactivates its object a while after its first frame.
class Deactivater : public Component {
public:
    static void Describe(Fields<Deactivater>& fields) { fields.Add("_delay", &Deactivater::_delay); }

    void OnFirstFrame() override { deactivateLater(); }

private:
    Task deactivateLater() {
        co_await Delay(_delay);
        Object().SetActive(false);
    }

    float _delay = 0;
};

}  // namespace Corvane
