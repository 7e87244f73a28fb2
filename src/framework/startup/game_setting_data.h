#pragma once

#include "platform/fields.h"

class RateUsData : public Asset {
public:
    static void Describe(Fields<RateUsData>& fields);

    /// The regular level at whose start screen the store review is asked for.
    int LevelToAppear = 0;
};

namespace Corvane {

class LoadingScreenData;
class MusicData;
class SoundData;

/// The switches of a whole build. Any of the assets may be missing.
class GameSettingData : public Asset {
public:
    static void Describe(Fields<GameSettingData>& fields);

    /// These drop the assets that their switch has turned off.
    void CheckGeneral();
    void CheckSound();
    void Validate();

    bool General = false;
    Ref<Corvane::LoadingScreenData> LoadingScreenData;
    Ref<::RateUsData> RateUsData;

    bool Sounds = false;
    Ref<Corvane::SoundData> SoundData;
    Ref<Corvane::MusicData> MusicData;

    bool Haptics = false;
};

}  // namespace Corvane
