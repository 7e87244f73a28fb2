/*
 * Registers the debug installer, the development panel and its buttons, manager listeners and two
 * test classes. No condition guards the calls, so RegisterGameClasses adds these along with the
 * rest.
 */
#include "app/registry/registry.h"
#include "devtools/debug_options.h"
#include "devtools/debug_panel_installer.h"
#include "devtools/debugger.h"
#include "devtools/development_buttons.h"
#include "devtools/development_panel.h"
#include "devtools/facade_scenes.h"
#include "devtools/manager_listeners.h"

void RegisterDevtoolClasses(ClassRegistry& classes) {
    using namespace Corvane;
    // Debugger belongs to game, which isn't opened here.
    classes.Add<DebugPanelInstaller, DebugInitiator, game::Debugger>();
    classes.Add<DevelopmentPanel, DevelopmentContainer, DropdownLevelAdd>();
    classes.Add<DevelopmentButtonLevel, DevelopmentButtonMoneySave, DevelopmentButtonResetAll,
                DevelopmentButtonTimeScaleReset>();
    classes.Add<EvolveManagerListener, GameManagerListener, MoneyManagerListener>();
    classes.Add<AdsTest, RemoteConfigTest>();
}
