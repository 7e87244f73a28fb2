/*
 * Describes the build's settings and clears assets whose switch is off, so once Validate has run,
 * a null test on such an asset covers its switch too.
 */
#include "framework/startup/game_setting_data.h"

#include "framework/sound/sound_data.h"
#include "framework/startup/loading_screen_manager.h"

void RateUsData::Describe(Fields<RateUsData>& fields) {
    fields.Add("LevelToAppear", &RateUsData::LevelToAppear);
}

namespace Corvane {

void GameSettingData::Describe(Fields<GameSettingData>& fields) {
    fields.Add("General", &GameSettingData::General)
        .AddOptional("LoadingScreenData", &GameSettingData::LoadingScreenData)
        .AddOptional("RateUsData", &GameSettingData::RateUsData)
        .Add("Sounds", &GameSettingData::Sounds)
        .AddOptional("SoundData", &GameSettingData::SoundData)
        .AddOptional("MusicData", &GameSettingData::MusicData)
        .Add("Haptics", &GameSettingData::Haptics);
}

void GameSettingData::CheckGeneral() {
    // Without this asset LoadingScreenManager loads the next scene directly instead of preparing
    // it in the background.
    if (!General) LoadingScreenData = nullptr;
}

void GameSettingData::CheckSound() {
    // One switch rules both assets, so music goes with the effects.
    if (Sounds) return;
    SoundData = nullptr;
    MusicData = nullptr;
}

void GameSettingData::Validate() {
    CheckGeneral();
    CheckSound();
}

}  // namespace Corvane
