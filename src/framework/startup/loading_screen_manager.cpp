/*
 * Loads the next scene in the background and holds back its activation until the integrations have
 * finished and the minimum stay is over. OnFirstFrame starts both sides; asyncOperation prepares
 * the load and the optional fade, then startLoading moves the bar and repeats the check each
 * frame. Construct must have handed over the settings first.
 */
#include "framework/startup/loading_screen_manager.h"

#include "framework/startup/game_setting_data.h"
#include "framework/startup/resolution_resizer.h"
#include "platform/canvas_tweens.h"
#include "platform/clocks.h"

namespace Corvane {
namespace {

constexpr double kShortestStaySeconds = 1;

}  // namespace

void LoadingScreenData::Describe(Fields<LoadingScreenData>& fields) {
    fields.Add("Splash", &LoadingScreenData::Splash)
        .Add("Fade", &LoadingScreenData::Fade)
        .Add("FadeDuration", &LoadingScreenData::FadeDuration);
    // The game waits for the fade before it shows anything; a long one holds the player on the loading screen.
    fields.Require([](const LoadingScreenData& data) { return data.FadeDuration >= 0 && data.FadeDuration <= 5; },
                   "FadeDuration: must lie from 0 to 5 seconds");
}

void LoadingScreenManager::Describe(Fields<LoadingScreenManager>& fields) {
    fields.Add("_splash", &LoadingScreenManager::_splash)
        .Add("_fade", &LoadingScreenManager::_fade)
        .Add("_sliderFill", &LoadingScreenManager::_sliderFill)
        .NeedsOn<CanvasGroup>("_fade", &LoadingScreenManager::_fade);
}

void LoadingScreenManager::Construct(Ref<GameSettingData> gameSettings) {
    _gameSettings = gameSettings;
    screen::SetTargetFrameRate(ResolutionResizer::kTargetFrameRate);
}

void LoadingScreenManager::OnFirstFrame() {
    // Must be set before any check, which measures the stay from it.
    _startedAt = clocks::Time();
    if (_gameSettings->LoadingScreenData) {
        asyncOperation(_gameSettings->LoadingScreenData);
    } else {
        // No background load exists on this path, so checkAndLoadNextScene finds a null
        // _operationSceneLoad and does nothing.
        scenes::Load(scenes::NextName());
    }
    _integrationManager.Start([this] { checkAndLoadNextScene(); });
}

Task LoadingScreenManager::asyncOperation(Ref<LoadingScreenData> data) {
    if (data->Splash) _splash->Picture = data->Splash;
    _operationSceneLoad = scenes::LoadInBackground(scenes::NextName());
    _operationSceneLoad->AllowsActivation = false;

    if (data->Fade)
        co_await tween::Fade(_fade->GetComponent<CanvasGroup>(), 0, data->FadeDuration).Ease(Ease::OutQuart);
    co_await startLoading();
}

Task LoadingScreenManager::startLoading() {
    while (!_operationSceneLoad->IsDone) {
        // Half the bar is the load and half the integrations: a load at 0.5 with integrations at 1
        // gives 0.75.
        _sliderFill->SetFillAmount((_operationSceneLoad->Progress + _integrationManager.Progress()) / 2);
        // The callback from the integrations is not enough: it may come before the second is over,
        // and with no integrations it never comes.
        checkAndLoadNextScene();
        co_await NextFrame();
    }
}

void LoadingScreenManager::checkAndLoadNextScene() {
    const bool hasStayedLongEnough = clocks::Time() - _startedAt >= kShortestStaySeconds;
    if (_operationSceneLoad && _integrationManager.IsCompleted() && hasStayedLongEnough)
        _operationSceneLoad->AllowsActivation = true;
}

}  // namespace Corvane
