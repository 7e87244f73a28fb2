#pragma once

#include <functional>
#include <string>

/// A seam: the outside platform that online features stand on.
class ICloudServices {
public:
    virtual ~ICloudServices() = default;

    /// Returns at once, or throws. `onDone` comes later, on the main thread, with whether the platform has started.
    virtual void Start(const std::string& environment, std::function<void(bool)> onDone) = 0;
};
