#pragma once

#include "platform/fields.h"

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

    bool General = false;
    Ref<Corvane::LoadingScreenData> LoadingScreenData;

    bool Sounds = false;
    Ref<Corvane::SoundData> SoundData;
    Ref<Corvane::MusicData> MusicData;

    bool Haptics = false;
};

}  // namespace Corvane
