/*
 * Registers the classes of the rope game itself: its manager and data, the ropes, the characters,
 * the shooting and the player.
 */
#include "app/registry/registry.h"
#include "game/character/char_skin.h"
#include "game/character/pet_char.h"
#include "game/character/player_char.h"
#include "game/character/skin_changer.h"
#include "game/character/timeline_event_dispatcher.h"
#include "game/data/data_capacity.h"
#include "game/data/data_shooter.h"
#include "game/data/data_up.h"
#include "game/game_manager.h"
#include "game/player/player.h"
#include "game/player/player_input.h"
#include "game/player/player_move.h"
#include "game/ropes/rope_skin.h"
#include "game/ropes/ropes.h"
#include "game/ropes/whirlcord.h"
#include "game/shooting/bullet_rope.h"
#include "game/shooting/gun.h"
#include "platform/class_registry.h"

void RegisterRopeGameClasses(ClassRegistry& classes) {
    using namespace game;
    // This GameManager comes from game/game_manager.h. The one that TemplateSceneInstaller binds
    // as a service is a different class, from framework/flow/game_manager.h.
    classes.Add<GameManager, DataShooter, DataCapacity, DataUp>();
    classes.Add<Ropes, PetRopes, Whirlcord, RopeSkin>();
    classes.Add<Char, PlayerChar, PetChar, CharSkin, SkinChanger, TimelineEventDispatcher>();
    classes.Add<Gun, Bullet, BulletRope>();
    // This is the rope game's Player. RegisterTemplateRunnerClasses adds Corvane::Player for the
    // template runner.
    classes.Add<Player, PlayerMove, PlayerInput>();
}
