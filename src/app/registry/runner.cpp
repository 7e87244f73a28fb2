/*
 * Registers the runner's core classes, camera, effects, track elements and level makers.
 */
#include "app/registry/registry.h"
#include "runner/camera/camera_manager.h"
#include "runner/camera/volume_box.h"
#include "runner/effects/particles.h"
#include "runner/effects/progress_bar.h"
#include "runner/effects/tween_animator.h"
#include "runner/effects/ui_fx.h"
#include "runner/elements/box_end_level.h"
#include "runner/elements/gate.h"
#include "runner/elements/obstacle.h"
#include "runner/elements/speed_platform.h"
#include "runner/fields/core_fields.h"
#include "runner/levels/core_level_maker.h"
#include "runner/levels/core_sub_level.h"

using namespace quelbo::runner;

void RegisterRunnerClasses(ClassRegistry& classes) {
    classes.Add<CoreObj, CoreMono, CoreMonoCollider>();
    classes.Add<CameraManager, VolumeBox>();
    // The template runner has a ProgressBar of its own, from its mini games folder, and registers
    // it separately.
    classes.Add<Particles, ProgressBar, TweenAnimator, UIFxMono, UIFxScore, UIFxDamage>();
    // Gate, Obstacle and SpeedPlatform are also the components behind the gate, obstacle and speed
    // rows in RegisterLevelKinds, so a change to them reaches saved levels too.
    classes.Add<LevelElement, Gate, Obstacle, SpeedPlatform, BoxEndLevel>();
    classes.Add<CoreLevelMaker, CoreSubLevel, FieldObject>();
}
