#include "platform/text_metrics.h"

#include <gmock/gmock.h>

namespace {

class OneEmEach : public TextMetrics {
    float LineWidth(std::string_view line) const override { return float(line.size()); }
};

}  // namespace

TEST(TextMetrics, BreaksAndShrinksTextToItsBox) {
    struct Case {
        const char* Text;
        bool Wrap;
        float MinSize;
        Vec2 Box;
        std::vector<std::string_view> Lines;
        float FontSize;
    };
    // At size 10 a box 50 wide holds five characters. Shrinking stops at the minimum size even if
    // the line still overflows: eight characters in 40 need 40 / 8 = 5, but a minimum of 8 wins.
    // In the last case two lines of five fit at 9.5, being 47.5 wide and 19 high.
    const Case cases[] = {
        {"", true, 0, {50, 0}, {}, 10},
        {"a\n\nb", false, 0, {}, {"a", "", "b"}, 10},
        {"aa bb cc", false, 0, {50, 0}, {"aa bb cc"}, 10},
        {"aa bb cc", true, 0, {50, 0}, {"aa bb", "cc"}, 10},
        {"overlong a b", true, 0, {50, 0}, {"overlong", "a b"}, 10},
        {"aa bb cc", false, 2, {40, 0}, {"aa bb cc"}, 5},
        {"aa bb cc", false, 8, {40, 0}, {"aa bb cc"}, 8},
        {"aa bb cc", true, 2, {48, 20}, {"aa bb", "cc"}, 9.5f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        const TextBlock block = OneEmEach().LayOut(each.Text, {10, each.MinSize, each.Wrap, 1}, each.Box);
        std::vector<std::string_view> lines;
        for (const TextLine& line : block.Lines) lines.push_back(line.Text);
        EXPECT_EQ(lines, each.Lines);
        EXPECT_FLOAT_EQ(block.FontSize, each.FontSize);
        EXPECT_FLOAT_EQ(block.Size.y, each.FontSize * float(lines.size()));
    }
}
