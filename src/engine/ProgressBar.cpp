/*
 * Draws a bar whose fill is cut once, in the constructor, into two end pieces and a middle, so
 * that only the middle stretches with the value. The setters just store numbers; each drawing
 * derives the share with fraction(), the rectangle with fillBounds(), and lays the three pieces
 * into that.
 */
#include "engine/ProgressBar.h"

#include "engine/Painter.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(Texture background, Texture fill, double inset)
    : background_(std::move(background)),
      full_{inset, (background_.height() - fill.height()) / 2, fill.width(), fill.height()} {
    // An end takes at most a third of the width, so a middle remains: a fill of 90 by 40 gets ends
    // of 20 and a middle of 50.
    const double end = std::min(fill.height() / 2, fill.width() / 3);
    leftEnd_ = fill.part({0, 0, end, fill.height()}, {});
    middle_ = fill.part({end, 0, fill.width() - 2 * end, fill.height()}, {});
    rightEnd_ = fill.part({fill.width() - end, 0, end, fill.height()}, {});
}

void ProgressBar::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

void ProgressBar::setValue(double value) {
    value_ = value;
}

double ProgressBar::fraction() const {
    // With an empty range this divides by zero: 0/0 is NaN, which fails the comparison below and
    // gives 0, while a value above the range gives infinity, cut to 1.
    const double share = (value_ - minimum_) / (maximum_ - minimum_);
    return share > 0 ? std::min(share, 1.0) : 0;
}

Rect ProgressBar::fillBounds() const {
    return {full_.x, full_.y, full_.width * fraction(), full_.height};
}

Rect ProgressBar::contentBounds() const {
    return Rect{0, 0, background_.width(), background_.height()}.united(full_);
}

void ProgressBar::draw(Painter& painter, const Placement& placement) const {
    if (background_)
        painter.quad(background_, {0, 0, background_.width(), background_.height()}, placement);
    const Rect fill = fillBounds();
    if (fill.empty())
        return;
    // A short fill squeezes its ends instead of letting them overlap: with ends of 20 and a fill
    // of 30, each gets 15 and the middle 0.
    const double end = std::min(leftEnd_.width(), fill.width / 2);
    painter.quad(leftEnd_, {fill.x, fill.y, end, fill.height}, placement);
    painter.quad(middle_, {fill.x + end, fill.y, fill.width - 2 * end, fill.height}, placement);
    painter.quad(rightEnd_, {fill.right() - end, fill.y, end, fill.height}, placement);
}

} // namespace engine
