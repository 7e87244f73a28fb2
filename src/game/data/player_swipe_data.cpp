/*
 * Names the steering settings for loading and checks the x range. An equal pair passes and pins
 * the runner to one x, while {1, -1} is refused with the message below.
 */
#include "game/data/player_swipe_data.h"

void PlayerSwipeData::Describe(Fields<PlayerSwipeData>& fields) {
    fields.Add("XMinMaxValue", &PlayerSwipeData::XMinMaxValue)
        .Add("RotationAngle", &PlayerSwipeData::RotationAngle)
        .Add("LaneSwipeSpeed", &PlayerSwipeData::LaneSwipeSpeed)
        .Add("LaneSmoothSpeed", &PlayerSwipeData::LaneSmoothSpeed)
        .Add("IsRotate", &PlayerSwipeData::IsRotate)
        .Add("Sensitivity", &PlayerSwipeData::Sensitivity)
        .Add("LaneAngle", &PlayerSwipeData::LaneAngle)
        .Require([](const PlayerSwipeData& data) { return data.XMinMaxValue.x <= data.XMinMaxValue.y; },
                 "XMinMaxValue must give the lowest x first");
}
