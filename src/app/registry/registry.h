/*
 * Declares the entry point of class registration and the functions behind it. Calling
 * RegisterGameClasses is enough, as it hands the same registry to each of the others.
 */
#pragma once

#include "platform/class_registry.h"

/// Every class that the game's content can name, a function for each folder.
void RegisterGameClasses(ClassRegistry& classes);

// A new group needs a declaration here, a definition in a source file and a call in
// RegisterGameClasses.
void RegisterAppClasses(ClassRegistry& classes);
void RegisterBattlePassClasses(ClassRegistry& classes);
void RegisterCalendarClasses(ClassRegistry& classes);
void RegisterCollectableClasses(ClassRegistry& classes);
void RegisterCommonClasses(ClassRegistry& classes);
void RegisterDevtoolClasses(ClassRegistry& classes);
void RegisterContestClasses(ClassRegistry& classes);
void RegisterElementClasses(ClassRegistry& classes);
void RegisterFrameworkClasses(ClassRegistry& classes);
void RegisterMenuClasses(ClassRegistry& classes);
void RegisterPresentationClasses(ClassRegistry& classes);
void RegisterOfferClasses(ClassRegistry& classes);
void RegisterRopeGameClasses(ClassRegistry& classes);
void RegisterRunnerClasses(ClassRegistry& classes);
void RegisterTemplateRunnerClasses(ClassRegistry& classes);
void RegisterShopClasses(ClassRegistry& classes);
