#pragma once

#include "platform/component.h"

class Rect;

namespace Corvane {

/// Keeps its rectangle, on a screen canvas, clear of notches and system bars.
class SafeAreaAdjuster : public Component {
public:
    static void Describe(Fields<SafeAreaAdjuster>& fields);
    static void Adjust(Rect& rect);

private:
    void OnCreate() override;

    bool _enabled = true;
};

}  // namespace Corvane
