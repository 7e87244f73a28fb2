/*
 * Builds small scenes from text, runs the physics one step at a time and checks which colliders
 * meet, where rays land and how bodies move. A ContactWitness turns its object's callbacks into
 * lines of a Journal held in the app's state, and PhysicsTest::Step runs one step and takes those
 * lines out in order. Lines pile up until taken, so a Step after RunSeconds returns the events of
 * the whole run. One test drives physics::BoxTree directly, without an engine.
 */
#include "platform/physics.h"

#include "platform/clocks.h"
#include "platform/layers.h"
#include "platform/physics/box_tree.h"
#include "platform/physics/proxy.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Journal {
    std::vector<std::string> Lines;
};

MATCHER_P(IsAt, place, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vec3(place)) < 0.02f;
}

}  // namespace

// The line is noted before OnEnter runs, so a hook that throws or destroys objects still leaves
// its line behind. Stays adds up trigger and collision callbacks alike.
struct ContactWitness : Component {
    void OnTriggerEnter(Collider& other) override {
        note("enters", other);
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { note("leaves", other); }
    void OnCollisionEnter(const Collision& collision) override {
        note("hits", *collision.Other);
        Normal = collision.Normal;
    }
    void OnCollisionStay(const Collision&) override { ++Stays; }
    void OnCollisionExit(const Collision& collision) override { note("parts from", *collision.Other); }

    void note(const char* verb, const Collider& other) {
        AppState<Journal>().Lines.push_back(fmt::format("{} {} {}", Object().Name(), verb, other.Object().Name()));
    }

    std::function<void(Collider&)> OnEnter;
    int Stays = 0;
    Vec3 Normal;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr const char* kTrigger = "BoxCollider: {IsTrigger: true}";
    static constexpr const char* kSheet = "BoxCollider: {IsTrigger: true, Size: [2, 2, 0.02]}";
    static constexpr const char* kBullet = "SphereCollider: {IsTrigger: true, IsSwept: true, Radius: 0.05}";

    PhysicsTest() { Register<ContactWitness>(); }

    // Doubled braces come out of fmt as single ones, and components lands inside a pair of its
    // own, so pass it without outer braces.
    Ref<SceneObject> Put(const char* name, Vec3 at, const char* components) {
        return Build(
            fmt::format("{{name: {}, at: [{}, {}, {}], components: {{{}}}}}", name, at.x, at.y, at.z, components));
    }
    Ref<SceneObject> PutFloor() { return Put("Floor", {0, -0.5f, 0}, "BoxCollider: {Size: [50, 1, 50]}"); }
    Ref<ContactWitness> Watch(const Ref<SceneObject>& object) { return object->AddComponent<ContactWitness>(); }

    /// What the witnesses saw in one more physics step.
    std::vector<std::string> Step() {
        // The extra 1e-5 keeps rounding from leaving the frame just short of a whole step, which
        // would then not run.
        App->Frame(clocks::kPhysicsStep + 1e-5);
        return std::exchange(AppState<Journal>().Lines, {});
    }
};

TEST_F(PhysicsTest, RestingTriggersEnterStayAndExit) {
    // Unit boxes at x = 0 and 1 share the face at 0.5, and that counts as touching.
    const auto left = Watch(Put("Left", {}, kTrigger));
    const auto right = Watch(Put("Right", {1, 0, 0}, kTrigger));

    EXPECT_THAT(Step(), ElementsAre("Left enters Right", "Right enters Left"));
    EXPECT_THAT(Step(), IsEmpty());
    right->Object().Move({-0.1f, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_EQ(left->Stays, 2);

    // Right, now at 0.9 and half as wide, starts at 0.65, clear of Left's face at 0.5. A Size.x of
    // 3 then carries that face to 1.5.
    right->Object().SetLocalScale(0.5f);
    EXPECT_THAT(Step(), ElementsAre("Left leaves Right", "Right leaves Left"));
    left->GetComponent<BoxCollider>()->Size.x = 3;
    EXPECT_THAT(Step(), ElementsAre("Left enters Right", "Right enters Left"));
}

TEST_F(PhysicsTest, ShapesTouchByTheirOutlinesAndNotTheirBounds) {
    // The sphere is 0.34 * 1.41 = 0.48 from the box's edge when touching and 0.37 * 1.41 = 0.52
    // when clear, either side of its radius of 0.5, while the bounds overlap both times. The
    // turned box reaches 0.5 along the diagonal and the other 0.71, so they part at 1.21: 0.84
    // gives 1.19 and 0.87 gives 1.23.
    const struct {
        const char* Other;
        Vec3 Touching, Clear;
    } cases[] = {
        {"components: {SphereCollider: {}}", {0.84f, 0.84f, 0}, {0.87f, 0.87f, 0}},
        {"rotate: [0, 45, 0], components: {BoxCollider: {}}", {0.84f, 0, 0.84f}, {0.87f, 0, 0.87f}},
        {"components: {CapsuleCollider: {Height: 4, Along: Z}}", {0, 0, 2.48f}, {0, 0.7f, 2.48f}},
        {"scale: [2, 3, 1], components: {CapsuleCollider: {}}", {0, 3.48f, 0}, {1.52f, 0, 0}},
    };
    const Vec3 farDownTheTrack{0, 0, 900};
    Watch(Put("Box", farDownTheTrack, kTrigger));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Other);
        const auto other = Build(fmt::format("{{name: Other, {}}}", test.Other));
        // Clear comes first, because moving out of a contact would add a leave line to a step that
        // should be empty.
        other->SetPosition(farDownTheTrack + test.Clear);
        EXPECT_THAT(Step(), IsEmpty());
        other->SetPosition(farDownTheTrack + test.Touching);
        EXPECT_THAT(Step(), ElementsAre("Box enters Other"));
        Destroy(other);
        Step();
    }
}

TEST_F(PhysicsTest, OnlyLayersThatMeetTouch) {
    const auto bullet = Watch(Put("Bullet", {}, kTrigger));
    bullet->Object().SetLayer(layers::Index("Bullet"));
    const auto other = Put("Other", {}, kTrigger);
    for (const char* apart : {"Player", "Bullet", "Preview"}) {
        other->SetLayer(layers::Index(apart));
        EXPECT_THAT(Step(), IsEmpty()) << apart;
    }
    other->SetLayer(layers::Index("Element"));
    EXPECT_THAT(Step(), ElementsAre("Bullet enters Other"));
}

TEST_F(PhysicsTest, ABodyHearsItsChildrenWhichDoNotTouchEachOther) {
    // Arm spans x 0.1 to 1.1 and overlaps Trunk, yet no line tells of it, as both belong to Body.
    // Wall starts at 1.0, so Arm alone reaches it; the collider's own object hears first, then the
    // body above it.
    Build(R"(
name: Body
components: {RigidBody: {IsKinematic: true}, ContactWitness: {}}
children:
  - {name: Arm, at: [0.6, 0, 0], components: {BoxCollider: {}, ContactWitness: {}}}
  - {name: Trunk, components: {BoxCollider: {}}}
)");
    Put("Wall", {1.5f, 0, 0}, "BoxCollider: {}");
    EXPECT_THAT(Step(), ElementsAre("Arm hits Wall", "Body hits Wall"));
}

TEST_F(PhysicsTest, AColliderSwitchedOffEarlierInTheStepIsNotMet) {
    const auto runner = Watch(Put("Runner", {}, kTrigger));
    const auto left = Watch(Put("Left", {-0.8f, 0, 0}, kTrigger));
    const auto right = Watch(Put("Right", {0.8f, 0, 0}, kTrigger));
    // Runner overlaps both gates and meets Left first. Both sides of that pair are still told,
    // while the pair with Right, switched off meanwhile, is dropped. Switching off brings no leave
    // lines in the next step either.
    runner->OnEnter = [&](Collider& gate) {
        gate.SetEnabled(false);
        right->GetComponent<Collider>()->SetEnabled(false);
    };
    EXPECT_THAT(Step(), ElementsAre("Runner enters Left", "Left enters Runner"));
    EXPECT_THAT(Step(), IsEmpty());

    runner->OnEnter = nullptr;
    left->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("Runner enters Left", "Left enters Runner"));
}

