/*
 * Checks how pointer, wheel, key and text input reach buttons, scroll views, sliders, dropdowns
 * and text fields. A test queues events, runs frames so that they are handled, and then compares
 * clicks, values or rectangles. Clicks are gathered by object name in one list, which TakeClicks
 * empties, so a check sees just the clicks since the one before. Points are pixels from the lower
 * left corner of the screen.
 */
#include "canvas_fixture.h"
#include "platform/canvas_tweens.h"
#include "platform/clocks.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasInputTest : public CanvasTest {
protected:
    void ShowAndListen(const std::string& children) {
        Show(children);
        // Wires the buttons found at this moment; the name is read when the click comes.
        for (const Ref<Button>& button : Root->GetComponentsInChildren<Button>()) {
            button->OnClick.Add(Root.Get(), [this, button] { _clicks.push_back(button->Object().Name()); });
        }
    }

    std::vector<std::string> TakeClicks() { return std::exchange(_clicks, {}); }

    /// Ten rows of 200 in a window from 750 to 1250 up the screen.
    void ShowList() {
        // The ten rows make a content 2000 high in a window of 500, so scrolling runs from 0 to
        // 1500. Sixth begins 1000 below the content's top.
        ShowAndListen(R"(
- name: View
  rect: {size: 500}
  components: {ScrollView: {content: Content}, Mask: {}}
  children:
    - name: Content
      rect: {anchor: top_stretch}
      components: {ColumnLayout: {stretch: true}, SizeFitter: {height: true}}
      children:
        - {name: Row, rect: {size: 200}, components: {Button: {}}, repeat: {count: 5}}
        - {name: Sixth, rect: {size: 200}, components: {Button: {}}}
        - {name: Row, rect: {size: 200}, components: {Button: {}}, repeat: {count: 3}}
        - {name: Last, rect: {size: 200}, components: {Button: {}}})");
    }

    // The content hangs from the top of the window, so its y is how far it has moved up: 0 at the
    // start of the list, 1500 at its end.
    float Scrolled() const { return Get<Rect>("Content")->AnchoredPosition().y; }

private:
    std::vector<std::string> _clicks;
};

TEST_F(CanvasInputTest, TheQuickestPressesAreSeenToGoDownAndUp) {
    input::PushPointerDown({1, 2});
    input::PushPointerMove({3, 4});
    input::PushPointerUp({5, 6});
    RunFrames();
    // Press, move and release were queued together, but this frame stops at the press: the pointer
    // is still at (1, 2), and the release waits for the next frame.
    EXPECT_TRUE(input::PointerDown() && input::PointerHeld() && !input::PointerUp());
    EXPECT_EQ(input::PointerPosition(), Vec2(1, 2));
    RunFrames();
    EXPECT_TRUE(!input::PointerDown() && !input::PointerHeld() && input::PointerUp());

    // Both presses are queued before both releases. The first frame takes the presses, the second
    // the releases.
    for (bool down : {true, false}) {
        for (const char* name : {"Ctrl", "x"}) input::PushKey(*input::KeyNamed(name), down);
    }
    RunFrames();
    EXPECT_TRUE(input::KeyHeld(Key::LeftControl) && input::KeyDown(Key::X) && !input::PointerUp());
    RunFrames();
    EXPECT_TRUE(input::KeyUp(Key::X) && !input::KeyHeld(Key::X));
    // A name that gives no side means the left key, and an unknown name gives no key at all.
    EXPECT_EQ(input::KeyNamed("alt"), Key::LeftAlt);
    EXPECT_EQ(input::KeyNamed("nope"), std::nullopt);
}

TEST_F(CanvasInputTest, APressThatIsTakenAwayIsNoClick) {
    ShowAndListen("- {name: Buy, rect: {anchor: fill}, components: {Button: {}}}");
    input::PushPointerDown({500, 500});
    input::PushPointerCancel({500, 500});
    // A cancelled press still reports the pointer as up, so whoever tracks it can finish, but no
    // click follows. The tap below shows that nothing of the cancelled press lingers.
    RunFrames(2);
    EXPECT_TRUE(input::PointerUp());
    EXPECT_THAT(TakeClicks(), IsEmpty());

    Tap({500, 500});
    EXPECT_THAT(TakeClicks(), ElementsAre("Buy"));
}

