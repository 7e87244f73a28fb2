#include "app/registry/registry.h"

void RegisterAppClasses(ClassRegistry&) {}