TEST_F(PhysicsTest, CallbacksMayDestroySpawnAndThrow) {
    const auto first = Watch(Put("First", {}, kTrigger));
    Watch(Put("Second", {}, kTrigger));
    // The step is still telling of its contacts while this destroys both colliders, adds 40 and
    // throws. Second must hear of the meeting all the same, and the exception ends up in the log.
    first->OnEnter = [&](Collider& other) {
        Destroy(first->Object());
        Destroy(other.Object());
        for (int i = 0; i < 40; ++i) Put("Spawn", {0, 0, 2 * i}, kTrigger);
        throw std::runtime_error("tripped");
    };
    EXPECT_THAT(Step(), ElementsAre("First enters Second", "Second enters First"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));

    // The spawns lie 2 apart, so only the one at z = 60 overlaps; its neighbours end at 58.5 and
    // start at 61.5.
    Watch(Put("Third", {0, 0, 60}, kTrigger));
    EXPECT_THAT(Step(), ElementsAre("Third enters Spawn"));
}

TEST_F(PhysicsTest, FarFlungBoundsMeetNothingAndSpoilNoOtherContact) {
    const auto wild = Watch(Put("Wild", {}, kTrigger));
    Watch(Put("Near", {0.5f, 0, 0}, kTrigger));
    EXPECT_THAT(Step(), ElementsAre("Wild enters Near", "Near enters Wild"));
    // Not finite, or so far out that their sums are not: among many colliders, such bounds once left the others
    // unmet, or sent the tree's balancing into endless recursion.
    const struct {
        // In the third, y runs from 1.5e38 to 2.5e38, and the two ends add up to 4e38, past the
        // float limit of about 3.4e38.
        Vec3 At, Scale;
    } strays[] = {{{}, Vec3(std::nanf(""))}, {{}, Vec3(1e38f)}, {{0, 2e38f, 0}, Vec3(1e38f)}};
    for (int i = 1; i <= 40; ++i) {
        Put("Crowd", {3.0f * i, 0, 0}, kTrigger);
        const auto& [at, scale] = strays[i % std::size(strays)];
        const auto stray = Put("Stray", at, kTrigger);
        stray->SetLocalScale(scale);
        Step();
        stray->Move({3.0f * i, 1, 0});
        Step();
    }

    for (const auto& [at, scale] : strays) {
        // A box scaled to 1e38 about the origin would cover Near, yet it counts as meeting nothing
        // until its size is normal again.
        wild->Object().SetPosition(at);
        wild->Object().SetLocalScale(scale);
        EXPECT_THAT(Step(), ElementsAre("Wild leaves Near", "Near leaves Wild"));
        wild->Object().SetPosition({});
        wild->Object().SetLocalScale(1);
        EXPECT_THAT(Step(), ElementsAre("Wild enters Near", "Near enters Wild"));
    }
}

