#pragma once

namespace game {

/// The names of the camera rig's poses.
struct CameraID {
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* RUNNER = "Runner";
    static constexpr const char* NEWROPE = "NewRope";
    static constexpr const char* ENDLEVEL = "EndLevel";
    static constexpr const char* FINISH = "Finish";
};

}  // namespace game
