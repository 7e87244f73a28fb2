#include "app/app.h"

#include "app/registry/registry.h"
#include "platform/engine.h"

void SetUpGame(Engine& engine) {
    RegisterGameClasses(engine.Classes());
}
