#include "app/registry/registry.h"

void RegisterFrameworkClasses(ClassRegistry&) {}
