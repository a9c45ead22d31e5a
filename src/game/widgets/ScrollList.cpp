/*
 * Builds the cells of a grid as they come near the window and disposes of them as they leave. A
 * new count and each scroll both end in showRowsInSight, which works out a range of indexes, drops
 * the cells outside it and builds those that are lacking. `cells_` maps an index to its four
 * groups, one in each shared layer, which must come and go together.
 */
#include "game/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// Built ahead, so that a picture is there by the time its row shows.
constexpr int spareRows = 1;

} // namespace

ScrollList::ScrollList(const Layout& layout, DrawCell drawCell)
    : Viewport(layout.window.width, layout.window.height), layout_(layout), drawCell_(std::move(drawCell)) {
    at(layout.window.x, layout.window.y);
    scroller_ =
        add(make<Scroller>(Axis::Vertical, layout.window.width, layout.window.height)).onScroll([this] {
            showRowsInSight();
        });
    // The order of adding is the order of drawing, so the first layer lies lowest.
    for (Ref<Group>& layer : layers_)
        layer = scroller_->content().add(make<Group>());
}

void ScrollList::setCount(int count, double tail) {
    count_ = count;
    // The corner of the row after the last is where the rows end.
    scroller_->setContentLength(cellCorner(0, rowCount()).y + tail);
    // An empty range drops every cell, so that those still in sight are drawn anew too.
    keepOnly(0, 0);
    showRowsInSight();
}

int ScrollList::rowCount() const {
    // Rounds up: 41 entries in 2 columns need 21 rows, and none need 0. There must be at least one
    // column.
    return (count_ + layout_.columns - 1) / layout_.columns;
}

Point ScrollList::cellCorner(int column, int row) const {
    const Point first = layout_.origin - Point{layout_.window.x, layout_.window.y};
    return first + Point{column * layout_.pitch.x, row * layout_.pitch.y};
}

void ScrollList::showRowsInSight() {
    int first = 0, end = count_;
    if (!layout_.keepsEveryCell) {
        const auto rowAt = [this](double depth) {
            // Floor matters above the first row, where a plain cast would turn -0.5 into row 0
            // instead of -1.
            return static_cast<int>(
                std::floor((scroller_->offset() + depth - cellCorner(0, 0).y) / layout_.pitch.y));
        };
        first = std::max(0, rowAt(0) - spareRows) * layout_.columns;
        // `end` is exclusive. With 2 columns and rows 5 to 9 in sight, the range runs from 8 up to
        // 22, which is rows 4 to 10.
        end = std::min(count_, (rowAt(layout_.window.height) + 1 + spareRows) * layout_.columns);
    }
    keepOnly(first, end);
    for (int index = first; index < end; ++index)
        if (!cells_.contains(index))
            build(index);
}

void ScrollList::build(int index) {
    // Cells run across and then down: index 5 in 2 columns is column 1, row 2.
    const Point corner = cellCorner(index % layout_.columns, index / layout_.columns);
    Layers& groups = cells_[index];
    for (std::size_t layer = 0; layer < groups.size(); ++layer)
        groups[layer] = layers_[layer]->add(make<Group>()).at(corner);
    drawCell_({index, *groups[0], *groups[1], *groups[2], *groups[3]});
}

void ScrollList::keepOnly(int first, int end) {
    std::erase_if(cells_, [first, end](const auto& cell) {
        const bool leaves = cell.first < first || cell.first >= end;
        if (leaves)
            for (const Ref<Group>& group : cell.second)
                group->dispose();
        return leaves;
    });
}

} // namespace game
