#pragma once

#include "framework/startup/integration_manager.h"
#include "platform/component.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/task.h"

class Image;

namespace Corvane {

class GameSettingData;

class LoadingScreenData : public Asset {
public:
    static void Describe(Fields<LoadingScreenData>& fields);

    /// Without one, the scene's own picture stays.
    Sprite Splash;
    /// Fades the overlay away before the bar starts.
    bool Fade = false;
    float FadeDuration = 0;
};

/// Gets the next scene ready behind a progress bar, and lets it in once the integrations are done and a second has
/// passed.
class LoadingScreenManager : public Component, public SceneExit {
public:
    static void Describe(Fields<LoadingScreenManager>& fields);
    void Construct(Ref<GameSettingData> gameSettings);

private:
    void OnFirstFrame() override;
    Task asyncOperation(Ref<LoadingScreenData> data);
    Task startLoading();
    void checkAndLoadNextScene();

    Ref<Image> _splash;
    /// Its object needs a CanvasGroup.
    Ref<Image> _fade;
    Ref<Image> _sliderFill;

    Ref<GameSettingData> _gameSettings;
    IntegrationManager _integrationManager;
    std::shared_ptr<SceneLoad> _operationSceneLoad;
    double _startedAt = 0;
};

}  // namespace Corvane
