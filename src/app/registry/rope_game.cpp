#include "app/registry/registry.h"

void RegisterRopeGameClasses(ClassRegistry&) {}
