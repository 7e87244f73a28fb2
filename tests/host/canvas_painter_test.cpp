/*
 * Paints lists of images and texts into an offscreen buffer of 100 by 100 pixels and checks single
 * pixels of the result. Paint clears to black, draws and copies the pixels out; At and Read then
 * look into that copy, so they tell of the latest Paint. Points count right and up from the bottom
 * left corner. Most checks take a point on either side of an edge, which pins the edge to the
 * pixel.
 */
#include "host/desktop/canvas_painter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "host/desktop/gl.h"
#include "host/desktop/gl_context.h"

namespace {

constexpr int kSide = 100;
constexpr Color kRed{1, 0, 0, 1};

Sprite svg(const std::string& attributes, const std::string& body) {
    return Sprite::FromSvg("test", fmt::format(R"(<svg width="30" height="30" {}>{}</svg>)", attributes, body));
}

// Here y counts down from the top, as SVG has it, while the points that the tests read count up.
std::string rect(int x, int y, int width, int height, const char* fill) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", x, y, width, height, fill);
}

// Without arguments this is a plain white square that covers the whole canvas, with its bottom
// left corner at the origin.
ImageDraw image(Sprite sprite = {}, Color tint = {}) {
    return {{.Size = Vec2(kSide), .Tint = tint}, sprite};
}

class CanvasPainterTest : public testing::Test {
protected:
    /// On black, one pixel to a unit.
    void Paint(const DrawList& list) {
        _target.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        _painter.PaintScreen(list, Vec2(kSide), IVec2(kSide));
        _pixels = _target.ReadPixels();
    }

    glm::ivec3 At(int x, int y) const {
        // The copy holds the top row first, so y 0 is found in row 99. A pixel takes four bytes.
        const std::uint8_t* pixel = &_pixels[size_t((kSide - 1 - y) * kSide + x) * 4];
        return {pixel[0], pixel[1], pixel[2]};
    }

