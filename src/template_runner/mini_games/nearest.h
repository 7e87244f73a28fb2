#pragma once

#include "platform/scene.h"

/// The component nearest to the point: of equals the first, of none none.
template <class T>
Ref<T> NearestTo(Vec3 point, const std::vector<Ref<T>>& components) {
    const auto distance = [point](const Ref<T>& one) { return glm::distance(one->Object().Position(), point); };
    return components.empty() ? nullptr : *std::ranges::min_element(components, {}, distance);
}
