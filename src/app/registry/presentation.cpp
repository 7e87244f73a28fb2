/*
 * Registers the game's own menu classes, its entrance effects and its previews.
 */
#include "app/registry/registry.h"
#include "game/menu/animatif_button.h"
#include "game/menu/entrances.h"
#include "game/menu/fx_highlight.h"
#include "game/menu/level_rules.h"
#include "game/menu/menus.h"
#include "game/menu/preview_manager.h"

void RegisterPresentationClasses(ClassRegistry& classes) {
    using namespace game;
    classes.Add<AnimatifButton, LateShown, ScrollAnimation, FxHighlight>();
    classes.Add<HideOnCalendarLevel, ShowByLevelRange, ThemeManager>();
    // MainMenu keeps its prefix although game is open: the framework has a MainMenu too, and the
    // full name can mean only this one.
    classes.Add<game::MainMenu, ShopMenu, AddUpgradeButton, PreviewManager, PreviewCamera>();
}