TEST_F(CanvasInputTest, AClickGoesToTheHandlerAboveTheFrontmostHit) {
    ShowAndListen(R"(
- name: Back
  rect: {anchor: fill}
  components: {Button: {}}
  children:
    - {name: Picture, rect: {anchor: top, size: 100}, components: {Image: {}}}
    - {name: Front, rect: {size: [400, 100]}, rotate: [0, 0, 90], components: {Button: {}}}
    - {name: Off, rect: {anchor: left, size: 100}, components: {Button: {interactable: false}}}
    - {name: Shrunk, rect: {anchor: right, size: 100}, scale: 0, components: {Button: {}}}
    - {name: Lifted, rect: {anchor: bottom_left, size: 100}, components: {Canvas: {order: 1}, Button: {}}}
- {name: Cover, rect: {anchor: bottom_stretch, size: [0, 100]}, components: {Image: {}}}
- {name: Glow, rect: {anchor: fill}, components: {Image: {raycast: false}}})");
    // Picture has no handler, so its tap climbs to Back. Front is turned upright and spans 450 to
    // 550 across and 800 to 1200 up: (500, 1180) hits it, while (680, 1000) would hit it only if
    // it were not turned. Off swallows its tap, Shrunk has no area to hit, Cover takes the tap
    // with no handler above it, and Lifted lies over Cover by its canvas order. Glow covers the
    // screen but takes no part.
    const std::vector<std::pair<Vec2, std::vector<std::string>>> cases = {
        {{500, 1950}, {"Back"}}, {{500, 1180}, {"Front"}}, {{680, 1000}, {"Back"}}, {{50, 1000}, {}},
        {{950, 1000}, {"Back"}}, {{500, 50}, {}},          {{50, 50}, {"Lifted"}},
    };
    for (const auto& [point, clicks] : cases) {
        Tap(point);
        EXPECT_EQ(TakeClicks(), clicks) << point.x << ", " << point.y;
    }
    // Back is missing, as its centre lies under Front.
    EXPECT_THAT(canvas::Tappables(), ElementsAre(Named("Front"), Named("Lifted")));

    // Pressed on Front and released over Back: Back is Front's parent, but did not get the press
    // itself, so neither is clicked.
    Drag({500, 1000}, {900, 1500});
    Release();
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

TEST_F(CanvasInputTest, GroupsSilenceTheirControlsOrLetThePointerThrough) {
    ShowAndListen(R"(
- {name: Back, rect: {size: 100}, components: {Button: {}}}
- {name: Popup, components: {CanvasGroup: {interactable: false}}, children: [{rect: {size: 100}, components: {Button: {}}}]})");
    // The silenced button lies over Back and still stops the pointer, so neither of them clicks.
    // Without BlocksRaycasts the same tap falls through to Back.
    Tap({500, 1000});
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_TRUE(input::IsPointerOverUI());

    Get<CanvasGroup>("Popup")->BlocksRaycasts = false;
    Tap({500, 1000});
    EXPECT_THAT(TakeClicks(), ElementsAre("Back"));
    Tap({0, 0});
    EXPECT_FALSE(input::IsPointerOverUI());
}

TEST_F(CanvasInputTest, AButtonThatGoesAwayOrThrowsDoesNoHarm) {
    ShowAndListen(
        "- {name: Under, rect: {size: 100}, components: {Button: {}}}\n"
        "- {name: Over, rect: {size: 100}, components: {Button: {}}}");
    Drag({500, 1000}, {500, 1000}, 1);
    // Over goes away while it is held down. The release then lands on Under, which was not
    // pressed, so it must not count as a click.
    Destroy(Named("Over"));
    RunFrames();
    Release();
    EXPECT_THAT(TakeClicks(), IsEmpty());

    // Over no longer exists, so this handler throws. The click is still recorded, and the error is
    // collected instead of ending the frame.
    Get<Button>("Under")->OnClick.Add(Root.Get(), [&] { Named("Over")->SetActive(true); });
    Tap({500, 1000});
    EXPECT_THAT(TakeClicks(), ElementsAre("Under"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CanvasInputTest, DraggingAListScrollsInPlaceOfClickingAndGlidesOnWhileTimeStandsStill) {
    ShowList();
    clocks::SetTimeScale(0);
    Tap({500, 700});
    EXPECT_THAT(TakeClicks(), IsEmpty()) << "the row there is masked";

    Drag({500, 800}, {520, 1000});
    // The pointer climbs 200 in steps of 20, but the content follows for just 180 of them.
    EXPECT_NEAR(Scrolled(), 180, 1);
    Release();
    RunSeconds(4);
    EXPECT_THAT(TakeClicks(), IsEmpty());
    const float rest = Scrolled();
    EXPECT_GT(rest, 400);
    RunFrames(5);
    EXPECT_EQ(Scrolled(), rest);
    // The drag also went 20 to the side, which a list that scrolls upright ignores.
    EXPECT_EQ(Get<Rect>("Content")->AnchoredPosition().x, 0);

    input::PushWheel(100);
    RunFrames();
    // The wheel asks for more than is left and stops exactly at the start.
    EXPECT_EQ(Scrolled(), 0);

    // Pulling down at the start drags the content past its end; once released, it springs back to
    // 0.
    Drag({500, 1200}, {500, 800});
    EXPECT_LT(Scrolled(), -50);
    Release();
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.5);
}

TEST_F(CanvasInputTest, FocusingCentresARowAsFarAsTheEndsAllow) {
    ShowList();
    const Ref<ScrollView> view = Get<ScrollView>("View");
    canvas::ScrollIntoView(*Named("Last"));
    // Centring the last row would need a scroll beyond 1500, so it rests at the bottom of the
    // window instead.
    EXPECT_THAT(AreaOf("Last"), Spans(250, 750, 750, 950));
    Tap(AreaOf("Last").Center());
    EXPECT_THAT(TakeClicks(), ElementsAre("Last"));

    view->SetEnabled(false);
    Named("View")->SetLocalScale(0);
    tween::FocusOn(view, Get<Rect>("Sixth"), 1);
    RunSeconds(0.5);
    // Sixth's centre lies 1100 below the content's top and the window's centre 250 below its own,
    // so the goal is 850. Halfway there from 1500 is 1175. The tween must work although the view
    // is disabled and scaled to 0.
    EXPECT_NEAR(Scrolled(), (1500 + 850) / 2, 15);
    RunSeconds(0.6);
    Named("View")->SetLocalScale(1);
    // The view is still disabled, so this drag leaves Sixth centred on 1000.
    Drag({500, 800}, {500, 1000});
    EXPECT_THAT(AreaOf("Sixth"), Spans(250, 900, 750, 1100));
}

TEST_F(CanvasInputTest, ASliderFollowsThePointerAndReportsEachChange) {
    Show(R"(
- name: Slider
  rect: {size: [100, 400]}
  components: {Slider: {fill: Fill, handle: Knob, direction: FromTop, min: 1, max: 5, value: 1, whole_numbers: true}}
  children: [{name: Fill, rect: {anchor: fill}}, {name: Knob, rect: {size: 20}}])");
    const Ref<Slider> slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider->OnValueChanged.Add(Root.Get(), [&](float value) { values.push_back(value); });

    // The slider runs down from 1200 to 800. 1110 is 90 of 400 along, which gives 1 + 4 * 0.225 =
    // 1.9 and rounds to 2; the fill then takes a quarter, 1100 to 1200.
    Tap({500, 1110});
    EXPECT_THAT(AreaOf("Fill"), Spans(450, 1100, 550, 1200));
    EXPECT_THAT(AreaOf("Knob"), Spans(490, 1090, 510, 1110));
    // Pressing at 1100 means 2 again and reports nothing. The way down passes 3, 4 and 5, and past
    // the end the value stays 5, even with the pointer off to the side.
    Drag({500, 1100}, {900, 100}, 40);
    // A value that is no number becomes the minimum, 1.
    slider->SetValue(NAN);
    EXPECT_THAT(values, ElementsAre(2, 3, 4, 5, 1));
}

TEST_F(CanvasInputTest, ADropdownOpensOverItsNeighboursAndClosesOnAChoiceOrAPressElsewhere) {
    Show(R"(
- {name: Picker, use: ui/widgets/dropdown, components: {Dropdown: {options: [One, Two, Three]}}}
- {rect: {anchor: [0, 0, 1, 0.45]}, components: {Image: {}}})");
    Tap({500, 1000});
    const std::vector<Ref<Label>> labels = canvas::VisibleLabels();
    // The caption and three options. The last option is the last label drawn.
    ASSERT_EQ(labels.size(), 4u);
    Tap(canvas::ScreenArea(labels.back()->Object()).Center());
    EXPECT_EQ(Get<Dropdown>("Picker")->Value(), 2);
    ASSERT_EQ(canvas::VisibleLabels().size(), 1u);
    EXPECT_EQ(canvas::VisibleLabels()[0]->Text(), "Three");

    Tap({500, 1000});
    EXPECT_EQ(canvas::VisibleLabels().size(), 4u);
    Tap({10, 1900});
    EXPECT_EQ(canvas::VisibleLabels().size(), 1u);
}

TEST_F(CanvasInputTest, ATextInputEditsWholeCharactersAndKeepsTheKeysToItself) {
    Show("- {name: Field, use: ui/widgets/text_input, components: {TextInput: {max_length: 3}}}");
    const Ref<TextInput> field = Get<TextInput>("Field");
    // No field has the focus yet, so this text is dropped.
    input::PushText("unheard");
    Tap({500, 1000});
    input::PushKey(Key::A, true);
    input::PushText("aé€z");
    RunFrames();
    // The limit of 3 counts characters, not bytes: these three take 6 bytes in UTF-8, and the z is
    // refused.
    EXPECT_EQ(field->Text(), "aé€");
    EXPECT_FALSE(input::KeyDown(Key::A));

    input::PushKey(Key::Backspace, true);
    input::PushKey(Key::Enter, true);
    input::PushText("late");
    RunFrames();
    // Backspace removes the whole last character, and Enter leaves the field, so the text after it
    // is not taken. The A key was not let go, so it shows as held again.
    EXPECT_EQ(field->Text(), "aé");
    EXPECT_TRUE(input::KeyHeld(Key::A));
}

}  // namespace