TEST(BoxTreeTest, BoundsWhoseSumsOverflowNeitherHangTheBalancingNorHideTheOthers) {
    physics::BoxTree tree;
    std::vector<physics::Proxy> proxies(9);
    std::vector<physics::BoxTree::Leaf> leaves(proxies.size(), nullptr);
    for (size_t i = 0; i < proxies.size(); ++i) {
        const float x = static_cast<float>(i);
        // Finite, but their centres are not: the first six lie between 1.5e38 and 2.5e38.
        const float y = i < 6 ? 1.5e38f : 0;
        tree.Place(leaves[i], proxies[i], {x, y, 0}, {x + 1, i < 6 ? 2.5e38f : 1, 1});
    }
    // Box 5 also reaches x = 6 but lies far up in y. The answer points into proxies, which
    // therefore must not grow after Place.
    EXPECT_THAT(tree.Near({6, 0, 0}, {9, 1, 1}), testing::UnorderedElementsAre(&proxies[6], &proxies[7], &proxies[8]));
}

TEST_F(PhysicsTest, AFastBulletMeetsThinTargetsNearestFirst) {
    Put("Far", {0, 0, 6}, kSheet);
    Put("Aside", {1.2f, 0, 4}, kSheet);
    Put("Near", {0, 0, 3}, kSheet);
    const auto bullet = Put("Bullet", {}, kBullet);
    Watch(bullet);
    Step();

    // Ten units in one step end beyond both sheets, so only the swept path can find them. Far was
    // built first, so the order comes from distance. Aside starts at x = 0.2, out of reach of a
    // radius of 0.05.
    bullet->Move({0, 0, 10});
    EXPECT_THAT(Step(), ElementsAre("Bullet enters Near", "Bullet enters Far"));
    EXPECT_THAT(Step(), ElementsAre("Bullet leaves Far", "Bullet leaves Near"));

    bullet->SetPosition({});
    // Otherwise the way back from z = 10 would be swept and cross both sheets again.
    bullet->GetComponent<Collider>()->RestartSweep();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, AReusedBulletSweepsFromWhereItWasFired) {
    Put("Between", {0, 0, 5}, kSheet);
    Put("AtTheMuzzle", {0, 0, 0.2f}, kSheet);
    const auto bullet = Put("Bullet", {0, 0, 10}, kBullet);
    Watch(bullet);
    Step();

    bullet->SetActive(false);
    bullet->SetActive(true);
    bullet->SetPosition({});
    // A sweep from the old place at z = 10 would meet Between, and one that began only at 0.5,
    // where the next step finds the bullet, would miss the sheet at 0.2.
    App->Frame(0.001);
    bullet->Move({0, 0, 0.5f});
    EXPECT_THAT(Step(), ElementsAre("Bullet enters AtTheMuzzle"));
}

