#pragma once

#include "platform/app_state.h"
#include "platform/component.h"

namespace Corvane {

class GameSettingData;
class LoadingScreenData;
class MusicData;
class SoundData;

/// Stands in the project scope, to tell code without a container that the scope exists.
class ProjectServices : public Component {
public:
    static bool IsInitialized() { return AppState<State>().IsInitialized; }
    static void Register() { AppState<State>().IsInitialized = true; }

private:
    struct State {
        bool IsInitialized = false;
    };

    void OnCreate() override { Register(); }
};

/// Holds the framework's assets for code without a container. Each is empty until it is registered.
struct Data {
    static const Data& Current() { return AppState<Data>(); }

    static void Register(Ref<Corvane::GameSettingData> asset) { AppState<Data>().GameSettingData = asset; }
    static void Register(Ref<Corvane::LoadingScreenData> asset) { AppState<Data>().LoadingScreenData = asset; }
    static void Register(Ref<Corvane::SoundData> asset) { AppState<Data>().SoundData = asset; }
    static void Register(Ref<Corvane::MusicData> asset) { AppState<Data>().MusicData = asset; }

    Ref<Corvane::GameSettingData> GameSettingData;
    Ref<Corvane::LoadingScreenData> LoadingScreenData;
    Ref<Corvane::SoundData> SoundData;
    Ref<Corvane::MusicData> MusicData;
};

}  // namespace Corvane
