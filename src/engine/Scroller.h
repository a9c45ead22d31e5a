#pragma once

#include "engine/Handler.h"
#include "engine/Kinetics.h"
#include "engine/Node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A container whose `content` follows a drag, coasts after it, stretches past either end and comes to
/// rest exactly within them. A touch anywhere in its window or on its content drags; after 10 units
/// along the axis, or when it stops a fling, it no longer presses the button that it began on. It
/// clips nothing: put it into a `Clipped` for that.
class Scroller : public Chained<Scroller> {
public:
    /// The content moves until its end meets the window's end, and not at all when it is shorter.
    Scroller(Axis axis, double windowWidth, double windowHeight);

    /// Off, a touch leaves the content where it is.
    bool draggable = true;

    Group& content();
    /// By default the far edge of the content's bounds; a list that builds only its visible rows says it.
    void setContentLength(double length);

    /// How far the content has moved from its start; negative or beyond the limit while it is stretched.
    double offset() const;
    double limit() const;
    /// At once, and within the limits.
    void scrollTo(double offset);
    /// After every change of the offset.
    Scroller& onScroll(Callback handler);

protected:
    Rect contentBounds() const override { return window_; }
    void advance(double seconds) override;

private:
    enum class Grip { None, Touched, Dragged };

    void follow(const Touch& touch);
    void grab(double finger);
    void drag(double finger);
    void takeTouch();
    void moveTo(double offset);
    double along(Point point) const { return axis_ == Axis::Horizontal ? point.x : point.y; }
    double windowLength() const { return along({window_.width, window_.height}); }

    Axis axis_;
    Rect window_;
    Ref<Group> content_;
    std::optional<double> contentLength_;
    Handler onScroll_;

    Motion motion_;
    Grip grip_ = Grip::None;
    Speedometer finger_;
    /// Where the finger would have to be for an offset of 0, and where it came down.
    double anchor_ = 0, touchedAt_ = 0;
    /// Seconds for which the content may lie still before its length is measured again.
    double rest_ = 0;
};

} // namespace engine