TEST_F(PhysicsTest, RaysFindWhatLiesAheadNearestFirst) {
    Put("Around", {}, kTrigger);
    Put("Ball", {0, 0.3f, 8}, "SphereCollider: {}");
    Put("Beyond", {0, 0, 11}, kTrigger);
    const auto box = Put("Box", {}, kTrigger);
    Step();
    box->SetPosition({0.2f, 0, 4});
    box->SetLayer(layers::Index("Element"));

    // The direction's length of 3 does not stretch the reach: Beyond begins at 10.5, past the
    // limit of 10. Around holds the ray's origin and is not hit.
    const std::vector<RayHit> hits = physics::Raycast({}, {0, 0, 3}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Target->Object().Name(), "Box");
    EXPECT_THAT(hits[0].Point, IsAt(Vec3(0, 0, 3.5f)));
    EXPECT_THAT(hits[0].Normal, IsAt(-kForward));
    // The ray passes 0.3 below the ball's centre, so it enters sqrt(0.25 - 0.09) = 0.4 before z =
    // 8.
    EXPECT_NEAR(hits[1].Distance, 7.6f, 0.01f);
    EXPECT_THAT(hits[1].Normal, IsAt(Vec3(0, -0.6f, -0.8f)));

    EXPECT_EQ(physics::Raycast({}, kForward, 10, layers::Mask({"Element"})).size(), 1u);
    EXPECT_THAT(physics::Raycast({}, {}, 10), IsEmpty());
}

