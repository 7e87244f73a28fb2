#pragma once

#include "host/desktop/world/world_painter.h"

/// A driver compiles a shader when it first draws with it, which can take a tenth of a second. A rehearsal draws each
/// usual kind of surface once, before play begins.
class Rehearsal {
public:
    Rehearsal();

    bool IsOver() const { return _looks.empty(); }
    /// Draws the next one over the target's picture.
    void Step(WorldPainter& painter, const gl::Framebuffer& target);

private:
    std::vector<Material> _looks;
};