    /// A letter for the colour of each point: black is ".", the primaries "rgb", white "w" and anything else "?".
    std::string Read(std::initializer_list<IVec2> points) const {
        std::string letters;
        for (const IVec2& point : points) {
            const glm::ivec3 colour = At(point.x, point.y);
            // Dividing by 128 makes each channel 0 or 1, and the three become an index with
            // weights 1, 2 and 4. For (250, 3, 0) that is 1, an "r", as the colour is about 6 away
            // from full red. A half-bright (128, 0, 0) is 127 away and gives "?".
            const glm::ivec3 on = colour / 128;
            const bool pure = glm::length(Vec3(colour - on * 255)) < 8;
            letters += pure ? ".rg?b??w"[on.r + on.g * 2 + on.b * 4] : '?';
        }
        return letters;
    }

private:
    // Members are made in this order and destroyed in reverse, so the context is there for as long
    // as the framebuffer and the painter need it.
    GlContext _context = GlContext::Offscreen();
    gl::Framebuffer _target{IVec2(kSide)};
    CanvasPainter _painter;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace

TEST_F(CanvasPainterTest, FillsStartWhereTheySay) {
    // The letters go round the corners: top right, bottom right, bottom left, top left. The
    // turning fills begin at the top, so a clockwise quarter lights the top right alone and a
    // counter-clockwise half lights the two on the left.
    const std::tuple<FillMode, float, const char*> cases[] = {
        {FillMode::FromLeft, 0.5f, "..ww"},         {FillMode::FromRight, 0.3f, "ww.."},
        {FillMode::FromBottom, 0.3f, ".ww."},       {FillMode::FromTop, 0.3f, "w..w"},
        {FillMode::Clockwise, 0.25f, "w..."},       {FillMode::Clockwise, 0.75f, "www."},
        {FillMode::CounterClockwise, 0.5f, "..ww"}, {FillMode::Clockwise, 0, "...."},
    };
    for (const auto& [mode, amount, clockwiseFromTopRight] : cases) {
        ImageDraw filled = image();
        filled.Fill = mode;
        filled.FillAmount = amount;
        Paint({filled});
        EXPECT_EQ(Read({{80, 80}, {80, 20}, {20, 20}, {20, 80}}), clockwiseFromTopRight) << int(mode) << " " << amount;
    }
}

TEST_F(CanvasPainterTest, AClipStaysUprightOverATurnedImage) {
    ImageDraw turned = image();
    // The square becomes a diamond from (50, -20) up to about (50, 121). It covers the whole clip,
    // so the edges that are read belong to the clip and not to the image.
    turned.ToCanvas = glm::rotate(glm::translate(Mat4(1), {50, -20, 0}), glm::radians(45.f), {0, 0, 1});
    turned.Clip = ClipRect{{30, 40}, {70, 60}};
    Paint({turned});
    EXPECT_EQ(Read({{30, 40}, {69, 59}, {29, 50}, {70, 50}, {50, 39}, {50, 60}}), "ww....");
}

TEST_F(CanvasPainterTest, WhatLiesBehindAnImageIsLeftOutOnlyWhereItCannotShow) {
    const std::string slices = R"(data-slice="10 10 10 10")";
    ImageDraw card = image(svg(slices, rect(4, 4, 22, 22, "#00ff00")));
    card.Size = Vec2(60);
    // The card covers 20 to 80. Its borders of 10 are not stretched, so the 4 empty units round
    // the green stay 4 pixels, and green runs from 24 up to 76.
    card.ToCanvas[3] = {20, 20, 0, 1};
    ImageDraw hollow = card, faded = card, half = card, clipped = card;
    // The other cards each leave the background visible somewhere: no green in the middle, hardly
    // any opacity, a fill that ends at 44 and a clip that ends at 40.
    hollow.Picture = svg(slices, rect(4, 4, 22, 6, "#00ff00"));
    faded.Tint.a = 0.01f;
    half.Fill = FillMode::FromLeft;
    half.FillAmount = 0.4f;
    clipped.Clip = ClipRect{{0, 0}, {40, 100}};
    const std::pair<ImageDraw, const char*> cases[] = {
        {card, "rgggr"}, {hollow, "rrrrr"}, {faded, "rrrrr"}, {half, "rgrrr"}, {clipped, "rgrrr"}};
    for (const auto& [front, leftToRight] : cases) {
        Paint({image({}, kRed), front});
        EXPECT_EQ(Read({{23, 50}, {24, 50}, {50, 50}, {75, 50}, {76, 50}}), leftToRight);
    }

    // The pieces that are left round a card meet with no gap and no overlap.
    Paint({image({}, kRed.WithAlpha(0.5f)), card});
    // Half-clear red betrays both faults, since an overlap would be brighter and a gap black. Row
    // 5 and column 5 stay clear of the card along their whole length.
    for (int along = 0; along < kSide; ++along) {
        for (const IVec2& point : {IVec2(along, 5), IVec2(5, along)})
            ASSERT_EQ(At(point.x, point.y), At(0, 0)) << along;
    }
}

TEST_F(CanvasPainterTest, SlicedBordersKeepTheirSizeAndSides) {
    const std::string body =
        rect(0, 0, 30, 30, "#00ff00") + rect(0, 0, 30, 10, "#ff0000") + rect(0, 10, 5, 20, "#0000ff");
    // The left border is 8 and the top one 12, so blue stays 5 pixels wide (x 0 to 4) and red 10
    // high (y 90 to 99), while the picture grows from 30 to 100.
    Paint({image(svg(R"(data-slice="8 12 2 2")", body))});
    EXPECT_EQ(Read({{50, 90}, {50, 89}, {4, 50}, {5, 50}, {99, 0}}), "rgbgg");
}

TEST_F(CanvasPainterTest, TonesRunFromShadeThroughTheColourToWhite) {
    const std::string body =
        rect(0, 0, 10, 30, "#404040") + rect(10, 0, 10, 30, "#808080") + rect(20, 0, 10, 30, "#ffffff");
    // The three greys fill a third of the width each: the dark one gives a deeper red, the middle
    // one the tint itself, and white stays white.
    ImageDraw toned = image(svg(R"(data-toned="true")", body), kRed);
    Paint({toned});
    EXPECT_NEAR(At(15, 50).r, 190, 20);
    EXPECT_EQ(Read({{50, 50}, {85, 50}}), "rw");

    toned.Grey = 1;
    toned.Tint.a = 0.5f;
    Paint({toned});
    EXPECT_NEAR(At(50, 50).r, At(50, 50).g, 1);
    // White at half opacity over black comes to about 128.
    EXPECT_NEAR(At(85, 50).r, 128, 2);
}

TEST_F(CanvasPainterTest, ATextHasAFaceInsideItsOutlineAndEmojiKeepTheirColours) {
    TextDraw text{{.Size = Vec2(kSide)}, "I", {.Size = 80}};
    text.Outline = 0.1f;
    text.OutlineColor = kRed;
    Paint({text});
    // The last two points are both 39 from the middle, so red at just one of them shows that the
    // outline reaches further to that side.
    EXPECT_EQ(Read({{50, 50}, {60, 50}, {72, 50}, {50, 11}, {50, 89}}), "wr.r.") << "the lip is below";

    text.Text = "🟦";
    text.Tint = kRed;
    Paint({text});
    EXPECT_GT(At(50, 50).b, At(50, 50).r + 100);
}

TEST_F(CanvasPainterTest, PicturesSurviveTheCachesOverflowingWithinAFrame) {
    DrawList list;
    for (int column = 0; column < 20; ++column) {
        // The growing height makes each picture differ from the others, so none of the twenty can
        // stand in for another, though they share a name and two colours.
        const std::string body = rect(0, 0, 900, 900 + column, column % 2 ? "#ff0000" : "#0000ff");
        ImageDraw large = image(Sprite::FromSvg("large", R"(<svg width="900" height="900">)" + body + "</svg>"));
        large.Size = Vec2(900);
        large.Clip = ClipRect{{column * 5, 0}, {column * 5 + 5, 50}};
        ImageDraw frame = image(Sprite::FromPixels({1, 1, {0, std::uint8_t(column % 2 * 255), 0, 255}}));
        frame.Clip = ClipRect{{column * 5, 50}, {column * 5 + 5, 100}};
        list.insert(list.end(), {large, frame});
    }
    Paint(list);
    // Columns are 5 wide, so x and x + 5 fall into an even and an odd one: blue and red below,
    // black and green above.
    for (int x = 2; x < kSide; x += 10) EXPECT_EQ(Read({{x, 9}, {x + 5, 9}, {x, 90}, {x + 5, 90}}), "br.g") << x;
}
