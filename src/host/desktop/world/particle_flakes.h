#pragma once

#include "host/desktop/world/flake_painter.h"

class ParticleSystem;

/// Adds a flake for each of the system's particles that is in sight.
void AppendFlakes(std::vector<Flake>& flakes, const ParticleSystem& system, const View& view);
