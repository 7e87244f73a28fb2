#include "app/level_kinds.h"

#include "framework/levels/level_kinds.h"
#include "framework/levels/rotating_platform.h"

// The writer takes the first row that fits an element, and a component also fits as any of its bases.
void RegisterLevelKinds(LevelKinds& kinds) {
    kinds.Add<RotatingPlatformSL, ::RotatingPlatform>(LevelObjectTypes::RotatingPlatform);
}
