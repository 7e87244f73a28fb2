#pragma once

#include <array>

#include "platform/fields.h"

namespace physics {

/// settings/physics, ready for use.
struct Settings {
    static Settings Load();

    bool Meet(int layer, int other) const { return LayersMet[layer] >> other & 1; }

    Vec3 Gravity{0};
    /// For each layer, a bit for every layer that it meets.
    std::array<uint32_t, 32> LayersMet{};
};

}  // namespace physics
