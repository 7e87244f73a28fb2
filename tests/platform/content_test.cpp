#include "platform/content.h"

#include "platform/event.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace content_test {

enum class Mood { Calm, Wild = 7 };
ENUM_NAMES(Mood, Calm, Wild)

struct Tuning : Asset {
    static void Describe(Fields<Tuning>& fields) { fields.Add("Speed", &Tuning::Speed).Add("Odds", &Tuning::Odds); }
    float Speed = 0;
    std::map<Mood, int> Odds;
};

struct Hinge {
    static void Describe(Fields<Hinge>& fields) { fields.Add("Part", &Hinge::Part).Add("Turns", &Hinge::Turns); }
    Ref<SceneObject> Part;
    int Turns = 0;
};

struct Box : Component {
    static void Describe(Fields<Box>& fields) {
        fields.Add("Size", &Box::Size).Add("Feel", &Box::Feel).Add("Hinges", &Box::Hinges).Add("Tuned", &Box::Tuned);
        fields.Add("Opened", &Box::Opened).Operation("Grow", &Box::Grow);
        fields.Require([](const Box& box) { return box.Size >= 0; }, "Size must not be negative");
    }
    void Grow(float amount) { Size += amount; }

    float Size = 1;
    Mood Feel = Mood::Calm;
    std::vector<Hinge> Hinges;
    Ref<Tuning> Tuned;
    Event<> Opened;
};

struct Chest : Box {};

struct Latch : Component {
    static void Describe(Fields<Latch>& fields) {
        fields.Add("Bolt", &Latch::Bolt).AddOptional("Spring", &Latch::Spring).Add("Hinges", &Latch::Hinges);
    }
    Ref<SceneObject> Bolt;
    Ref<SceneObject> Spring;
    std::vector<Hinge> Hinges;
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Register<Box, Chest, Latch>();
        WriteContent("t/base.yaml", "{Speed: 2, Odds: {Calm: 1}}");
        WriteContent("t/tuning.yaml", "{use: t/base, Odds: {Wild: 3}}");
        WriteContent("t/box.yaml", R"(
components:
  content_test::Box:
    Size: 2
    Hinges: [{Part: ./Lid, Turns: 3}, {Part: Knob}]
    Tuned: t/tuning
    Opened: [{call: Grow, with: 5}, {target: Knob, call: SetActive, with: false}]
children:
  - {name: Lid, children: [{name: Knob}]}
  - {name: Spare})");
    }
};

