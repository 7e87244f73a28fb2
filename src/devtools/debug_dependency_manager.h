#pragma once

#include "platform/app_state.h"
#include "platform/ref.h"

class CameraManager;
class SignalBus;

namespace quelbo::runner {
class CameraManager;
}

namespace Corvane {

class CurrencyManager;
class GameManager;
class IAdvertisement;
class LevelManager;
class LogSender;

/// The services that the debug options act on. DebugPanelInstaller fills it in from the scene's scope.
struct DebugDependencyManager {
    static DebugDependencyManager& Instance() { return AppState<DebugDependencyManager>(); }

    /// A scene has one of the two: the template runner's switcher or the rope game's rig.
    Ref<::CameraManager> CameraManager;
    Ref<quelbo::runner::CameraManager> CameraRig;

    /// Empty in the template runner's scene, which is its own one level.
    Ref<Corvane::LevelManager> LevelManager;
    Ref<Corvane::GameManager> GameManager;
    Ref<Corvane::CurrencyManager> CurrencyManager;
    Ref<Corvane::LogSender> LogSender;
    Ref<::SignalBus> SignalBus;
    Ref<IAdvertisement> Advertisement;
};

}  // namespace Corvane
