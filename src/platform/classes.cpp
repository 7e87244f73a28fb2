#include "platform/class_registry.h"
#include "platform/container.h"

void RegisterPlatformClasses(ClassRegistry& classes) {
    classes.Add<SceneBinding>();
}
