/*
 * Checks how content files in YAML become objects, components and assets, and how JSON is read and
 * written. Small classes describe their fields, the fixture registers them and writes a few
 * template files, and tests build on these with overrides, copies or broken text. Reading,
 * building and copying are separate steps that report different errors: bad syntax, bad fields, or
 * references left empty. Messages are compared in part, with the file, line and field that an
 * author needs to find the mistake.
 */
#include "platform/content.h"

#include "platform/color.h"
#include "platform/event.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace content_test {

// The gap between 0 and 7 shows whether a value or a position in the list gets written.
enum class Mood { Calm, Wild = 7 };
ENUM_NAMES(Mood, Calm, Wild)

struct Tuning : Asset {
    static void Describe(Fields<Tuning>& fields) { fields.Add("Speed", &Tuning::Speed).Add("Odds", &Tuning::Odds); }
    float Speed = 0;
    std::map<Mood, int> Odds;
};

// A plain struct inside a component's list, so references and error messages have to work one
// level down as well.
struct Hinge {
    static void Describe(Fields<Hinge>& fields) { fields.Add("Part", &Hinge::Part).Add("Turns", &Hinge::Turns); }
    Ref<SceneObject> Part;
    int Turns = 0;
};

struct Box : Component {
    static void Describe(Fields<Box>& fields) {
        fields.Add("Size", &Box::Size).Add("Feel", &Box::Feel).Add("Hinges", &Box::Hinges).Add("Tuned", &Box::Tuned);
        // Makes Grow callable by name from an event in content.
        fields.Add("Opened", &Box::Opened).Operation("Grow", &Box::Grow);
        // Checked on the filled component, so a Size of -1 is refused with this text although it
        // is a valid number.
        fields.Require([](const Box& box) { return box.Size >= 0; }, "Size must not be negative");
    }
    void Grow(float amount) { Size += amount; }

    float Size = 1;
    Mood Feel = Mood::Calm;
    std::vector<Hinge> Hinges;
    Ref<Tuning> Tuned;
    Event<> Opened;
};

// Describes nothing itself and takes the fields of Box.
struct Chest : Box {};

