/*
 * Shows pictures and reads back which one is visible on each frame. Film strips are written as
 * strings with one letter a frame, so durations, direction and ends can be compared at a glance;
 * images and progress bars are checked by their sizes.
 */
#include "Tree.h"
#include "engine/FrameAnimation.h"
#include "engine/ProgressBar.h"

#include <cmath>

namespace engine {
namespace {

struct Pictures : Tree {
    FrameAnimation& film(double framesPerSecond) {
        return root.add(
            make<FrameAnimation>(std::vector{picture("a"), picture("b"), picture("c")}, framesPerSecond));
    }

    std::string watch(const FrameAnimation& animation, int count) {
        std::string seen;
        // The name is read before the frame advances, so the first letter is the picture shown
        // before any time has passed.
        for (int frame = 0; frame < count; ++frame, frames())
            seen += animation.name();
        return seen;
    }
};

TEST_F(Pictures, ASwappedTextureKeepsTheSizeUnlessThereWasNone) {
    Image image{Texture{}};
    image.setTexture(picture("small", 10, 10));
    image.setTexture(picture("large", 50, 50));
    image.setTexture({});
    EXPECT_EQ(image.name(), "large");
    EXPECT_EQ(image.width(), 10);
}

TEST_F(Pictures, FramesKeepTheirDurationsInBothDirections) {
    // At 30 pictures a second b lasts two frames and c three; a has no length and is skipped, and
    // index 9 does not exist and changes nothing.
    auto& animation =
        film(30).frameDuration(0, 0).frameDuration(2, 3 / 60.0).frameDuration(9, 1).onEnd(note("end"));
    EXPECT_EQ(watch(animation, 10), "bbcccbbccc");
    EXPECT_EQ(takeLog().size(), 2U);
    animation.once().playBackward();
    EXPECT_EQ(watch(animation, 8), "cccbbbbb");
    EXPECT_EQ(log, Log{"end"});
}

TEST_F(Pictures, AnEndHandlerReplacesItselfAndRestarts) {
    auto& animation = film(60).once();
    // The handler replaces itself while it runs. Its captured string is used after that, so the
    // running callback must outlive its replacement.
    animation.onEnd([&, entry = std::string(40, 'x')] {
        animation.onEnd(note("second")).playBackward();
        log.push_back(entry);
    });
    EXPECT_EQ(watch(animation, 7), "abccbaa");
    EXPECT_EQ(log, (Log{std::string(40, 'x'), "second"}));
}

TEST_F(Pictures, APassOfNoLengthEndsOnceAFrame) {
    root.add(make<FrameAnimation>(std::vector<Texture>{}, 30)).onEnd(note("empty"));
    film(0).onEnd(note("skipped"));
    frames(2);
    EXPECT_EQ(log, (Log{"empty", "skipped", "empty", "skipped"}));
}

TEST_F(Pictures, AProgressBarStaysWithinItsFill) {
    ProgressBar bar(picture("back", 208, 30), picture("fill", 200, 20), 4);
    bar.setRange(100, 300);
    // 150 lies a quarter of the way from 100 to 300 and so fills 50 of 200; values outside the
    // range are held to its ends, and NaN shows nothing.
    for (const auto& [value, width] : {std::pair{150.0, 50.0}, {0, 0}, {999, 200}, {std::nan(""), 0}}) {
        bar.setValue(value);
        EXPECT_EQ(bar.fillBounds(), (Rect{4, 5, width, 20}));
    }
}

} // namespace
} // namespace engine
