/*
 * Checks the kit that draws and packs atlas pieces: placement in the sheet, folding of panels,
 * alpha, fitted lettering and error messages. Most tests draw through a Canvas callback and then
 * read pixels or measured widths back, so they judge the result and not the drawing calls.
 */
#include "kit/Kit.h"

#include "kit/Folding.h"
#include "kit/Packer.h"

#include <gmock/gmock.h>

#include <regex>

namespace baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

void blank(Canvas&) {}

TEST(Packer, EachPieceLiesWhereTheXmlSaysWithItsEdgeRepeated) {
    Atlas atlas;
    // The widths grow from 3 to 120 while the heights fall from 127 to 10, so narrow and wide
    // pieces must share the sheet. Each is filled with its own number, which lands in the blue
    // channel and identifies it.
    for (unsigned i = 1; i <= 40; ++i)
        atlas.add(std::to_string(i), 3 * i, 130 - 3 * i, [&](Canvas& c) { c.fill(c.box(), i); });
    const PackedAtlas packed = pack(atlas, "Pieces.png");

    const std::regex entry(R"re(name="(\d+)" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)")re");
    int found = 0;
    for (std::sregex_iterator match(packed.xml.begin(), packed.xml.end(), entry), end; match != end;
         ++match, ++found) {
        auto field = [&](int index) { return std::stoi((*match)[index]); };
        const int id = field(1), x = field(2), y = field(3), width = field(4), height = field(5);
        EXPECT_EQ(width, 3 * id);
        // Both probes lie two pixels outside the piece: one of width 3 at x = 10 is read at 8 and
        // at 14.
        EXPECT_EQ(packed.image.at(x - 2, y - 2).b, id);
        EXPECT_EQ(packed.image.at(x + width + 1, y + height + 1).b, id);
    }
    // Were the pattern to match nothing, the loop would check nothing and still pass.
    EXPECT_EQ(found, 40);
}

TEST(Folding, APanelShrinksAndUnfoldsToTheSamePixels) {
    const Image whole(render(300, 200, [](Canvas& c) {
        plate(c, Rect{40, 30, 200, 120}, {.fill = purple, .radius = 12});
    }));
    const auto [image, across, down] = folded(whole);
    EXPECT_LT(image.width, 150);
    const auto keptLine = [](const Fold& fold, int line, int kept) {
        line -= fold.margin;
        return std::clamp(line <= fold.line ? line : std::max(fold.line, line - fold.run + 1), 0, kept - 1);
    };
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const Image::Pixel shown =
                image.at(keptLine(across, x, image.width), keptLine(down, y, image.height));
            // Two fully transparent pixels count as equal, whatever colour they carry.
            ASSERT_TRUE(shown == whole.at(x, y) || shown.a + whole.at(x, y).a == 0) << x << ", " << y;
        }
}

TEST(Image, AlphaIsStraightAndColourBleedsPastTheInk) {
    // With premultiplied colour the half transparent pixel would read about 128 red. Its empty
    // neighbour must be red too, or smoothing would mix a dark fringe into the edge.
    const Image image(render(3, 1, [](Canvas& c) { c.fill(Rect{0, 0, 1, 1}, Color(0xFF0000, 0.5)); }));
    EXPECT_EQ(image.at(0, 0).r, 255);
    EXPECT_NEAR(image.at(0, 0).a, 128, 1);
    EXPECT_EQ(image.at(1, 0).r, 255);
    EXPECT_EQ(image.at(1, 0).a, 0);
}

TEST(Lettering, ALongLineKeepsEveryLetterAndShrinksToFit) {
    Canvas canvas(400, 60);
    const std::string half(30, 'H');
    // Sixty letters must measure twice as wide as thirty, which fails if a long line loses some.
    EXPECT_NEAR(text(canvas, half + half, canvas.centre()).w / text(canvas, half, canvas.centre()).w, 2,
                0.05);
    EXPECT_NEAR(text(canvas, half, canvas.centre(), {.outline = clear, .width = 300}).w, 300, 0.5);
}

TEST(Atlas, MistakesFailWithTheNameOfThePiece) {
    const std::pair<std::string, Drawing> mistakes[] = {
        {"taken", blank},
        {"no such emoji", [](Canvas& c) { emoji(c, "Ж", c.centre(), 8); }},
        {"two emoji", [](Canvas& c) { emoji(c, "🍒🍒", c.centre(), 8); }},
        {"no such letter", [](Canvas& c) { text(c, "漢", c.centre()); }},
    };
    Atlas atlas;
    // Makes the first mistake one: adding the same name again must fail.
    atlas.add("taken", 8, 8, blank);
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { atlas.add(mistake.first, 8, 8, mistake.second); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.first)));
}

TEST(Packer, RefusesAnOverfullAtlas) {
    Atlas atlas;
    for (const char* name : {"one", "two"})
        atlas.add(name, 2100, 2100, [](Canvas& c) {
            // A triangle has no two equal rows or columns that could be folded away.
            c.fill(polygon({{0, 0}, {2100, 2100}, {0, 2100}}), 0xFF0000);
        });
    EXPECT_THAT([&] { pack(atlas, "Full.png"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Full.png")));
}

} // namespace
} // namespace baker