struct Latch : Component {
    static void Describe(Fields<Latch>& fields) {
        // Bolt must refer to something when the object is copied, while Spring may stay empty.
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
        // Maps are merged key by key: the result keeps Calm from t/base and adds Wild.
        WriteContent("t/tuning.yaml", "{use: t/base, Odds: {Wild: 3}}");
        // ./Lid is a path from the object itself, while the plain name Knob is looked up and found
        // deeper down, inside Lid. Invoking Opened grows the box by 5 and switches Knob off.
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
    // Chest takes the place of Box and keeps what the file does not mention, such as Size 2.
    // Lid/Knob reaches into the template's tree, and Foot is made twice.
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
    // The reference leads to the same Knob that the override moved.
    EXPECT_EQ(chest->Hinges[1].Part->LocalPosition(), Vec3(0, 1, 0));
    // Speed and Calm come from t/base, Wild from t/tuning. Enum keys are written as their numbers.
    EXPECT_EQ(ToJson(ToNode(*chest->Tuned)), R"({"Speed":2,"Odds":{"0":1,"7":3}})");
    // Lid and two Foots, as Spare is removed. The second Foot stands one step on: (1, 0, 0) + (0,
    // 0, 3).
    ASSERT_EQ(object->ChildCount(), 3);
    EXPECT_EQ(object->Child(2).LocalPosition(), Vec3(1, 0, 3));
}

TEST_F(ContentTest, ACopyOfALiveObjectPointsIntoItselfAndSharesWhatLiesOutside) {
    const auto original = Instantiate(LoadTemplate("t/box"))->GetComponent<Box>();
    const auto outside = CreateObject("Outside");
    original->Size = 10;
    // From here on the first hinge points outside the tree to be copied.
    original->Hinges[0].Part = outside;

    // Copying a component copies its whole object and gives back the matching component of the
    // copy.
    const auto copy = Instantiate(original);
    // The copy's event must act on the copy: its size goes from 10 to 15 and its own Knob is
    // switched off, while the original stays as it was. The object outside and the asset are
    // shared.
    copy->Opened.Invoke();
    EXPECT_EQ(copy->Hinges[0].Part, outside);
    EXPECT_EQ(copy->Tuned, original->Tuned);
    EXPECT_EQ(copy->Size, 15);
    EXPECT_EQ(original->Size, 10);
    EXPECT_FALSE(copy->Hinges[1].Part->IsActive());
    EXPECT_TRUE(original->Hinges[1].Part->IsActive());
}

TEST_F(ContentTest, APlainNameInATemplateFindsItsOwnCopyOrTheSceneAroundItButNoOtherCopy) {
    WriteContent("t/lever.yaml", "components: {content_test::Box: {Hinges: [{Part: Base}], Tuned: t/base}}");
    const auto scene = Build("children: [{name: Base}, {name: Lever, use: t/lever}]");
    // Lever's template holds no Base, so the name is found in the scene around it.
    EXPECT_EQ(scene->FindDescendant("Lever")->GetComponent<Box>()->Hinges[0].Part.Get(), &scene->Child(0));

    const auto twins = Build("name: x\nchildren: [{name: A, use: t/box}, {name: B, use: t/box}]");
    // Both twins have a Knob; the reference in B must find the one in B.
    EXPECT_EQ(twins->Child(1).GetComponent<Box>()->Hinges[1].Part->Path(), "x/B/Lid/Knob");
    EXPECT_THAT(
        [&] {
            Build(
                "name: x\nchildren: [{name: A, use: t/box}, {name: B, use: t/box, children: [{name: Lid/Knob, "
                "remove: true}]}]");
        },
        ThrowsMessage<ContentError>(HasSubstr("t/box.yaml:5: Part: there is no object \"Knob\" in x/B, only "
                                              "in another copy of its template at x/A")));
}

TEST_F(ContentTest, BrokenContentGivesFileLineAndField) {
    // These two files use each other, and the circle is reported where it closes, in t/egg.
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

TEST_F(ContentTest, ANumberThatIsNotFiniteIsRefusedHoweverItIsWritten) {
    // 1e309 is beyond a double, whose largest value is about 1.8e308. 1e39 fits a double but not a
    // float, which ends near 3.4e38, and so gets a message of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"Size: 1e309", "Size: the number is not finite"},
        {"Size: -1e309", "Size: the number is not finite"},
        {"Size: 1e400", "Size: the number is not finite"},
        {"Size: .inf", "Size: the number is not finite"},
        {"Size: -.Inf", "Size: the number is not finite"},
        {"Size: .NaN", "Size: the number is not finite"},
        {"Size: 1e39", "Size: the number is too large"},
        {"Size: 0x10", "Size: expected a number"},
        {"Hinges: [{Turns: 1e309}]", "Turns: the number is not finite"},
    };
    for (const auto& [field, message] : cases) {
        const std::string text = std::string("name: x\ncomponents:\n  content_test::Box:\n    ") + field;
        EXPECT_THAT([&] { Build(text); }, ThrowsMessage<ContentError>(HasSubstr(std::string(".yaml:4: ") + message)));
    }
    // The opacity after a colour is a number inside a text, so it needs the same checks.
    for (const char* opacity : {"'#FFFFFF nan'", "'#FFFFFF 1e39'"}) {
        EXPECT_THROW(FromNode<Color>(ParseYaml(opacity, "colour")), ContentError) << opacity;
    }
    // Too small for a double is no error: it becomes 0.
    EXPECT_EQ(FromNode<float>(ParseYaml("1e-400", "tiny")), 0);
    // Whether a number is finite matters once a number is asked for, so the same characters are
    // fine as a text.
    EXPECT_EQ(FromNode<std::string>(ParseYaml("1e309", "text")), "1e309") << "a text may look like a number";
    EXPECT_THAT([] { FromNode<Hinge>(ParseJson(R"({"Turns":-1e309})", "f.json")); },
                ThrowsMessage<ContentError>(HasSubstr("Turns: the number -1e309 is not finite")));
}

TEST_F(ContentTest, APlainWordSaysWhatIsWrongWithAFileThatCannotBeRead) {
    // A text cut off within its last line gets another message than one whose lines are complete
    // but whose bracket stays open: compare the first case with the third, which ends in a line
    // break.
    const std::pair<const char*, const char*> yaml[] = {
        {"a: 1\nb: {c: [1, 2", "f.yaml:2: the file ends in the middle of a line, with the [ of line 2 still open"},
        {"a:\n  - [Bullet, Ground]\n  - [Gro", "f.yaml:3: the file ends in the middle of a line"},
        {"a: 1\nb: {c: 2,\n  d: 3\n", "f.yaml:4: the { opened on line 2 is never closed"},
        {"a:\n  - [1, 2\n", "f.yaml:2: the [ opened on line 2 is never closed"},
        {"a: \"abc", "f.yaml:1: the file ends in the middle of a line"},
        {"a:\n  b: 1\n c: 2\n", "f.yaml:3: this line does not line up with the keys above it"},
        {"a: b: c\n", "f.yaml:1: a key where none can stand"},
        // A last line without its line break that is whole, but wrong.
        {"a: 1\nb: c: d", "f.yaml:2: a key where none can stand"},
        {"a: 1\n  b: 2\n", "f.yaml:2: a key where none can stand"},
        {"[a]: 1\n", "f.yaml:1: a key must be a word or a text, not a list or a map"},
        {"a: [1, {b: 2]\n", "f.yaml:1: a } or ] that closes nothing"},
        {"a: {b: [1, 2}\n", "f.yaml:1: a } or ] that closes nothing"},
        {"a: *x\n", "f.yaml:1: a * begins an alias"},
        {"a: &\n", "f.yaml:1: a & begins an anchor"},
        {"a: !x !y 1\n", "f.yaml:1: a ! begins a tag"},
        {"%YAML 2.0\n---\na: 1\n", "f.yaml:1: a line that begins with % is a directive"},
        {"a: \"\\q\"\n", "f.yaml:1: a backslash in a text in double quotes begins no escape"},
        {"a: \"\\xZZ\"\n", "in double quotes needs hexadecimal digits"},
        {"a: \"\\uD800\"\n", "in double quotes names no character"},
        {"a: @b\n", "f.yaml:1: a text that begins with @ or ` needs quotes"},
        {"a: |\n  x\n \ty\n", "f.yaml:3: a tab in the indentation"},
        {"a: |0\n  x\n", "cannot be indented by 0"},
        {"a: >x\n  y\n", "f.yaml:1: after | or >, only a digit"},
        {"a: \"x\n---\n", "f.yaml:2: a line of a quoted text begins with ---"},
        {"- a\nb: 1\n", "f.yaml:2: the file goes on past its one map or list"},
        {"a: 1\n---\nb: 2\n", "f.yaml:2: the file goes on past its one map or list"},
    };
    for (const auto& [text, message] : yaml) {
        EXPECT_THAT([&] { ParseYaml(text, "f.yaml"); }, ThrowsMessage<ContentError>(HasSubstr(message))) << text;
    }
    // JSON errors name the path to the value, and many add line and column, counted from 1: in the
    // first case the bracket is the sixth character.
    const std::pair<const char*, const char*> json[] = {
        {"{\"a\":[1,2", "element 3: the [ at line 1, column 6 is never closed"},
        {"{\"a\":\"abc", "a: the quote at line 1, column 6 is never closed"},
        {" ", "the file is empty"},
        {"{\"a\":1e309}", "a: the number 1e309 is not finite, at line 1, column 6"},
        {"{\"a\":tru}", "a: this is no value"},
        {"{\"a\":1.}", "a: this is not a number"},
        {"{\"a\":1}x", "the file goes on past the end of its data"},
        {"{a:1}", "a key must be a text in double quotes, at line 1, column 2"},
        {"{\"a\"\n 1}", "a: a key needs a : after it, at line 2, column 2"},
        {"{\"a\":\"x\ty\"}", "a: a text holds a tab, a line break or another control character"},
        {"{\"a\":\"\\q\"}", "a: a backslash in a text begins no escape"},
        {"{\"a\":}", "a: this cannot stand here"},
    };
    for (const auto& [text, message] : json) {
        EXPECT_THAT([&] { ParseJson(text, "f.json"); }, ThrowsMessage<ContentError>(HasSubstr(message))) << text;
    }
}

TEST_F(ContentTest, AReferenceThatAClassNeedsStopsACopyOfItsTemplateWhenLeftEmpty) {
    // A field left out, one set to null and one missing inside a list are three different
    // mistakes. In the last case the message names the list and the field in it. A single dot
    // refers to the object itself.
    const std::pair<const char*, const char*> cases[] = {
        {"{content_test::Latch: {}}", ".yaml:1: content_test::Latch: needs Bolt to refer to something"},
        {"{content_test::Latch: {Bolt: null}}", ".yaml:1: Bolt: must refer to something"},
        {"{content_test::Latch: {Bolt: ., Hinges: [{Turns: 1}]}}", ".yaml:1: Hinges: needs Part to refer to something"},
    };
    int count = 0;
    for (const auto& [components, message] : cases) {
        // A file of its own for each case, so that none reads the template of another.
        const std::string name = "t/latch" + std::to_string(++count);
        WriteContent(name + ".yaml", std::string("components: ") + components);
        // Read alone it does no harm: a template that nothing copies cannot stop the game.
        const Ref<SceneObject> latch = LoadTemplate(name);
        // The error comes when the template is copied, and it names the template's file.
        EXPECT_THAT([&] { Instantiate(latch); }, ThrowsMessage<ContentError>(HasSubstr(name + message))) << components;
    }
    // Spring was declared optional, so leaving it empty stops nothing.
    EXPECT_FALSE(Build("components: {content_test::Latch: {Bolt: .}}")->GetComponent<Latch>()->Spring);
}

TEST_F(ContentTest, JsonRoundTripsAndRefusesWhatIsHostile) {
    const std::string text = R"({"a":[1,0.1,-2.5,true,null],"b":"q\"\n"})";
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    // As a double, 0.1f is about 0.1000000015. The shortest text that stands for the same float is
    // written instead.
    EXPECT_EQ(ToJson(ToNode(0.1f)), "0.1");
    // A key that the class does not know is skipped here, unlike an unknown field in a content
    // file. The missing Part is no error either.
    EXPECT_EQ(FromNode<Hinge>(ParseJson(R"({"Turns":2,"FromANewerVersion":1})")).Turns, 2);
    // A hundred thousand open brackets must end in a ContentError and not exhaust the stack.
    for (const std::string& broken :
         {std::string(100'000, '['), std::string("1e999"), std::string("{\"a\":"), std::string()}) {
        EXPECT_THROW(ParseJson(broken), ContentError);
    }
    // Both are valid numbers that do not fit the type asked for: a float ends near 3.4e38, a
    // 32-bit int at 2147483647.
    EXPECT_THROW(FromNode<float>(ParseJson("1e60")), ContentError);
    EXPECT_THROW(FromNode<int>(ParseJson("3000000000")), ContentError);
    // A path that climbs out of the content folder gives nothing.
    EXPECT_FALSE(content::ReadFile("../CMakeLists.txt"));
}

}  // namespace content_test
