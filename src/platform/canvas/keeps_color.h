#pragma once

#include "platform/canvas/style.h"

/// Its object and all below stay in colour under a button that has greyed.
class KeepsColor : public Styler {
public:
    void Restyle(Style& style) const override { style.Grey = 0; }
};
