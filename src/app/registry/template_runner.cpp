/*
 * Registers what the template runner's scene and levels are built from: installers, player,
 * shooter, props, mini games and level end. The function opens no namespace, so a class from
 * Corvane has to be written in full. Several short names here, such as Player, CameraManager,
 * Obstacle and ProgressBar, are also used by other groups for other classes, so the included
 * header tells which one is meant.
 */
#include "app/installers/template_installers.h"
#include "app/registry/registry.h"
#include "template_runner/basic_billboard.h"
#include "template_runner/camera_manager.h"
#include "template_runner/evolver.h"
#include "template_runner/level_end/level_end.h"
#include "template_runner/level_end/level_end_object.h"
#include "template_runner/level_end/money.h"
#include "template_runner/mini_games/mini_game_gate_column.h"
#include "template_runner/mini_games/mini_game_manager.h"
#include "template_runner/mini_games/progress_bar.h"
#include "template_runner/player/player.h"
#include "template_runner/player/player_animation.h"
#include "template_runner/player/player_collision.h"
#include "template_runner/player/player_manager.h"
#include "template_runner/props/bands.h"
#include "template_runner/props/centered_rotating_platform.h"
#include "template_runner/props/collectable.h"
#include "template_runner/props/gate_collision.h"
#include "template_runner/props/level_end_boss_controller.h"
#include "template_runner/props/moveable.h"
#include "template_runner/props/obstacle.h"
#include "template_runner/props/slower.h"
#include "template_runner/props/wg_jumper.h"
#include "template_runner/scene/links.h"
#include "template_runner/scene/mini_game_host.h"
#include "template_runner/scene/template_level.h"
#include "template_runner/shooter/object_pooler.h"
#include "template_runner/shooter/player_shooter.h"
#include "template_runner/shooter/shooter_object.h"
#include "template_runner/shooter/sound_fx_manager.h"

void RegisterTemplateRunnerClasses(ClassRegistry& classes) {
    // These two installers are registered beside the classes they bind, not in RegisterAppClasses.
    classes.Add<TemplateSceneInstaller, LevelObjectInstaller, CameraManager, Corvane::BasicBillboard>();
    // LevelObjectInstaller binds PlayerManager from the scene, so content has to be able to name
    // it.
    classes.Add<PlayerBase, Corvane::Player, PlayerAnimation, PlayerCollision, PlayerManager>();
    classes.Add<Evolver, EvolveItem, EvolveBarListener>();
    classes.Add<PlayerShooter, ShooterObject, ShooterObjectCollision, SoundFXManager>();
    classes.Add<ObjectPooler, ShooterObjectPool, Pooler>();
    // This Obstacle comes from template_runner/props. The obstacle rows in RegisterLevelKinds use
    // the runner's class instead.
    classes.Add<Obstacle, ObstacleCollision, ObstacleInteraction, Moveable, Slower, SlowerCollision>();
    classes.Add<SlowerMove, ConveyorMove, WGJumper, CenteredRotatingPlatform, LevelEndBossController>();
    classes.Add<GateCollision, Collectable, CollectableCollision>();
    classes.Add<MiniGame, MiniGameStaticTypeData, MiniGameMoveableTypeData, MiniGameManager, ProgressBar>();
    classes.Add<MiniGameGate, MiniGameGateCollision>();
    classes.Add<MiniGameGateColumn, MiniGameGateColumnCollision, MiniGameGateColumnTrigger>();
    // TemplateSceneInstaller makes a factory of LevelEndPart from an object that content supplies,
    // so leaving it out here would leave that object with a class content can't name.
    classes.Add<LevelEnd, LevelEndPart, LevelEndObject, LevelEndObjectCollision>();
    classes.Add<LevelEndMoney, MoneyCollect, MoneyVisualisation>();
    classes.Add<TemplateLevel, MiniGameHost, GateShots, BossShots, CollectablePrize, SkinGait>();
}