TEST_F(PhysicsTest, BoundsAndClosestPointFollowThePoseEvenWhenInactive) {
    const auto box = Build(R"({at: [10, 0, 0], rotate: [0, 90, 0], scale: 2, active: false,
                               components: {BoxCollider: {Size: [1, 1, 3], Center: [0, 0.5, 0]}}})")
                         ->GetComponent<Collider>();
    // Scaled, the box is 2 x 2 x 6. The turn lays its long side along x, from 7 to 13, and the
    // centre rises by 0.5 * 2 = 1, so y runs from 0 to 2.
    EXPECT_THAT(box->WorldBounds().Min(), IsAt(Vec3(7, 0, -1)));
    EXPECT_THAT(box->WorldBounds().Size(), IsAt(Vec3(6, 2, 2)));
    EXPECT_THAT(box->ClosestPoint({0, 1, 5}), IsAt(Vec3(7, 1, 1)));
    EXPECT_EQ(box->ClosestPoint({9, 1, 0}), Vec3(9, 1, 0));
}

TEST_F(PhysicsTest, AReleasedBodyFallsRestsAndFallsOnWhenTheFloorGoes) {
    const auto floor = PutFloor();
    Put("Mist", {0, 1, 0}, kTrigger);
    const auto crate = Put("Crate", {0, 3, 0}, "BoxCollider: {Center: [0, 0.5, 0]}, RigidBody: {IsKinematic: true}");
    const auto witness = Watch(crate);
    const auto body = crate->GetComponent<RigidBody>();
    // A kinematic body ignores the impulse and does not save it up either: once released, the
    // crate lands at x = 0.
    body->AddImpulse({50, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(crate->Position(), Vec3(0, 3, 0));

    body->IsKinematic = false;
    RunSeconds(5);
    EXPECT_THAT(crate->Position(), IsAt(Vec3(0)));
    // Gathers the events of the whole fall. The resting crate fills y 0 to 1 and Mist 0.5 to 1.5,
    // so no leave follows.
    EXPECT_THAT(Step(), ElementsAre("Crate enters Mist", "Crate hits Floor"));
    EXPECT_THAT(witness->Normal, IsAt(kUp));

    floor->SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(crate->Position().y, -4.9f, 0.3f);
}

TEST_F(PhysicsTest, ImpulsesAndMovesByGameCodeReachASleepingBody) {
    const auto ball = Put("Ball", {}, "SphereCollider: {}, RigidBody: {Mass: 2, UseGravity: false}");
    // Gives the ball time to fall asleep. An impulse of 1 on a mass of 2 then makes 0.5 units per
    // second, or 1 in two seconds.
    RunSeconds(3);
    ball->SetPosition({0, 5, 0});
    ball->GetComponent<RigidBody>()->AddImpulse({0, 0, 1});
    RunSeconds(2);
    EXPECT_THAT(ball->Position(), IsAt(Vec3(0, 5, 1)));
}

TEST_F(PhysicsTest, APileFallsTheSameWayInEveryRun) {
    const auto dropPile = [&] {
        Restart();
        PutFloor();
        std::vector<Ref<SceneObject>> pile;
        for (int i = 0; i < 12; ++i) {
            pile.push_back(
                Put("Chunk", {0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 4)}, "BoxCollider: {}, RigidBody: {}"));
        }
        RunSeconds(4);
        std::vector<Vec3> places;
        for (const auto& chunk : pile) places.push_back(chunk->Position());
        return places;
    };
    const std::vector<Vec3> places = dropPile();
    EXPECT_EQ(places, dropPile());
    // A chunk lying on the floor has its centre at 0.5, so none sank through; the highest began at
    // 13.1, so the pile did come down.
    for (const Vec3& place : places) EXPECT_THAT(place.y, testing::AllOf(testing::Gt(0.4f), testing::Lt(5.f)));
}

TEST_F(PhysicsTest, FindsWalkableGroundWithinReach) {
    Put("Track", {0, 1, 10}, "WalkableArea: {Size: [4, 20]}");
    // The area covers x from -2 to 2 at y = 1, so its nearest spot is sqrt(0.25 + 0.25) = 0.71
    // away. The second point hovers 1.5 above it, beyond the reach of 1.
    EXPECT_THAT(physics::NearestWalkable({2.5f, 1.5f, 3}, 1), testing::Optional(IsAt(Vec3(2, 1, 3))));
    EXPECT_FALSE(physics::NearestWalkable({0, 2.5f, 3}, 1));
}
