#pragma once

#include "kit/Image.h"

namespace baker {

/// What was left out of a picture in one direction.
struct Fold {
    /// Of the whole picture.
    int length;
    /// The blank lines before the first that is kept.
    int margin = 0;
    /// The kept line that stands for a run of equal ones, and for how many.
    int line = 0, run = 1;
};

struct FoldedImage {
    Image image;
    Fold across, down;
};

/// Leaves out the blank margins, and the longest run of equal columns and of equal rows, so that a panel
/// costs little more than its corners. Unfolded, it looks exactly the same. A small picture stays whole.
FoldedImage folded(const Image& whole);

} // namespace baker
