#include "engine/Scroller.h"

#include "engine/Stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// How far a finger may slip and still tap.
constexpr double slop = 10;
/// Content slower than this looks still, so a touch on it is meant as a tap.
constexpr double flingSpeed = 60;
/// Measuring walks the whole content, which is too much for every frame of a list that lies still.
constexpr double restSeconds = 0.2;

} // namespace

Scroller::Scroller(Axis axis, double windowWidth, double windowHeight)
    : axis_(axis), window_{0, 0, windowWidth, windowHeight}, content_(make<Group>()) {
    addFixture(content_);
    on<Touch>([this](const Touch& touch) { follow(touch); });
    animate();
}

Group& Scroller::content() {
    return *content_;
}

void Scroller::setContentLength(double length) {
    contentLength_ = length;
    rest_ = 0;
}

double Scroller::offset() const {
    return motion_.offset;
}

double Scroller::limit() const {
    const Rect box = contentLength_ ? Rect{} : content_->localBounds();
    return std::max(0.0, contentLength_.value_or(along({box.right(), box.bottom()})) - windowLength());
}

void Scroller::scrollTo(double offset) {
    offset = offset > 0 ? std::min(offset, limit()) : 0;
    motion_.velocity = 0;
    anchor_ = finger_.position() + offset;
    moveTo(offset);
}

Scroller& Scroller::onScroll(Callback handler) {
    onScroll_.set(scope(), std::move(handler));
    return *this;
}

void Scroller::moveTo(double offset) {
    if (offset == motion_.offset)
        return;
    motion_.offset = offset;
    (axis_ == Axis::Horizontal ? content_->x : content_->y) = -offset;
    onScroll_();
}

void Scroller::follow(const Touch& touch) {
    const double finger = along(fromStage(touch.position));
    rest_ = 0;
    if (touch.phase == Touch::Phase::Cancelled || !draggable || !stage() || !std::isfinite(finger)) {
        grip_ = Grip::None;
    } else if (touch.phase == Touch::Phase::Began) {
        grab(finger);
    } else if (touch.phase == Touch::Phase::Moved) {
        drag(finger);
    } else if (std::exchange(grip_, Grip::None) == Grip::Dragged) {
        finger_.moveTo(finger);
        motion_.velocity = -finger_.velocity();
        // A stretched band is not flung further out.
        if ((offset() < 0 && motion_.velocity < 0) || (offset() > limit() && motion_.velocity > 0))
            motion_.velocity = 0;
    }
}

void Scroller::grab(double finger) {
    grip_ = Grip::Touched;
    touchedAt_ = finger;
    anchor_ = finger + unstretched(offset(), limit(), windowLength());
    finger_.restart(finger);
    if (std::abs(std::exchange(motion_.velocity, 0)) > flingSpeed)
        takeTouch();
}

void Scroller::drag(double finger) {
    finger_.moveTo(finger);
    // A scroller within this one that has the touch keeps it.
    if (grip_ == Grip::Touched && std::abs(finger - touchedAt_) >= slop && !stage()->touchCaptured()) {
        // The content sets off from here without a jump.
        anchor_ += std::copysign(slop, finger - touchedAt_);
        takeTouch();
    }
    if (grip_ == Grip::Dragged)
        moveTo(stretched(anchor_ - finger, limit(), windowLength()));
}

void Scroller::takeTouch() {
    grip_ = Grip::Dragged;
    stage()->captureTouch(*this);
}

void Scroller::advance(double seconds) {
    if (grip_ != Grip::None)
        return finger_.advance(seconds);
    rest_ -= seconds;
    if (motion_.velocity == 0 && (offset() == 0 || rest_ > 0))
        return;
    const Motion next = coasted(motion_, limit(), seconds);
    rest_ = next.offset == offset() ? restSeconds : 0;
    motion_.velocity = next.velocity;
    moveTo(next.offset);
}

} // namespace engine
