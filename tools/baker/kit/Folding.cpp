/*
 * Shrinks a picture by dropping columns and rows that can be restored from their neighbours.
 * Choose runs once over the columns and once over the rows, each time on the whole picture, and
 * returns the indices to keep with a Fold that tells what went. The folded picture is then copied
 * from the crossings of kept columns and rows.
 */
#include "kit/Folding.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace baker {
namespace {

/// Below these a fold costs more in triangles than it saves.
constexpr int smallestArea = 128 * 128, shortestRun = 16;

/// The columns of a picture, or its rows.
struct Lines {
    const Image& image;
    bool columns;

    int count() const { return columns ? image.width : image.height; }
    auto places() const { return std::views::iota(0, columns ? image.height : image.width); }
    Image::Pixel at(int line, int place) const {
        return columns ? image.at(line, place) : image.at(place, line);
    }

    bool blank(int line) const {
        // Looks at alpha alone, since transparent pixels may still carry a colour.
        return std::ranges::all_of(places(), [&](int place) { return at(line, place).a == 0; });
    }
    bool equal(int one, int other) const {
        return std::ranges::all_of(places(), [&](int place) { return at(one, place) == at(other, place); });
    }
};

struct Choice {
    Fold fold;
    std::vector<int> kept;
};

/// The filter reads one line to either side, so a margin keeps one of its lines and a run keeps three.
Choice choose(const Lines& lines) {
    int first = 0, last = lines.count() - 1;
    while (first < last && lines.blank(first) && lines.blank(first + 1))
        ++first;
    while (last > first && lines.blank(last) && lines.blank(last - 1))
        --last;
    Choice choice{{lines.count(), first}, std::vector<int>(last - first + 1)};
    std::iota(choice.kept.begin(), choice.kept.end(), first);

    int longest = 0, start = 0;
    for (int line = first + 1, run = 1; line <= last; ++line) {
        run = lines.equal(line - 1, line) ? run + 1 : 1;
        // Being strict, this keeps the earliest of several equally long runs.
        if (run > longest) {
            longest = run;
            start = line + 1 - run - first;
        }
    }
    if (longest >= shortestRun) {
        choice.fold.line = start + 1;
        choice.fold.run = longest - 2;
        // For start 8 and longest 20 this erases entries 10 to 26, leaving 8, 9 and 27. Entry 9 is
        // the fold's line and stands for 18 lines, with one equal line on either side.
        choice.kept.erase(choice.kept.begin() + start + 2, choice.kept.begin() + start + longest - 1);
    }
    return choice;
}

} // namespace

FoldedImage folded(const Image& whole) {
    if (whole.width * whole.height < smallestArea)
        return {whole, {whole.width}, {whole.height}};
    const auto [across, columns] = choose({whole, true});
    const auto [down, rows] = choose({whole, false});
    Image image(static_cast<int>(columns.size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = whole.at(columns[x], rows[y]);
    return {std::move(image), across, down};
}

} // namespace baker
