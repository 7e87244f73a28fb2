/*
 * Passes one registry through the registration function of each group of classes. A function that
 * is declared and defined but not called here still builds, and its classes just stay unknown to
 * the registry.
 */
#include "app/registry/registry.h"

void RegisterGameClasses(ClassRegistry& classes) {
    RegisterAppClasses(classes);
    RegisterBattlePassClasses(classes);
    RegisterCalendarClasses(classes);
    RegisterCollectableClasses(classes);
    RegisterCommonClasses(classes);
    RegisterDevtoolClasses(classes);
    RegisterContestClasses(classes);
    RegisterElementClasses(classes);
    RegisterFrameworkClasses(classes);
    RegisterMenuClasses(classes);
    RegisterPresentationClasses(classes);
    RegisterOfferClasses(classes);
    RegisterRopeGameClasses(classes);
    RegisterRunnerClasses(classes);
    RegisterTemplateRunnerClasses(classes);
    RegisterShopClasses(classes);
}
