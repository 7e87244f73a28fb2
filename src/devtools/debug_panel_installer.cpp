/*
 * Puts the developer tools into the scene on the first frame, when the engine runs with its
 * developer option. InstallBindings has kept the scope by then, and the services resolved from it
 * are shared with the debug options.
 */
#include "devtools/debug_panel_installer.h"

#include "devtools/debug_dependency_manager.h"
#include "devtools/log_sender.h"
#include "platform/engine.h"
#include "runner/camera/camera_manager.h"
#include "template_runner/camera_manager.h"

namespace Corvane {

void DebugPanelInstaller::Describe(Fields<DebugPanelInstaller>& fields) {
    fields.Add("Tools", &DebugPanelInstaller::_tools);
}

void DebugPanelInstaller::OnFirstFrame() {
    if (!Engine::Current().Options().IsDev) return;
    // The services are shared before the tools are created, so that a tool finds them from its
    // start.
    shareServices();
    for (const Ref<SceneObject>& tool : _tools) Instantiate(tool);
    logging::Info("The developer tools are on");
}

void DebugPanelInstaller::shareServices() const {
    // Assigns the whole struct, so no reference from an earlier scene is left behind. The level
    // manager is resolved with TryResolve because a scene may have none.
    DebugDependencyManager::Instance() = {
        .CameraManager = FindComponent<CameraManager>(),
        .CameraRig = FindComponent<quelbo::runner::CameraManager>(),
        .LevelManager = _scope->TryResolve<LevelManager>(),
        .GameManager = _scope->Resolve<GameManager>(),
        .CurrencyManager = _scope->Resolve<CurrencyManager>(),
        .LogSender = AppState<LogSender>(),
        .SignalBus = _scope->Signals(),
        .Advertisement = _scope->Resolve<IAdvertisement>(),
    };
}

}  // namespace Corvane
