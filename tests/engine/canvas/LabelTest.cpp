/*
 * Checks how text is read, measured, fitted and drawn. Marked turns parsed rich text back into a
 * string that can be compared, while the label tests measure with TextBounds and FittedFontSize
 * and look at the collected quads. The font tests go down to single glyphs and the texels of their
 * distance fields, where values above 128 lie inside the shape.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/RichText.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using LabelTest = CanvasFixture;

/// Each character, followed by a mark for each style that it has.
std::string Marked(std::string_view text) {
    std::string marked;
    // The base size is 40, so a tag of size 20 is written as x0.5. Of a colour just the red byte
    // is written, which is why the cases differ in red.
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
    // A closing tag returns to the style around it, and a surplus one vanishes. Tags with unusable
    // values stay as text. The stray byte FF and the cut sequence E2 82 give one question mark
    // each.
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
    // The box reaches 200 right and 100 up from its centre, and the margins take off 20 and 10.
    // The preferred size includes the margins, so it exceeds the bounds by the same amounts.
    EXPECT_THAT(bounds.max, IsNear(180, 90));
    EXPECT_THAT(label.PreferredSize() - bounds.Size(), IsNear(20, 10));

    const auto quads = Collect().screen.quads;
    // Eight letters and the x; the space and the line break make no quads.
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
    // Two lines give each word more width, so the text has to shrink less than on one line.
    EXPECT_GT(label.FittedFontSize(), onOneLine);
    EXPECT_LE(label.TextBounds().Width(), 150.1f);
    EXPECT_NEAR(label.TextBounds().Height(), 2.16f * label.FittedFontSize(), 0.1f) << "no word is split";

    rect.SetSize({0, 0});
    // Without any room the fitting stops at the smallest size allowed.
    EXPECT_EQ(label.FittedFontSize(), 12);
}

TEST_F(LabelTest, WithAnEllipsisWhatIsDrawnStaysInTheBoxAndEndsInIt) {
    std::string huge;
    while (huge.size() < 300'000) huge += "Merge the drinks, pop 泡泡 and 😀 win ";
    // Even at the smallest size of 24 these texts do not fit, so each must end in an ellipsis. The
    // huge ones, of at least 300000 bytes, also show that text beyond the box makes no quads, as
    // fewer than 400 are allowed.
    const struct {
        std::string text;
        bool wraps;
        Vector2 box;
    } cases[] = {
        {"Bubble Bounce Mega Adventure: Pop, Match and Blast Your Way to the Top", false, {316, 92}},
        {"Bubble Bounce Mega Adventure: Pop, Match and Blast Your Way to the Top", true, {316, 60}},
        {"Supercalifragilisticexpialidocious"
         "Supercalifragilisticexpialidocious"
         "Supercalifragilisticexpialidocious",
         true,
         {316, 92}},
        {"one\ntwo\nthree\nfour\nfive\nsix", false, {316, 92}},
        {huge, true, {316, 133}},
        {huge, false, {510, 46}},
        {"泡泡弹跳大冒险：消除所有泡泡，快来玩吧！每一关都有新的惊喜和奖励等着你来拿", true, {316, 92}},
    };
    // Sprites are compared by address below, so labels must draw with the very sprite that the
    // font hands out.
    const Sprite* ellipsis = Font::Get().GlyphOf(U'\u2026').sprite.get();
    const auto addLabel = [&](const std::string& text, bool wraps, Vector2 box) -> Label& {
        auto& label = screen.AddRect("Label", {}, box).Add<Label>(text, 40);
        label.SetWrapping(wraps);
        label.SetShrinkToFit(24);
        label.SetOutline(colors::Black, 0.1f);
        label.SetEllipsis(true);
        return label;
    };
    for (const auto& [text, wraps, box] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        auto& label = addLabel(text, wraps, box);

        const auto quads = Collect().screen.quads;
        ASSERT_FALSE(quads.empty());
        EXPECT_EQ(label.FittedFontSize(), 24);
        EXPECT_EQ(quads.back().sprite, ellipsis);
        EXPECT_LT(quads.size(), 400u);
        // The farthest that any corner lies from the middle, across and up separately, whichever
        // side it is on.
        Vector2 reach{};
        for (const auto& quad : quads) {
            for (const auto corner : quad.corners) reach = glm::max(reach, glm::abs(Vector2(corner) - Middle));
        }
        // A glyph's quad reaches a little beyond its shape, for the soft edge.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(reach, box / 2.0f + 0.1f * 24)))
            << "drawn " << 2 * reach.x << " x " << 2 * reach.y << " in " << box.x << " x " << box.y;
        // The next case adds its label to the same screen, and its quads must not mix with these.
        label.Object().SetActive(false);
    }

    // A character too large for the box, here by a tag, makes the whole text smaller than the smallest size.
    const auto& tagged = addLabel("<size=2000%>Huge</size> and more", true, {316, 92});
    // At size 24 the tag would ask for 20 * 24 = 480 in a box 92 high.
    EXPECT_LT(tagged.FittedFontSize(), 24);
    EXPECT_LE(tagged.TextBounds().Height(), 92.1f);
    EXPECT_LE(tagged.TextBounds().Width(), 316.1f);
}

TEST(FontTest, CharactersThatTheGameFontLacksComeFromTheSystemsFonts) {
    auto& font = Font::Get();
    // The reference is kept while other glyphs are looked up, so GlyphOf must leave the glyphs it
    // has returned in place.
    const Glyph& question = font.GlyphOf('?');
    const char32_t fallbacks[] = {U'中', U'한', U'バ', U'Ж', U'Ω', U'א', U'😀', U'🎈', U'❤', U'👍'};
    for (const char32_t character : fallbacks) {
        const Glyph& glyph = font.GlyphOf(character);
        EXPECT_FALSE(glyph.isMissing) << std::uint32_t(character);
        EXPECT_NE(glyph.typeface, 0u) << std::uint32_t(character);
        EXPECT_TRUE(glyph.sprite && glyph.sprite != question.sprite) << std::uint32_t(character);
        EXPECT_GT(glyph.advance, 0.2f) << std::uint32_t(character);
    }
    // Typeface 0 is thus the game's own font, and the other numbers above stand for fallbacks.
    EXPECT_EQ(font.GlyphOf('A').typeface, 0u);

    // Nothing has a character of the private planes: a box stands in. A variation selector takes no room.
    const Glyph& missing = font.GlyphOf(U'\U0010FFFD');
    EXPECT_TRUE(missing.isMissing);
    ASSERT_TRUE(missing.sprite && missing.sprite != question.sprite);
    const auto& frame = std::get<Sprite::DistanceField>(missing.sprite->GetSource());
    const auto texels = frame.render();
    const Vector2Int size = missing.sprite->Size();
    // The field has a margin as wide as the spread around the shape. Two texels further in,
    // halfway up, lies the stroke of the box.
    const int side = int(frame.spread) + 2;
    EXPECT_GT(texels.at(std::size_t(size.y / 2 * size.x + side)), 128) << "the box's side";
    EXPECT_LT(texels.at(std::size_t(size.y / 2 * size.x + size.x / 2)), 128) << "its hollow";
    const Glyph& selector = font.GlyphOf(U'\uFE0F');
    EXPECT_FALSE(selector.sprite);
    EXPECT_EQ(selector.advance, 0);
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
    // The sheet holds one sprite, so sprite 7 draws nothing. What remains is the outlines of 1 and
    // 2, the coin in white and without an outline, then both letters in red.
    ASSERT_THAT(drawn, testing::ElementsAre(colors::Black, colors::Black, colors::White, colors::Red, colors::Red));
    EXPECT_EQ(quads[2].sprite, coin.get());
}

TEST_F(LabelTest, AGlyphsFieldIsUprightAndEndsOutsideItsShape) {
    screen.AddRect("Label").Add<Label>("L");
    const Sprite& glyph = *Collect().screen.quads.at(0).sprite;
    const auto& field = std::get<Sprite::DistanceField>(glyph.GetSource());
    const auto texels = field.render();
    const Vector2Int size = glyph.Size();
    // Far enough in to clear the margin and land on a stroke. Rows count from the bottom: the low
    // row near the right edge meets the foot of the L, while the same column near the top is
    // empty. At the left border the field must have faded almost to 0, or the glyph's edge would
    // be cut off.
    const int inset = int(field.spread) + 4;

    EXPECT_GT(texels.at(inset * size.x + size.x - inset), 128) << "the foot of the L";
    EXPECT_LT(texels.at((size.y - inset) * size.x + size.x - inset), 128);
    EXPECT_LT(texels.at(std::size_t(size.y / 2) * size.x), 16);
}

}  // namespace
}  // namespace engine
