/*
 * Fills the table that ties the element types of a level to the component behind each one and to
 * the SL type that goes with it. Add ties a single LevelObjectTypes value to a component, while
 * AddFamily lets several values share one.
 */
#include "app/level_kinds.h"

#include "framework/levels/level_kinds.h"
#include "framework/levels/rotating_platform.h"
#include "game/collectables/ball_collectable.h"
#include "game/collectables/char_collectable.h"
#include "game/collectables/cone_collectable.h"
#include "game/collectables/explode_collectable.h"
#include "game/collectables/sackboy_collectable.h"
#include "game/elements/jumper.h"
#include "game/elements/mini_game_sub.h"
#include "game/elements/money_stack.h"
#include "live/calendar/calendar_level_end.h"
#include "runner/elements/gate.h"
#include "runner/elements/obstacle.h"
#include "runner/elements/speed_platform.h"

// The writer takes the first row that fits an element, and a component also fits as any of its bases.
void RegisterLevelKinds(LevelKinds& kinds) {
    using enum LevelObjectTypes;
    using namespace quelbo::runner;

    kinds.AddFamily<GateSL, Gate>({Gate_FireRate, Gate_FireRate_Lock, Gate_Range, Gate_Range_Lock, Gate_Merge,
                                   Gate_Merge_Lock, Gate_DoubleShoot, Gate_DoubleShoot_Lock, Gate_TripleShoot,
                                   Gate_TripleShoot_Lock, Gate_Gold});
    kinds.AddFamily<ObstacleSL, Obstacle>({Obstacle_Guillotine, Obstacle_Hammer, Obstacle_Tamblor, Obstacle_Mace,
                                           Obstacle_PressMachine, Obstacle_Saw, Obstacle_Saw2, Obstacle_Spike,
                                           Obstacle_Weight, Obstacle_WreckingBall});
    // These two values begin with Obstacle_ but belong to SpeedPlatform. Moved into the row above,
    // they would be tied to the wrong component.
    kinds.AddFamily<SpeedPlatformSL, SpeedPlatform>({Obstacle_Slower, Obstacle_Speeder});
    kinds.AddFamily<JumperSL, game::Jumper>({Jumper1, Jumper2, Jumper3});
    kinds.Add<MiniGameSubSL, game::MiniGameSub>(LevelObjectTypes::MiniGameSub);
    kinds.Add<CollectableExplodeSL, game::ExplodeCollectable>(Colllectable_WaterMelon);
    kinds.Add<CollectableSphereSL, game::SphereCollectable>(Colllectable_Sphere);
    kinds.Add<CollectableStickSL, game::StickCollectable>(Colllectable_Stick);
    kinds.Add<CollectableConeSL, game::ConeCollectable>(Colllectable_Cone);
    kinds.Add<CollectableBallSL, game::BallCollectable>(Colllectable_Ball);
    kinds.AddFamily<CollectableCharSL, game::CharCollectable>({Colllectable_Char, Enemy_Char});
    kinds.AddFamily<CollectableSackboySL, game::SackboyCollectable>({Colllectable_Sackboy, Enemy_Sackboy});
    // A row for NodeBaseCollectable has to stay below the rows of classes derived from it. At the
    // top it would fit such a collectable first, and the writer would take it for a grill.
    kinds.AddFamily<CollectableGrillSL, game::NodeBaseCollectable>({Colllectable_Grill, Colllectable_Grill2});
    kinds.AddFamily<CollectableHandSL, game::NodeBaseCollectable>({Colllectable_Hand});
    kinds.Add<MoneyStackSL, game::MoneyStack>(LevelObjectTypes::MoneyStack);
    // The using enum above brings in an enumerator called RotatingPlatform, which hides the class
    // of that name inside this function. The leading :: reaches the class; without it the template
    // argument would be a value and not a type.
    kinds.Add<RotatingPlatformSL, ::RotatingPlatform>(LevelObjectTypes::RotatingPlatform);
    kinds.Add<CalendarLevelEndSL, CalendarLevelEnd>(Calendar_LevelEnd);
}
