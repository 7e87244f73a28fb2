#include "app/registry/registry.h"

void RegisterRunnerClasses(ClassRegistry&) {}
