#include "app/registry/registry.h"

void RegisterCommonClasses(ClassRegistry&) {}
