#pragma once

namespace Corvane {

/// The saved state of the settings popup's toggles. In a scene that binds none, sound and haptics are on.
class IFeedbackToggles {
public:
    virtual bool IsSoundOn() = 0;
    virtual bool IsHapticOn() = 0;

protected:
    ~IFeedbackToggles() = default;
};

}  // namespace Corvane
