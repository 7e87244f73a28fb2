/*
 * Checks the timing of popups and panels: when they fade, when they take input, and in which order
 * their hooks and callbacks run. Probe classes write a short word into a diary for each hook, and
 * a test compares the diary after letting time run. Take empties the diary, so a check covers just
 * what happened since the last one. Several tests stop scaled time to tell the animations that
 * follow it from those that do not.
 */
#include "framework/ui/popup.h"
#include "framework/ui/ui_panel.h"
#include "platform/canvas.h"
#include "platform/clocks.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct HookDiary {
    void Note(std::string entry) { Entries.push_back(std::move(entry)); }
    std::vector<std::string> Take() { return std::exchange(Entries, {}); }

    std::vector<std::string> Entries;
};

struct ProbePopup : Corvane::IPopup, HookDiary {
    void OnInit() override { Note("init"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
};

// Sub-panels are noted by position with a sign, so "+2" means that the third one opened and "-0"
// that the first one closed.
struct ProbePanel : Corvane::UIPanel, HookDiary {
    void AfterOpen() override { Note("opened"); }
    void AfterClose() override { Note("closed"); }
    void OnSubOpened(int position) override { Note("+" + std::to_string(position)); }
    void OnSubClosed(int position) override { Note("-" + std::to_string(position)); }
};

namespace {

class PopupTest : public EngineTest {
protected:
    PopupTest() {
        Register<ProbePopup>();
        // Built inactive, so that init and show come from the Show below and not from the
        // building.
        Popup = Build("{active: false, components: {CanvasGroup: {}, ProbePopup: {}}}")->GetComponent<ProbePopup>();
        Group = Popup->GetComponent<CanvasGroup>();
        // The callback given to Show runs when the popup hides, which is why "callback" turns up
        // in the tests that hide it. The Take after it leaves the diary empty for the test.
        Popup->Show([this] { Popup->Note("callback"); });
        EXPECT_THAT(Popup->Take(), ElementsAre("init", "show"));
    }

    Ref<ProbePopup> Popup;
    Ref<CanvasGroup> Group;
};

// The fade ignores the time scale and ends between 0.4 and 0.6 seconds. Input stops at once, the
// second Hide adds no further report, and the callback comes before the hide hook.
TEST_F(PopupTest, HideStopsInputAtOnceAndReportsOnceEvenWhileTimeStandsStill) {
    clocks::SetTimeScale(0);
    Popup->Hide();
    Popup->Hide();
    EXPECT_FALSE(Group->BlocksRaycasts || Group->Interactable);
    RunSeconds(0.4);
    EXPECT_TRUE(Popup->Object().IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(Popup->Object().IsActive());
    EXPECT_THAT(Popup->Take(), ElementsAre("callback", "hide"));
}

// Show arrives 0.3 seconds into the fade, and a second later the popup is still there at full
// alpha. The called-off hide leaves no note, and the first Show's callback is dropped, as the
// second Show passes none.
TEST_F(PopupTest, ShowCallsOffAHide) {
    Popup->Hide();
    RunSeconds(0.3);
    Popup->Show();
    RunSeconds(1);
    EXPECT_TRUE(Popup->Object().IsActive() && Group->BlocksRaycasts);
    EXPECT_EQ(Group->Alpha, 1);
    Popup->HideWithoutAnim();
    EXPECT_THAT(Popup->Take(), ElementsAre("show", "hide"));
}

// HideAlpha, unlike Hide, stands still at time scale 0. When it is through it reports like a hide,
// yet the popup still counts as shown and its object stays active.
TEST_F(PopupTest, HideAlphaWaitsForScaledTimeAndLeavesThePopupShown) {
    clocks::SetTimeScale(0);
    Popup->HideAlpha();
    RunSeconds(1);
    EXPECT_THAT(Popup->Take(), IsEmpty());
    clocks::SetTimeScale(1);
    RunSeconds(0.6);
    EXPECT_THAT(Popup->Take(), ElementsAre("callback", "hide"));
    EXPECT_TRUE(Popup->IsShown() && Popup->Object().IsActive());
}

class TwoPopupsTest : public PopupTest {
protected:
    TwoPopupsTest() {
        Next = Build("{active: false, components: {CanvasGroup: {}, ProbePopup: {}}}")->GetComponent<ProbePopup>();
        NextGroup = Next->GetComponent<CanvasGroup>();
    }

    // In and out each ask for alpha, raycasts and interaction together, so a popup halfway between
    // is neither.
    bool NextIsIn() const { return NextGroup->Alpha == 1 && NextGroup->BlocksRaycasts && NextGroup->Interactable; }
    bool NextIsOut() const { return NextGroup->Alpha == 0 && !NextGroup->BlocksRaycasts && !NextGroup->Interactable; }

    Ref<ProbePopup> Next;
    Ref<CanvasGroup> NextGroup;
};

TEST_F(TwoPopupsTest, OneShownWhileAnotherFadesOutComesInOnceThatHasGone) {
    Popup->Hide();
    RunSeconds(0.1);
    Next->Show();
    EXPECT_TRUE(Next->IsShown());
    EXPECT_THAT(Next->Take(), ElementsAre("init", "show"));
    RunSeconds(0.3);
    EXPECT_TRUE(NextIsOut());
    RunSeconds(0.2);
    EXPECT_FALSE(Popup->Object().IsActive());
    EXPECT_TRUE(NextIsIn());
}

TEST_F(TwoPopupsTest, NothingUnseenKeepsANewPopupWaiting) {
    // A popup at alpha 0 has nothing left to fade, so hiding it must not make Next wait even a
    // frame.
    Group->Alpha = 0;
    Popup->Hide();
    Next->Show();
    EXPECT_TRUE(NextIsIn());
    Next->HideWithoutAnim();

    // Ways in which a fade can end early. Destroying must stay last, because each round begins by
    // showing Popup again.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"shown again", [this] { Popup->Show(); }},
        {"hidden at once", [this] { Popup->HideWithoutAnim(); }},
        {"deactivated", [this] { Popup->Object().SetActive(false); }},
        {"destroyed", [this] { Destroy(&Popup->Object()); }},
    };
    for (const auto& [name, cut] : cases) {
        SCOPED_TRACE(name);
        Popup->Show();
        Popup->Hide();
        Next->Show();
        cut();
        // Two frames are far shorter than the fade, so Next can have come in only because the fade
        // was cut.
        RunFrames(2);
        EXPECT_TRUE(NextIsIn());
        Next->HideWithoutAnim();
    }
}

// Hiding Next while it waits must also cancel the waiting. Otherwise it would come in once the
// first popup has faded, well within the second that passes here.
TEST_F(TwoPopupsTest, AWaitingPopupThatIsHiddenStaysHidden) {
    Popup->Hide();
    Next->Show([this] { Next->Note("gone"); });
    Next->HideWithoutAnim();
    RunSeconds(1);
    EXPECT_FALSE(Next->Object().IsActive());
    EXPECT_EQ(NextGroup->Alpha, 0);
    EXPECT_THAT(Next->Take(), ElementsAre("init", "show", "gone", "hide"));
}

class PanelTest : public EngineTest {
protected:
    PanelTest() {
        Register<ProbePanel>();
        // A alone is given an Id, 9, and the test of OpenSub below relies on that number not being
        // taken for a position.
        Panel = Build(R"(
components: {CanvasGroup: {}, ProbePanel: {_subPanels: [{Id: 9, Target: A}, {Target: B}, {Target: C}]}}
children: [{name: A}, {name: B}, {name: C}]
)")
                    ->GetComponent<ProbePanel>();
    }

    float Alpha() const { return Panel->GetComponent<CanvasGroup>()->Alpha; }
    bool IsActive(const char* path = ".") const { return Panel->Object().Find(path)->IsActive(); }

    Ref<ProbePanel> Panel;
};

TEST_F(PanelTest, ReportsWhenItsFadesStart) {
    clocks::SetTimeScale(0);
    Panel->Open(0.3f, 0.5f);
    RunSeconds(0.4);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_THAT(Panel->Take(), IsEmpty());
    RunSeconds(0.15);
    EXPECT_THAT(Panel->Take(), ElementsAre("opened"));
    RunSeconds(0.3);
    EXPECT_EQ(Alpha(), 1);

    Panel->Close(0.3f, 0);
    RunFrames();
    EXPECT_THAT(Panel->Take(), ElementsAre("closed"));
    EXPECT_TRUE(IsActive());
    RunSeconds(0.35);
    EXPECT_FALSE(IsActive());
}

// The later call cancels the earlier one even during its delay or fade, so just the winner leaves
// a note.
TEST_F(PanelTest, TheLatestOfOpenAndCloseWins) {
    Panel->Close(0.3f, 0.1f);
    Panel->Open(0, 0);
    RunSeconds(1);
    EXPECT_TRUE(IsActive());
    EXPECT_THAT(Panel->Take(), ElementsAre("opened"));

    Panel->Open(0.2f, 0);
    Panel->Close(0, 0);
    RunSeconds(1);
    EXPECT_THAT(Panel->Take(), ElementsAre("closed"));
}

TEST_F(PanelTest, ShowsOneSubPanelAtATime) {
    Panel->OpenSub(0);
    Panel->OpenSub(2);
    // OpenSub goes by position and not by Id: 9 is an error here although A carries that Id, and
    // the open sub-panel stays as it was.
    Panel->OpenSub(9);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no sub-panel 9")));
    EXPECT_THAT(Panel->Take(), ElementsAre("+0", "-0", "+2"));
    EXPECT_THAT((std::array{IsActive("A"), IsActive("B"), IsActive("C")}), ElementsAre(false, false, true));
}

}  // namespace
