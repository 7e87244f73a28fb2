#include "host/desktop/font_metrics.h"
#include "platform/canvas/drawing.h"
#include "platform/canvas/inspection.h"
#include "platform/canvas/rect.h"
#include "platform/content.h"
#include "platform/toast.h"
#include "support/engine_test.h"

namespace {

constexpr float kSmallestText = 32;
constexpr float kSmallestTarget = 120;

void expectTextsToFit() {
    for (const canvas::ScreenLayer& layer : canvas::DrawScreen()) {
        for (const DrawItem& item : layer.Items) {
            const auto* text = std::get_if<TextDraw>(&item);
            if (!text) continue;
            const TextBlock block =
                TextMetrics::Current(text->Format.Font).LayOut(text->Text, text->Format, text->Size);
            EXPECT_GE(block.FontSize, kSmallestText) << text->Text;
            EXPECT_LE(block.Size.x, text->Size.x + 1) << text->Text;
            EXPECT_LE(block.Size.y, text->Size.y + 1) << text->Text;
        }
    }
}

void expectTargetsToBeLarge() {
    const auto tappables = canvas::Tappables();
    EXPECT_FALSE(tappables.empty());
    for (const Ref<SceneObject>& object : tappables) {
        const Vec2 size = object->GetComponent<Rect>()->Size();
        EXPECT_GE(std::min(size.x, size.y), kSmallestTarget) << object->Name();
    }
}

}  // namespace

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() { UseFontMetrics(); }
    ~WidgetsTest() override {
        for (const Font font : kFonts) TextMetrics::Use(font, nullptr);
    }
};

TEST_F(WidgetsTest, TheGalleryIsReadableAndTappable) {
    const Ref<SceneObject> gallery = Instantiate(LoadTemplate("scenes/widgets"));
    toast::Show("No ad is ready just now. Check your connection and try again in a moment.");
    RunSeconds(0.5);
    expectTextsToFit();
    expectTargetsToBeLarge();

    gallery->Find("Gallery/Offer")->SetActive(true);
    RunFrames();
    expectTextsToFit();
    expectTargetsToBeLarge();
    EXPECT_EQ(canvas::Tappables().size(), 3u) << "a popup covers all but its own buttons";
}
