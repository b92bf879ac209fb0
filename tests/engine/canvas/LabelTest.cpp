#include "CanvasFixture.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/text/RichText.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using LabelTest = CanvasFixture;

/// Each character, followed by a mark for each style that it has.
std::string Marked(std::string_view text) {
    std::string marked;
    for (const auto& c : ReadRichText(text, 40)) {
        marked += c.sprite       ? fmt::format("[{}]", *c.sprite)
                  : c.code < 128 ? std::string(1, char(c.code))
                                 : fmt::format("U{:X}", int(c.code));
        if (c.color) marked += fmt::format("#{:02X}", Color32::From(*c.color).r);
        if (c.scale != 1) marked += fmt::format("x{}", c.scale);
        if (c.isBold) marked += "!";
    }
    return marked;
}

TEST(RichTextTest, ReadsTagsAndShowsWhatItDoesNotUnderstand) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<color=yellow><b>b</b></color>c", "ab#FF!c"},
        {"<color=#100000>a<color=#20000080>b</color>c", "a#10b#20c#10"},
        {"<size=20>a</size><size=200%>b</size></size>c", "ax0.5bx2c"},
        {"<sprite=2>5", "[2]5"},
        {"vector<int> 1 < 2 <size=nan><color=#12><sprite=", "vector<int> 1 < 2 <size=nan><color=#12><sprite="},
        {"é€\xFF\xE2\x82", "UE9U20AC??"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Marked(text), expected);
}

TEST_F(LabelTest, BoundsFollowTheAlignmentAndTheMargins) {
    auto& label = screen.AddRect("Label", {}, {400, 200}).Add<Label>("", 40);
    EXPECT_THAT(label.TextBounds().Size(), IsNear(0, 0));

    label.SetText("Wide line\nx");
    label.SetMargins({.top = 10, .right = 20});
    label.SetAlignment(anchor::TopRight);
    const Rectangle bounds = label.TextBounds();
    EXPECT_THAT(bounds.max, IsNear(180, 90));
    EXPECT_THAT(label.PreferredSize() - bounds.Size(), IsNear(20, 10));

    const auto quads = Collect().screen.quads;
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_NEAR(quads.back().corners[2].x, Middle.x + 180, 5) << "the short line keeps to the right too";
}

TEST_F(LabelTest, ShrinksToFitButNoFurtherThanItMustOrMay) {
    auto& rect = screen.AddRect("Label", {}, {150, 100});
    auto& label = rect.Add<Label>("OK", 60);
    label.SetShrinkToFit(12);
    EXPECT_EQ(label.FittedFontSize(), 60);

    label.SetText("LEVEL COMPLETED");
    EXPECT_NEAR(label.TextBounds().Width(), 150, 0.2f);
    const float onOneLine = label.FittedFontSize();

    label.SetWrapping(true);
    EXPECT_GT(label.FittedFontSize(), onOneLine);
    EXPECT_LE(label.TextBounds().Width(), 150.1f);
    EXPECT_NEAR(label.TextBounds().Height(), 2.16f * label.FittedFontSize(), 0.1f) << "no word is split";

    rect.SetSize({0, 0});
    EXPECT_EQ(label.FittedFontSize(), 12);
}

TEST_F(LabelTest, DrawsAllOutlinesUnderAllLettersAndLeavesSpritesUntinted) {
    const auto coin = Sprite::FromTexture(Texture({8, 8}));
    Label::SetSpriteSheet({coin});
    auto& label = screen.AddRect("Label").Add<Label>("<sprite=0><sprite=7>12");
    label.SetColor(colors::Red);
    label.SetOutline(colors::Black, 0.1f);

    const auto quads = Collect().screen.quads;
    std::vector<Color> drawn;
    for (const auto& quad : quads) drawn.push_back(quad.color);
    ASSERT_THAT(drawn, testing::ElementsAre(colors::Black, colors::Black, colors::White, colors::Red, colors::Red));
    EXPECT_EQ(quads[2].sprite, coin.get());
}

TEST_F(LabelTest, AGlyphsFieldIsUprightAndEndsOutsideItsShape) {
    screen.AddRect("Label").Add<Label>("L");
    const Sprite& glyph = *Collect().screen.quads.at(0).sprite;
    const auto& field = std::get<Sprite::DistanceField>(glyph.GetSource());
    const auto texels = field.render();
    const Vector2Int size = glyph.Size();
    const int inset = int(field.spread) + 4;

    EXPECT_GT(texels.at(inset * size.x + size.x - inset), 128) << "the foot of the L";
    EXPECT_LT(texels.at((size.y - inset) * size.x + size.x - inset), 128);
    EXPECT_LT(texels.at(std::size_t(size.y / 2) * size.x), 16);
}

}  // namespace
}  // namespace engine