TEST_F(ContentTest, AFileOverridesWhatItUses) {
    const auto object = Build(R"(
use: t/box
components: {content_test::Chest: {replaces: content_test::Box, Feel: Wild}}
children:
  - {name: Lid/Knob, at: [0, 1, 0]}
  - {name: Spare, remove: true}
  - {name: Foot, at: [1, 0, 0], repeat: {count: 2, step: [0, 0, 3]}})");
    const auto chest = object->GetComponent<Chest>();
    EXPECT_EQ(object->ComponentCount(), 1);
    EXPECT_EQ(chest->Size, 2);
    EXPECT_EQ(chest->Feel, Mood::Wild);
    EXPECT_EQ(chest->Hinges[1].Part->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(ToJson(ToNode(*chest->Tuned)), R"({"Speed":2,"Odds":{"0":1,"7":3}})");
    ASSERT_EQ(object->ChildCount(), 3);
    EXPECT_EQ(object->Child(2).LocalPosition(), Vec3(1, 0, 3));
}

TEST_F(ContentTest, ACopyOfALiveObjectPointsIntoItselfAndSharesWhatLiesOutside) {
    const auto original = Instantiate(LoadTemplate("t/box"))->GetComponent<Box>();
    const auto outside = CreateObject("Outside");
    original->Size = 10;
    original->Hinges[0].Part = outside;

    const auto copy = Instantiate(original);
    copy->Opened.Invoke();
    EXPECT_EQ(copy->Hinges[0].Part, outside);
    EXPECT_EQ(copy->Tuned, original->Tuned);
    EXPECT_EQ(copy->Size, 15);
    EXPECT_EQ(original->Size, 10);
    EXPECT_FALSE(copy->Hinges[1].Part->IsActive());
    EXPECT_TRUE(original->Hinges[1].Part->IsActive());
}

TEST_F(ContentTest, BrokenContentGivesFileLineAndField) {
    WriteContent("t/hen.yaml", "use: t/egg");
    WriteContent("t/egg.yaml", "children: [{use: t/hen}]");
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Crate: {}}", ".yaml:2: Crate: there is no such component class"},
        {"colour: red", ".yaml:2: colour: an object has no such field"},
        {"tag: Nobody", ".yaml:2: tag: settings/engine lists no such tag"},
        {"use: t/none", ".yaml:2: use: there is no content file t/none.yaml"},
        {"use: t/hen", "t/egg.yaml:1: use: t/hen uses itself"},
        {"name: again", ".yaml:2: name: given twice"},
        {"at: [1, 2", ".yaml:"},
        {"components:\n  content_test::Box:\n    Sise: 1", ".yaml:4: Sise: content_test::Box has no such field"},
        {"components: {content_test::Box: {Size: big}}", ".yaml:2: Size: expected a number"},
        {"components: {content_test::Box: {Size: -1}}", ".yaml:2: content_test::Box: Size must not be negative"},
        {"components: {content_test::Box: {Feel: Odd}}", ".yaml:2: Feel: expected one of Calm, Wild"},
        {"components: {content_test::Box: {Hinges: [{Turns: 1.5}]}}", ".yaml:2: Turns: expected a whole number"},
        {"components: {content_test::Box: {Hinges: [{Part: ./Gone}]}}", ".yaml:2: Part: there is no object"},
        {"components: {content_test::Box: {Opened: {call: Shrink}}}", ".yaml:2: call: nothing on x has the operation"},
    };
    for (const auto& [yaml, message] : cases) {
        const std::string text = std::string("name: x\n") + yaml;
        EXPECT_THAT([&] { Build(text); }, ThrowsMessage<ContentError>(HasSubstr(message))) << yaml;
    }
}

TEST_F(ContentTest, AReferenceThatAClassNeedsStopsACopyOfItsTemplateWhenLeftEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"{content_test::Latch: {}}", ".yaml:1: content_test::Latch: needs Bolt to refer to something"},
        {"{content_test::Latch: {Bolt: null}}", ".yaml:1: Bolt: must refer to something"},
        {"{content_test::Latch: {Bolt: ., Hinges: [{Turns: 1}]}}", ".yaml:1: Hinges: needs Part to refer to something"},
    };
    int count = 0;
    for (const auto& [components, message] : cases) {
        const std::string name = "t/latch" + std::to_string(++count);
        WriteContent(name + ".yaml", std::string("components: ") + components);
        // Read alone it does no harm: a template that nothing copies cannot stop the game.
        const Ref<SceneObject> latch = LoadTemplate(name);
        EXPECT_THAT([&] { Instantiate(latch); }, ThrowsMessage<ContentError>(HasSubstr(name + message))) << components;
    }
    EXPECT_FALSE(Build("components: {content_test::Latch: {Bolt: .}}")->GetComponent<Latch>()->Spring);
}

TEST_F(ContentTest, JsonRoundTripsAndRefusesWhatIsHostile) {
    const std::string text = R"({"a":[1,0.1,-2.5,true,null],"b":"q\"\n"})";
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    EXPECT_EQ(ToJson(ToNode(0.1f)), "0.1");
    EXPECT_EQ(FromNode<Hinge>(ParseJson(R"({"Turns":2,"FromANewerVersion":1})")).Turns, 2);
    for (const std::string& broken :
         {std::string(100'000, '['), std::string("1e999"), std::string("{\"a\":"), std::string()}) {
        EXPECT_THROW(ParseJson(broken), ContentError);
    }
    EXPECT_THROW(FromNode<float>(ParseJson("1e60")), ContentError);
    EXPECT_THROW(FromNode<int>(ParseJson("3000000000")), ContentError);
    EXPECT_FALSE(content::ReadFile("../CMakeLists.txt"));
}

}  // namespace content_test
