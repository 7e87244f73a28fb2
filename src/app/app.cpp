/*
 * Prepares an engine for the game: classes and level kinds are registered at once, while the work
 * that depends on the first scene is handed over as hooks to run before or after it. SetUpGame
 * itself does not start the engine.
 */
#include "app/app.h"

#include "app/level_kinds.h"
#include "app/registry/registry.h"
#include "devtools/log_sender.h"
#include "framework/facades/karvel_advertisement.h"
#include "framework/levels/level_kinds.h"
#include "framework/startup/resolution_resizer.h"
#include "platform/engine.h"
#include "platform/stores.h"
#include "platform/toast.h"
#include "sdk/sdk.h"

namespace Corvane::AppStarter {
namespace {

void InitializeBeforeScene() {
    ResolutionResizer::Apply();
}

/// A store's notice needs a scene to be shown in.
void InitializeAfterScene() {
    // Joins the stores to the toasts, and passes `shown` on with the notice.
    stores::ShowNoticesWith(
        [](const std::string& notice, std::function<void()> shown) { toast::Show(notice, {}, std::move(shown)); });
}

}  // namespace
}  // namespace Corvane::AppStarter

void SetUpGame(Engine& engine) {
    // Comes first, so that in a dev build the log sender is in place while the rest is set up.
    if (engine.Options().IsDev) AppState<Corvane::LogSender>().Initialize();
    RegisterGameClasses(engine.Classes());
    RegisterLevelKinds(AppState<LevelKinds>());
    engine.BeforeFirstScene(Corvane::AppStarter::InitializeBeforeScene);
    Karvel::SetUpSdk(engine);
    engine.BeforeFirstScene(Corvane::KarvelAdvertisement::KeepAdsOffIfWon);
    engine.AfterFirstScene(Corvane::AppStarter::InitializeAfterScene);
}
