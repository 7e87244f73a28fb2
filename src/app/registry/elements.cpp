/*
 * Registers what stands on the track and at its end: gate parts, jumpers, money stacks and finish
 * objects.
 */
#include "app/registry/registry.h"
#include "game/elements/gate_bullet_clone.h"
#include "game/elements/gate_capacity.h"
#include "game/elements/gate_progress.h"
#include "game/elements/gate_shoot_changer.h"
#include "game/elements/jumper.h"
#include "game/elements/killed_anim.h"
#include "game/elements/mini_game_sub.h"
#include "game/elements/money_stack.h"
#include "game/elements/money_stack_item.h"
#include "game/end_level/end_level.h"
#include "game/end_level/end_level_box_group.h"
#include "game/end_level/finish_reward.h"
#include "game/end_level/finish_tape.h"
#include "game/end_level/high_score_object.h"

void RegisterElementClasses(ClassRegistry& classes) {
    using namespace game;
    // These are parts that go with a gate. The runner's Gate itself is added by
    // RegisterRunnerClasses.
    classes.Add<GateBulletClone, GateCapacity, GateProgress, GateMerge, GateShootChanger>();
    // Jumper, MiniGameSub and MoneyStack also have rows in RegisterLevelKinds, which tie them to
    // level element types.
    classes.Add<Jumper, KilledAnim, MiniGameSub, RunnerSub, MoneyStack, MoneyStackItem>();
    classes.Add<EndLevel, EndLevelBoxGroup, FinishReward, FinishTape, HighScoreObject>();
}
