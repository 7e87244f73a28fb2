/*
 * Registers the collectables along with the groups and nodes they work with.
 */
#include "app/registry/registry.h"
#include "game/collectables/ball_collectable.h"
#include "game/collectables/char_collectable.h"
#include "game/collectables/collect_group.h"
#include "game/collectables/collectable_node.h"
#include "game/collectables/cone_collectable.h"
#include "game/collectables/explode_collectable.h"
#include "game/collectables/sackboy_collectable.h"

void RegisterCollectableClasses(ClassRegistry& classes) {
    using namespace game;
    classes.Add<CollectGroup, CollectObject, CollectableNode, Knot>();
    classes.Add<Collectable, BallCollectable, SackboyCollectable>();
    // NodeBaseCollectable is registered beside the more specific classes because the grill and
    // hand kinds in RegisterLevelKinds use it directly.
    classes.Add<NodeBaseCollectable, StickCollectable, ConeCollectable, CharCollectable, SphereCollectable,
                ExplodeCollectable>();
}
