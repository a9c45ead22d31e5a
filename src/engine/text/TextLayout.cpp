/*
 * Turns a text into letter positions inside a box. measure() runs once and gives cells in ems
 * along one endless line; wrap() cuts them into lines for a width, and place() scales and aligns
 * these. Since cells don't depend on the size, layOutText() can try smaller sizes by wrapping
 * again, without asking the font. layOutLine() skips the wrapping.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Face.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shrinking stops at the first size that is no larger than this, whether or not the text fits.
constexpr double smallestSize = 6;

/// A character, and where it would begin and end, in ems, if the text were one endless line.
struct Cell {
    char32_t character;
    double left, right;
};

using Cells = std::vector<Cell>;

// `end` is exclusive, and equals `begin` for an empty line.
struct Line {
    std::size_t begin, end;
};

Cells measure(std::string_view text, const TextStyle& style) {
    Cells cells;
    double pen = 0;
    for (char32_t character : decodeUtf8(text)) {
        if (character == '\t')
            character = ' ';
        if (character == '\n') {
            // A line break takes a cell without width, for wrap() to find. Other control
            // characters, apart from the tab, get none.
            cells.push_back({character, pen, pen});
        } else if (!isControl(character)) {
            // Some faces kern against the blank so hard that words run together.
            if (!cells.empty() && cells.back().character > ' ' && character > ' ')
                pen += style.font->kerning(cells.back().character, character);
            const double left = pen;
            // The edges move out on both sides, so a bold advance of 0.6 becomes 0.63. place()
            // puts the letter in the middle of that.
            pen += style.font->advance(character) + 2 * boldSpread(style);
            cells.push_back({character, left, pen});
        }
    }
    return cells;
}

// Kerning lies before a cell's left edge, so it drops out for the first cell of a line.
double widthOf(const Cells& cells, Line line) {
    return line.begin == line.end ? 0 : cells[line.end - 1].right - cells[line.begin].left;
}

struct Wrapping {
    std::vector<Line> lines;
    bool brokeWord = false;
};

// Fills each line until a cell goes beyond the width, then returns to the start of that word. With
// cells 1 em wide and 5 ems of room, "ab cd ef" breaks at the e and gives "ab cd" and "ef". A word
// that alone is too long is cut where it overflows.
Wrapping wrap(const Cells& cells, double ems) {
    Wrapping wrapping;
    const auto is = [&cells](std::size_t at, char32_t character) { return cells[at].character == character; };
    for (std::size_t begin = 0; begin < cells.size();) {
        std::size_t end = begin, lastWord = begin;
        for (; end < cells.size() && !is(end, '\n'); ++end) {
            // The first cell is taken however narrow the box, so every round moves on. Blanks
            // never cause a break and may hang over the edge.
            if (end == begin || is(end, ' '))
                continue;
            if (is(end - 1, ' '))
                lastWord = end;
            if (widthOf(cells, {begin, end + 1}) > ems)
                break;
        }
        const bool overflows = end < cells.size() && !is(end, '\n');
        if (overflows && lastWord > begin)
            end = lastWord;
        else if (overflows)
            wrapping.brokeWord = true;
        // The line break itself is skipped. One at the very end therefore adds no empty line,
        // while two in a row leave one between them.
        const std::size_t next = overflows ? end : end + 1;
        while (end > begin && is(end - 1, ' '))
            --end;
        wrapping.lines.push_back({begin, end});
        begin = next;
    }
    return wrapping;
}

// A broken word counts as not fitting, so that the text shrinks first. The small margins absorb
// rounding errors.
bool fits(const Cells& cells, const Wrapping& wrapping, double size, const Rect& box) {
    const auto tooWide = [&](Line line) { return widthOf(cells, line) * size > box.width + 1e-6; };
    return !wrapping.brokeWord && !(wrapping.lines.size() * lineHeight * size > box.height + 1e-6) &&
           std::ranges::none_of(wrapping.lines, tooWide);
}

/// Whole sizes, further apart as they grow, so that a count-up passes through few of them.
double nextSmaller(double size) {
    // 100 goes to 97 and 20 to 19. The result is smaller for every positive size, so the search
    // ends.
    return std::floor(size * 0.97);
}

/// The share of the spare room that comes before the text.
template <class Alignment>
double lead(Alignment alignment) {
    // Relies on the enumerators' values: 0 puts no room before the text, 1 half of it and 2 all of
    // it.
    return static_cast<int>(alignment) / 2.0;
}

TextLayout place(const Cells& cells, const std::vector<Line>& lines, double size, const TextStyle& style,
                 const Rect& box) {
    TextLayout layout{.size = size};
    const double step = lineHeight * size, height = step * lines.size();
    const double top = box.y + (box.height - height) * lead(style.verticalAlign);
    // Centres the capitals: at size 20 a line is 24 high, and capitals of 0.7 em are 14, so the
    // baseline is 19 below the top, with 5 free above and below.
    double baseline = top + (step + style.font->capHeight() * size) / 2, widest = 0;
    for (const Line line : lines) {
        const double width = widthOf(cells, line) * size,
                     left = box.x + (box.width - width) * lead(style.align);
        for (std::size_t at = line.begin; at < line.end; ++at) {
            const double ems = cells[at].left - cells[line.begin].left + boldSpread(style);
            if (cells[at].character != ' ')
                layout.letters.push_back({cells[at].character, {left + ems * size, baseline}});
        }
        widest = std::max(widest, width);
        baseline += step;
    }
    layout.bounds = {box.x + (box.width - widest) * lead(style.align), top, widest, height};
    return layout;
}

// NaN fails the comparison. An infinite size would never shrink.
bool drawable(const TextStyle& style) {
    return style.font && style.size > 0 && std::isfinite(style.size);
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    if (!drawable(style))
        return {};
    const Cells cells = measure(text, style);
    for (double size = style.size;; size = nextSmaller(size)) {
        const Wrapping wrapping = wrap(cells, box.width / size);
        if (!style.shrinkToFit || size <= smallestSize || fits(cells, wrapping, size, box))
            return place(cells, wrapping.lines, size, style, box);
    }
}

TextLayout layOutLine(std::string_view text, const TextStyle& style, const Rect& box) {
    if (!drawable(style))
        return {};
    const Cells cells = measure(text, style);
    const Line line{0, cells.size()};
    TextStyle slid = style;
    // The spare room is negative here, and Right puts all of it before the text: 130 units in a
    // box of 100 begin 30 to its left.
    if (widthOf(cells, line) * style.size > box.width)
        slid.align = Align::Right;
    return place(cells, {line}, style.size, slid, box);
}

} // namespace engine
