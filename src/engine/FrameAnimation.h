#pragma once

#include "engine/Handler.h"
#include "engine/Image.h"

namespace engine {

/// An image that steps through textures while it is on the stage. It starts out playing, in a loop.
/// Without frames it draws nothing and ends each pass on the next frame, so a sequence that waits for
/// it goes on.
class FrameAnimation : public Chained<FrameAnimation, Image> {
public:
    FrameAnimation(std::vector<Texture> frames, double framesPerSecond);

    bool loop = true;

    /// Ends after one pass, on its last frame.
    FrameAnimation& once();
    /// 0 skips the frame. An index beyond the frames is ignored.
    FrameAnimation& frameDuration(int index, double seconds);
    /// Runs at the end of every pass. It replaces the handler before it, also from inside that handler.
    FrameAnimation& onEnd(Callback handler);

    /// From the first frame.
    void play();
    /// From the last frame to the first.
    void playBackward();
    /// Stays on the present frame.
    void pause();
    /// Goes back to the first frame and stays there.
    void stop();

    int frame() const;
    int frameCount() const;

protected:
    void advance(double seconds) override;

private:
    void rewind();
    /// Shows the first frame from `index` on, in the direction of play, that is not skipped.
    bool seek(int index);
    /// True when the next pass follows on.
    bool endPass();

    std::vector<Texture> frames_;
    std::vector<double> durations_;
    Handler onEnd_;
    int frame_ = 0;
    int direction_ = 1;
    /// Seconds into the present frame.
    double elapsed_ = 0;
    bool playing_ = true;
    /// Tells, after the handler, that it has called `play` or its like.
    bool steered_ = false;
};

} // namespace engine
