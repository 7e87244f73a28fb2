/*
 * Checks on several screen shapes that texts can be read and buttons can be tapped, first for the
 * widget gallery and then for the real start screen. Both go through the same two helpers, which
 * look at whatever is on the screen at that moment. So a test first brings up a state and lets it
 * run, then calls the helpers, and does so again after a popup has opened.
 */
#include "host/desktop/font_metrics.h"
#include "platform/canvas/drawing.h"
#include "platform/canvas/inspection.h"
#include "platform/canvas/rect.h"
#include "platform/content.h"
#include "platform/screen.h"
#include "platform/toast.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

constexpr float kSmallestText = 32;
constexpr float kSmallestTarget = 120;

void expectTextsToFit() {
    for (const canvas::ScreenLayer& layer : canvas::DrawScreen()) {
        for (const DrawItem& item : layer.Items) {
            const auto* text = std::get_if<TextDraw>(&item);
            if (!text) continue;
            // Laid out anew in the box it is drawn in, so the font size checked below is the one
            // the layout arrived at.
            const TextBlock block =
                TextMetrics::Current(text->Format.Font).LayOut(text->Text, text->Format, text->Size);
            EXPECT_GE(block.FontSize, kSmallestText) << text->Text;
            EXPECT_LE(block.Size.x, text->Size.x + 1) << text->Text;
            EXPECT_LE(block.Size.y, text->Size.y + 1) << text->Text;
        }
    }
}

/// Each target is large, wholly on screen, and clear of every other but a backdrop that holds it whole.
void expectTargetsToBeLargeAndApart() {
    const auto tappables = canvas::Tappables();
    EXPECT_FALSE(tappables.empty());
    // The inner area lies wholly inside if cutting it to the outer one takes nothing off its size.
    const auto holds = [](const Area& outer, const Area& inner) {
        return outer.Intersection(inner).Size() == inner.Size();
    };
    // A unit of slack keeps a target that sits flush with the edge from failing by a rounding
    // error.
    const Area onScreen{{-1, -1}, screen::Size() + 1.0f};
    for (const Ref<SceneObject>& object : tappables) {
        const Vec2 size = object->GetComponent<Rect>()->Size();
        EXPECT_GE(std::min(size.x, size.y), kSmallestTarget) << object->Name();
        const Area area = canvas::ScreenArea(*object);
        EXPECT_TRUE(holds(onScreen, area)) << object->Name() << " leaves the screen";
        for (const Ref<SceneObject>& other : tappables) {
            const Area otherArea = canvas::ScreenArea(*other);
            const Area shared = area.Intersection(otherArea);
            // Each pair comes up twice, once from either side, so the backdrop is looked for in
            // both directions.
            if (other == object || shared.IsEmpty() || holds(area, otherArea) || holds(otherArea, area)) continue;
            // Neighbours may touch: a shared strip of 0.5 by 300 has a smaller side of 0.5 and
            // passes, one of 10 by 300 fails.
            EXPECT_LE(std::min(shared.Size().x, shared.Size().y), 1) << object->Name() << " overlaps " << other->Name();
        }
    }
}

}  // namespace

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() { UseFontMetrics(); }
    // The metrics are kept per font outside the fixture, so they are taken back here or later
    // tests would measure with them.
    ~WidgetsTest() override {
        for (const Font font : kFonts) TextMetrics::Use(font, nullptr);
    }
};

// From the tallest phone to the squarest tablet that the screens hold.
const auto kScreens = testing::Values(glm::ivec2(800, 1733), glm::ivec2(800, 1422), glm::ivec2(800, 1067));
std::string nameOf(const testing::TestParamInfo<glm::ivec2>& size) {
    return fmt::format("{}x{}", size.param.x, size.param.y);
}

class WidgetsAtSizeTest : public WidgetsTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(WidgetsAtSizeTest, TheGalleryIsReadableAndTappable) {
    screen::SetDeviceSize(GetParam().x, GetParam().y);
    const Ref<SceneObject> gallery = Instantiate(LoadTemplate("scenes/widgets"));
    toast::Show("No ad is ready just now. Check your connection and try again in a moment.");
    RunSeconds(0.5);
    expectTextsToFit();
    expectTargetsToBeLargeAndApart();

    gallery->Find("Gallery/Offer")->SetActive(true);
    // The popup has only been switched on; frames have to run before the screen is measured with
    // it.
    RunFrames();
    expectTextsToFit();
    expectTargetsToBeLargeAndApart();
    EXPECT_EQ(canvas::Tappables().size(), 3u) << "a popup covers all but its own buttons";
}

INSTANTIATE_TEST_SUITE_P(Screens, WidgetsAtSizeTest, kScreens, nameOf);

class StartScreenAtSizeTest : public GameTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(StartScreenAtSizeTest, IsReadableAndTappable) {
    Options.Size = GetParam();
    Run("menu");
    expectTextsToFit();
    expectTargetsToBeLargeAndApart();
}

INSTANTIATE_TEST_SUITE_P(Screens, StartScreenAtSizeTest, kScreens, nameOf);
