/*
 * Layers rendered sounds into one stereo buffer. Scores and patterns become single calls to add,
 * which pans them and lengthens the buffer as needed. The finishing calls work on a copy, so one
 * mix can yield several results.
 */
#include "sounds/kit/Mix.h"

#include "sounds/kit/Score.h"

#include <map>

namespace sounds {

void Mix::add(const Mono& sound, Cue cue) {
    // A moment's lead keeps a sharp attack clear of the file's edge, where the encoder would smear it.
    const std::size_t start = samplesIn(cue.at + 0.005);
    // Pan turns into an angle from 0 to a quarter turn, so the squares of the two shares add up to
    // 1. The centre gives each side 0.707, and -1 the left alone.
    const double angle = (cue.pan + 1) * tau / 8;
    const auto addTo = [&](Mono& channel, double share) {
        const auto gain = static_cast<float>(cue.gain * share);
        channel.resize(std::max(channel.size(), start + sound.size()));
        std::transform(sound.begin(), sound.end(), channel.data() + start, channel.data() + start,
                       [gain](float added, float there) { return there + gain * added; });
    };
    addTo(sound_.left, std::cos(angle));
    addTo(sound_.right, std::sin(angle));
}

void Mix::play(Instrument instrument, std::string_view score, Cue cue) {
    const auto [notes, steps] = readScore(score);
    // Each pitch and length is rendered once and reused; only the force differs from note to note.
    std::map<std::pair<double, int>, Mono> rendered;
    for (int pass = 0; pass < cue.times; ++pass) {
        for (const Note& note : notes) {
            Mono& sound = rendered[{note.hz, note.steps}];
            if (sound.empty())
                sound = instrument(note.hz, note.steps * step_);
            add(sound,
                {cue.at + (pass * steps + note.step) * step_, cue.gain * touch_.between(0.85, 1), cue.pan});
        }
    }
}

void Mix::beat(const Mono& drum, std::string_view pattern, Cue cue) {
    int step = 0;
    for (int pass = 0; pass < cue.times; ++pass) {
        for (const char sign : pattern) {
            if (sign == 'x' || sign == 'o') {
                const double force = (sign == 'x' ? 1 : 0.45) * touch_.between(0.85, 1);
                add(drum, {cue.at + step * step_, cue.gain * force, cue.pan});
            }
            // The count runs on across passes, so each pass follows the one before. Any sign but a
            // space takes a step.
            step += sign != ' ';
        }
    }
}

Stereo Mix::once(double seconds, Hall hall) const {
    Stereo sound = sound_;
    reverberate(sound, hall);
    for (Mono* channel : {&sound.left, &sound.right}) {
        // Cut or padded to the rendered length first, so that the iterator below has a sample for
        // each call.
        channel->resize(samplesIn(seconds));
        *channel = render(seconds, [&, next = channel->begin()](double time) mutable {
            const double open = rise(seconds - time, seconds / 4);
            return *next++ * open * open;
        });
    }
    return sound;
}

Stereo Mix::loop(int steps, Hall hall) const {
    Stereo sound = sound_;
    reverberate(sound, hall);
    const std::size_t length = samplesIn(steps * step_);
    for (Mono* channel : {&sound.left, &sound.right}) {
        // The hall is already in the sound, so its tail wraps too. With a length of 1000, sample
        // 2300 is added to sample 300, so tails longer than the loop also fit.
        for (std::size_t i = length; i < channel->size(); ++i)
            (*channel)[i % length] += (*channel)[i];
        channel->resize(length);
    }
    return sound;
}

} // namespace sounds
