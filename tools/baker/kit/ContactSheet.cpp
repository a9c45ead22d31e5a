/*
 * Lays out an atlas in rows from left to right and draws a page whenever the next piece would not
 * fit below. The pen marks where the next piece goes, and bottom lies under the lowest label so
 * far, which gives both the next row's start and the finished page's height.
 */
#include "kit/ContactSheet.h"

#include "kit/Lettering.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr double pageWidth = 1340, pageHeight = 1200, gap = 12, labelHeight = 20, labelSize = 14;

struct Entry {
    // Points into the atlas, which must stay unchanged until the page is drawn.
    const Canvas* picture;
    std::string label;
    Rect place;
};

Canvas drawPage(const std::vector<Entry>& entries, double height) {
    return render(pageWidth, height, [&](Canvas& page) {
        page.fill(page.box(), 0x262A38);
        for (const auto& [picture, label, place] : entries) {
            page.fill(place, 0x454C64);
            page.draw(*picture, place);
            caption(page, label, place.at(0, 1).moved(0, labelHeight / 2), labelSize, white, Align::left);
        }
    });
}

} // namespace

std::vector<Canvas> contactSheets(const Atlas& atlas) {
    std::vector<Canvas> pages;
    std::vector<Entry> entries;
    Point pen{gap, gap};
    double bottom = gap;
    for (const auto& [name, picture] : atlas.pieces()) {
        const std::string label =
            fmt::format("{} {}x{}", name.substr(name.rfind('/') + 1), picture.width(), picture.height());
        const double scale = std::min(1.0, (pageWidth - 2 * gap) / picture.width());
        const double width = picture.width() * scale, height = picture.height() * scale;
        // A label wider than its picture claims the space, so neighbouring labels do not overlap.
        const double room = std::ceil(
            std::max(width, textShape(label, {}, {.size = labelSize, .face = Face::plain}).bounds().w));
        if (pen.x + room > pageWidth)
            pen = {gap, bottom};
        // The check for entries prevents an empty page before a piece that is taller than a page;
        // such a page simply grows with it.
        if (pen.y + height > pageHeight && !entries.empty()) {
            pages.push_back(drawPage(entries, bottom));
            entries.clear();
            // Also resets bottom, or the new page would inherit the old one's height.
            pen = {gap, bottom = gap};
        }
        entries.push_back({&picture, label, {pen.x, pen.y, width, height}});
        pen.x += room + gap;
        bottom = std::max(bottom, std::ceil(pen.y + height) + labelHeight + gap);
    }
    if (!entries.empty())
        pages.push_back(drawPage(entries, bottom));
    return pages;
}

} // namespace baker
