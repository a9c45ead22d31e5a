/*
 * Lays out text with the game's real fonts and checks lines, sizes and positions, then the editing
 * of input fields and the decoding of UTF-8. Expected heights rest on a line being 1.2 times the
 * font size, so 24 for the size of 20 used in most cases. Layouts are compared as strings through
 * linesOf, which turns letters back into readable lines.
 */
#include "engine/RuntimeFixture.h"
#include "engine/TextInput.h"
#include "engine/text/Face.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

class Text : public RuntimeFixture {
protected:
    /// Without their blanks, and parted by '|'.
    static std::string linesOf(const TextLayout& layout) {
        std::u32string lines;
        for (std::size_t i = 0; i < layout.letters.size(); ++i) {
            // A new line shows as a change in the pen's height. An empty line has no letters and
            // so adds no bar of its own; only the height of the bounds tells of it.
            if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y)
                lines += '|';
            lines += layout.letters[i].character;
        }
        return encodeUtf8(lines);
    }

    TextStyle style{.font = runtime.fonts.get("bariol_bold"), .size = 20};
};

TEST_F(Text, WrapsAtBlanksAndLineFeeds) {
    style.shrinkToFit = false;
    // Wide enough for two words and the blank between them, with one unit to spare for rounding.
    const double width = layOutLine("mmm mmm", style, {}).bounds.width + 1;
    // Eight letters without a blank are broken inside the word, since shrinking is off. Blanks at
    // the end open no new line, nor does the last line feed, but the empty line between a and b
    // counts.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"mmm mmm mmm", "mmmmmm|mmm", 2},
        {"mmm mmm    ", "mmmmmm", 1},
        {"mmmmmmmm", "mmmmmm|mm", 2},
        {"a\r\n\nb\n", "a|b", 3},
        {"", "", 0},
    };
    for (const auto& [text, lines, count] : cases) {
        const TextLayout layout = layOutText(text, style, {0, 0, width, 200});
        EXPECT_EQ(linesOf(layout), lines);
        EXPECT_DOUBLE_EQ(layout.bounds.height, count * 24) << text;
    }
}

TEST_F(Text, ShrinksOnlyAsFarAsItMustAndBreaksNoWord) {
    for (const char* face : {"bariol_regular", "bariol_bold", "impact"}) {
        // One line needs 48 at size 40 and 54 at size 45, so both just fit and must not shrink.
        EXPECT_EQ(layOutText("Spin", {runtime.fonts.get(face), 40}, {0, 0, 200, 49}).size, 40);
        EXPECT_EQ(layOutText("Spin", {runtime.fonts.get(face), 45}, {0, 0, 200, 55}).size, 45);
    }
    const TextLayout number = layOutText("1,234,567,890", style, {0, 0, 80, 200});
    EXPECT_EQ(linesOf(number), "1,234,567,890");
    // The lower limit checks that the number is not made smaller than needed: it must fill over
    // nine tenths of the width.
    EXPECT_THAT(number.bounds.width, testing::AllOf(testing::Gt(72), testing::Le(80)));
    EXPECT_GT(layOutText("no room at all", style, {0, 0, 0, NAN}).size, 0);
}

TEST_F(Text, AlignsInItsBoxAndKerns) {
    TextField field(200, 100, "AVA", style);
    const double width = field.textBounds().width;
    // Without kerning the width would be the plain sum of the advances, so being clearly below it
    // shows that the pairs are drawn together.
    EXPECT_LT(width, 20 * (2 * style.font->advance('A') + style.font->advance('V')) - 0.5);
    EXPECT_NEAR(field.textBounds().centre().x, 100, 1e-9);
    EXPECT_EQ(field.aligned(Align::Left, VerticalAlign::Top).textBounds(), (Rect{0, 0, width, 24}));
    EXPECT_EQ(field.aligned(Align::Right, VerticalAlign::Bottom).textBounds(),
              (Rect{200 - width, 76, width, 24}));
    EXPECT_GT(field.bold().textBounds().width, width);
}

TEST_F(Text, BorrowsMissingCharactersAndSurvivesAMissingFace) {
    EXPECT_EQ(style.font->rasterise(U'Ж', 30).coverage,
              runtime.fonts.get("fallback")->rasterise(U'Ж', 30).coverage);
    EXPECT_TRUE(TextField(100, 30, "text", {runtime.fonts.get("absent")}).textBounds().empty());
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("absent")));
}

TEST_F(Text, TheFiguresOfEveryFaceStandInLine) {
    for (const char* face : {"bariol_regular", "bariol_bold", "impact"}) {
        Font& font = *runtime.fonts.get(face);
        const Mask capital = font.rasterise('H', 60);
        for (char32_t digit = '0'; digit <= '9'; ++digit) {
            const Mask figure = font.rasterise(digit, 60);
            EXPECT_NEAR(figure.top, capital.top, 2) << face;
            // The top is measured from the baseline, so top plus height near 0 means that the
            // figure stands on it.
            EXPECT_NEAR(figure.top + figure.height, 0, 2) << face;
        }
    }
}

TEST_F(Text, AnInputThatItsOwnHandlerHoldsGoesWhenDisposed) {
    Ref<TextInput> input = make<TextInput>(100, 30, style);
    input->onChange([input] {});
    const std::weak_ptr<TextInput> watched = input;
    // The exchange leaves only a temporary reference outside the handler. It lasts through
    // dispose() and goes at the end of the statement, so the input survives only if its own
    // handler still holds it.
    std::exchange(input, nullptr)->dispose();
    EXPECT_TRUE(watched.expired());
}

TEST(Utf8, BrokenSequencesBecomeReplacementsAndSwallowNothing) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
    // These are a stray continuation byte, a byte that never occurs, a sequence cut short, an
    // overlong form, a surrogate and a value above U+10FFFF. Each gives a single replacement, and
    // the z after it is kept.
    for (const std::string broken :
         {"\x80", "\xFF", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(decodeUtf8(broken + "z" + broken), U"\uFFFDz\uFFFD");
}

TEST_F(Text, AnInputEditsWholeCharactersUpToItsLimit) {
    int changes = 0;
    TextInput& input = runtime.stage.inputs().add(make<TextInput>(200, 40, style));
    input.onChange([&] { ++changes; }).maxLength = 3;
    runtime.stage.type("unheard");
    runtime.stage.touch({Touch::Phase::Began, {10, 10}});
    // The line feed is dropped and the euro sign exceeds the limit of three characters, not bytes.
    runtime.stage.type("Z\noë€");
    runtime.stage.type("x");
    EXPECT_EQ(input.text(), "Zoë");
    runtime.stage.backspace();
    EXPECT_EQ(input.text(), "Zo");
    // Typing counts once however many letters arrive; text that finds no focus or no room counts
    // as no change.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace engine
