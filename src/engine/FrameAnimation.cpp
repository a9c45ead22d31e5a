/*
 * Steps an image through its textures by the time that has passed. `advance` uses up the frames'
 * durations one after another, `seek` finds the next frame to show, and `endPass` runs the handler
 * and decides whether to go round again. The play controls set `steered_`, by which `endPass`
 * learns that the handler has taken over.
 */
#include "engine/FrameAnimation.h"

#include <algorithm>

namespace engine {

namespace {

/// Lets a sum of sixtieths reach the duration that it equals.
constexpr double tolerance = 1e-9;

/// A millisecond at least unless it is 0, which bounds the work of one step.
double usable(double seconds) {
    return seconds > 0 ? std::max(seconds, 0.001) : 0;
}

} // namespace

FrameAnimation::FrameAnimation(std::vector<Texture> frames, double framesPerSecond)
    : Chained(frames.empty() ? Texture{} : frames.front()),
      frames_(std::move(frames)),
      durations_(frames_.size(), framesPerSecond > 0 ? usable(1 / framesPerSecond) : 0) {
    animate();
}

FrameAnimation& FrameAnimation::once() {
    loop = false;
    return *this;
}

FrameAnimation& FrameAnimation::frameDuration(int index, double seconds) {
    if (index >= 0 && index < frameCount()) {
        durations_[index] = usable(seconds);
        // A present frame set to 0 is left at once for the next one not skipped. If there is none,
        // it stays.
        if (index == frame_)
            seek(index);
    }
    return *this;
}

FrameAnimation& FrameAnimation::onEnd(Callback handler) {
    onEnd_.set(scope(), std::move(handler));
    return *this;
}

void FrameAnimation::play() {
    stop();
    playing_ = true;
}

void FrameAnimation::playBackward() {
    play();
    // Set after `play`, which resets the direction through `stop`; the second rewind then goes to
    // the last frame.
    direction_ = -1;
    rewind();
}

void FrameAnimation::pause() {
    playing_ = false;
    steered_ = true;
}

void FrameAnimation::stop() {
    pause();
    direction_ = 1;
    elapsed_ = 0;
    rewind();
}

int FrameAnimation::frame() const {
    return frame_;
}

int FrameAnimation::frameCount() const {
    return static_cast<int>(frames_.size());
}

void FrameAnimation::rewind() {
    seek(direction_ > 0 ? 0 : frameCount() - 1);
}

bool FrameAnimation::seek(int index) {
    // Changes nothing when all frames that way are skipped, so the last one shown stays.
    for (; index >= 0 && index < frameCount(); index += direction_) {
        if (durations_[index] > 0) {
            frame_ = index;
            setTexture(frames_[index]);
            return true;
        }
    }
    return false;
}

void FrameAnimation::advance(double seconds) {
    if (!playing_)
        return;
    elapsed_ += seconds;
    for (;;) {
        const double duration = frames_.empty() ? 0 : durations_[frame_];
        if (!(elapsed_ + tolerance >= duration))
            return;
        // Keeps the remainder, so that long steps lose no time: with frames of 0.1 seconds, a step
        // of 0.25 passes two and leaves 0.05.
        elapsed_ -= duration;
        if (seek(frame_ + direction_))
            continue;
        // A pass that takes no time ends once a frame.
        if (duration == 0)
            elapsed_ = 0;
        // Without a duration the loop would use up no time and never end.
        if (!endPass() || duration == 0)
            return;
    }
}

bool FrameAnimation::endPass() {
    // Both are set before the handler runs, so that a `play` or `stop` inside it has the last
    // word.
    playing_ = loop;
    steered_ = false;
    attempt([this] { onEnd_(); });
    // Returns before the rewind, so an animation that doesn't loop stays on its last frame.
    if (steered_ || !playing_)
        return false;
    rewind();
    // The handler may have taken the image off the stage, and then no further pass runs in this
    // step.
    return stage() != nullptr;
}

} // namespace engine
