#pragma once

#include <vector>

namespace audio {

inline constexpr int kSampleRate = 44100;

/// One channel at kSampleRate, from -1 to 1.
using Samples = std::vector<float>;

}  // namespace audio
