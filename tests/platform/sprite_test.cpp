/*
 * Checks how a Sprite reads its size and borders from an SVG's root element, when two sprites are
 * equal, and that a faulty one fails with an error naming its source.
 */
#include "platform/sprite.h"

#include "platform/content.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ReadsSizeAndBordersFromTheRootElementOnly) {
    // The 9 of stroke-width must not be taken for the width, nor the inner rect's attributes for
    // the root's.
    WriteContent("art/tile.svg", R"(<svg stroke-width="9" height="30" width="40" data-slice="1 2 3 4">
                                      <rect width="7" data-toned="true"/></svg>)");
    const Sprite tile = Sprite::Named("tile");
    const auto [left, top, right, bottom] = tile.Borders();
    EXPECT_EQ(tile.NativeSize(), Vec2(40, 30));
    EXPECT_EQ(Vec4(left, top, right, bottom), Vec4(1, 2, 3, 4));
    EXPECT_FALSE(tile.IsToned());
}

TEST_F(SpriteTest, SpritesAreEqualWhenTheyNameTheSamePicture) {
    const Bitmap dot{1, 1, {0, 0, 0, 255}};
    EXPECT_EQ(Sprite::Named("emoji:🪙"), Sprite::FromEmoji("🪙"));
    EXPECT_EQ(Sprite::FromContent(Node()), Sprite());
    EXPECT_NE(Sprite::Named("emoji:a"), Sprite::Named("camera:a"));
    // Each FromPixels call makes a picture of its own, even from equal pixels.
    EXPECT_NE(Sprite::FromPixels(dot), Sprite::FromPixels(dot));
}

TEST_F(SpriteTest, AFaultySpriteIsAContentErrorThatSaysWhere) {
    WriteContent("art/sizeless.svg", R"(<svg viewBox="0 0 4 4"/>)");
    // Borders of 3 on the left and right need 6 of a width of 4.
    WriteContent("art/oversliced.svg", R"(<svg width="4" height="4" data-slice="3 0 3 0"/>)");
    for (const std::string name : {"ui/nothing", "sizeless", "oversliced", "model:templates/nothing", "../../x"}) {
        const Node file = ParseYaml("Picture: " + name, "shop.yaml");
        EXPECT_THAT([&] { Sprite::FromContent(file.At("Picture")); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("shop.yaml"), HasSubstr(name))));
    }
}
