/*
 * Pairs the platform component with the level record that carries its multiplier to and from a
 * level file.
 */
#pragma once

#include "runner/elements/level_element_sl.h"

class PlayerMove;

namespace quelbo::runner {

/// Multiplies the runner's speed for as long as he is on it.
class SpeedPlatform : public LevelElement {
public:
    static void Describe(Fields<SpeedPlatform>& fields);
    // Must run before the first trigger event, because both handlers use the mover without
    // checking it.
    void Construct(Ref<PlayerMove> playerMove) { _playerMove = playerMove; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // At 1 the speed stays as it is; below 1 the platform slows the runner.
    float SpeedMultiplier = 1;

private:
    Ref<PlayerMove> _playerMove;
};

}  // namespace quelbo::runner

struct SpeedPlatformData : game::LevelElementSaveData {
    static void Describe(Fields<SpeedPlatformData>& fields);

    // Starts at 0, which the record's own range check refuses, so usable data has to set it.
    float SpeedMultiplier = 0;
};

class SpeedPlatformSL : public ElementRecord<quelbo::runner::SpeedPlatform, SpeedPlatformData> {
    using SpeedPlatform = quelbo::runner::SpeedPlatform;

    // Runs before LoadFromLevelSave, which therefore finds the multiplier already in place.
    void loadOwn(SpeedPlatform& platform) const override { platform.SpeedMultiplier = Data.SpeedMultiplier; }
    void saveOwn(const SpeedPlatform& platform) override { Data.SpeedMultiplier = platform.SpeedMultiplier; }
};
