#pragma once

#include "engine/Scroller.h"
#include "game/widgets/Viewport.h"

#include <array>
#include <map>

namespace game {

/// A grid that scrolls up and down in a clipped window. Only the rows in sight and one on either side
/// exist, so its cost does not grow with its length. A cell is drawn anew whenever it comes back, and so
/// keeps no state of its own. A layout may keep every cell instead.
class ScrollList : public Viewport {
public:
    /// In the coordinates of the list's parent.
    struct Layout {
        Rect window;
        /// The corner of the first cell, and the step to the next column and row.
        Point origin, pitch;
        int columns = 1;
        /// Every cell is drawn at once and kept until the count changes, for cells that ask the network for
        /// what they show and should ask once.
        bool keepsEveryCell = false;
    };

    /// Where one cell's pieces go, bottom first, each group with its origin at the cell's corner. A layer
    /// is drawn for all cells before the next, so art and texts take a draw call each however many cells
    /// show. A load or a timer in the scope of a piece ends when the cell leaves.
    struct Cell {
        int index;
        Group &art, &pictures, &frames, &texts;
    };
    using DrawCell = std::function<void(const Cell&)>;

    ScrollList(const Layout& layout, DrawCell drawCell);

    /// Draws all cells anew and stays where it is, or glides back from beyond the new end. `tail` is the
    /// room below the last row.
    void setCount(int count, double tail = 0);
    int rowCount() const;

    /// What is added to its content scrolls along, in the coordinates of the layout less the window's corner.
    Scroller& scroller() { return *scroller_; }
    /// In the coordinates of the scroller's content, for any row, built or not.
    Point cellCorner(int column, int row) const;

private:
    using Layers = std::array<Ref<Group>, 4>;

    void showRowsInSight();
    void build(int index);
    void keepOnly(int first, int end);

    Layout layout_;
    DrawCell drawCell_;
    Ref<Scroller> scroller_;
    Layers layers_;
    std::map<int, Layers> cells_;
    int count_ = 0;
};

} // namespace game
