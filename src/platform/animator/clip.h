#pragma once

#include <string>
#include <vector>

#include "platform/curve.h"

namespace animation {

/// The numbers that a clip can drive on one part. Moves and turns are offsets from the part's rest pose and scales are
/// factors on it, so that one clip fits figures of any build.
enum class Channel { MoveX, MoveY, MoveZ, TurnX, TurnY, TurnZ, ScaleX, ScaleY, ScaleZ, Active };
inline constexpr size_t kChannels = static_cast<size_t>(Channel::Active) + 1;

struct Track {
    /// Index into the parts of the controller.
    size_t Part = 0;
    Channel Drives = Channel::MoveX;
    Curve Keys;
    /// How far, in clip lengths, the track runs ahead of the clip.
    float Shift = 0;

    size_t Slot() const { return Part * kChannels + static_cast<size_t>(Drives); }
};

struct Marker {
    float Phase = 0;
    std::string Name;
};

/// Times within a clip are phases: fractions of its length, from 0 to 1.
struct Clip {
    float Seconds = 1;
    std::vector<Track> Tracks;
    /// In order of phase.
    std::vector<Marker> Events;
};

}  // namespace animation
