#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/mixer.h"

/// A mixer that the default audio device plays.
class Speaker : public audio::Mixer {
public:
    /// Without an audio device: nothing, and one warning.
    static std::unique_ptr<Speaker> Open();
    ~Speaker() override;

private:
    Speaker() = default;

    std::uint32_t _device = 0;
};
