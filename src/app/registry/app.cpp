/*
 * Registers the installers of the project, the shop and the game scene, so that content can name
 * them. The template runner's installers are registered with its other classes.
 */
#include "app/installers/game_installer.h"
#include "app/installers/project_installers.h"
#include "app/installers/scene_installers.h"
#include "app/installers/shop_installer.h"
#include "app/registry/registry.h"

void RegisterAppClasses(ClassRegistry& classes) {
    classes.Add<Corvane::ProjectSettingsInstaller, Corvane::GameSettingsInstaller, Corvane::ProjectInstaller>();
    classes.Add<ShopInstaller>();
    classes.Add<Corvane::SceneInstaller, RunnerSceneInstaller, quelbo::runner::GameInstaller>();
}
