#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sounds {

constexpr int sampleRate = 44100;
constexpr double tau = 2 * std::numbers::pi;

using Mono = std::vector<float>;

/// Two channels of the same length.
struct Stereo {
    Mono left, right;
};

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

/// Falls from 1 to a thousandth in `seconds`.
inline double decay(double time, double seconds) {
    return std::exp(-6.9 * time / seconds);
}

/// Rises from 0 to 1 in `seconds` and stays there.
inline double rise(double time, double seconds) {
    return std::clamp(time / seconds, 0.0, 1.0);
}

/// Swells from 0 to 1 and back in `seconds`.
inline double swell(double time, double seconds) {
    const double arc = std::sin(std::numbers::pi * rise(time, seconds));
    return arc * arc;
}

/// Moves between two frequencies at an even musical pace as `share` goes from 0 to 1.
inline double glide(double fromHz, double toHz, double share) {
    return fromHz * std::pow(toHz / fromHz, share);
}

/// Samples `wave(time)` in order. Both ends are rounded off, so that no sound starts or stops with a click.
template <class Wave>
Mono render(double seconds, Wave wave) {
    Mono out(samplesIn(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        out[i] = static_cast<float>(wave(time) * rise(time, 0.001) * rise(seconds - time, 0.01));
    }
    return out;
}

/// White noise and chance, the same for a seed on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed = 1) : state_(seed * 0x9e3779b97f4a7c15) {}

    /// From -1 to 1.
    double operator()() {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return static_cast<double>(state_ >> 40) / (1 << 23) - 1;
    }

    double between(double low, double high) { return std::lerp(low, high, ((*this)() + 1) / 2); }

private:
    std::uint64_t state_;
};

/// Each call gives one sample and moves on, so the frequency may change freely.
class Oscillator {
public:
    double sine(double hz) { return std::sin(tau * advance(hz / sampleRate)); }

    /// The jump is smoothed over two samples, which keeps the overtones from folding back as off-key tones.
    double saw(double hz) {
        const double step = hz / sampleRate;
        const double phase = advance(step);
        const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

private:
    double advance(double step) {
        phase_ += step;
        phase_ -= std::floor(phase_);
        return phase_;
    }

    double phase_ = 0;
};

/// A two-pole state-variable filter, stable while its frequency is swept. A call takes and gives one sample.
class Filter {
public:
    double lowPass(double in, double hz, double q = 0.707) { return step(in, hz, q).low; }
    double bandPass(double in, double hz, double q) { return step(in, hz, q).band; }
    double highPass(double in, double hz) { return step(in, hz, 0.707).high; }

private:
    struct Bands {
        double low, band, high;
    };

    Bands step(double in, double hz, double q) {
        if (hz != hz_) {
            hz_ = hz;
            slope_ = std::tan(std::numbers::pi * std::min(hz / sampleRate, 0.45));
        }
        const double band = (band_ + slope_ * (in - low_)) / (1 + slope_ * (slope_ + 1 / q));
        const double low = low_ + slope_ * band;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return {low, band / q, in - band / q - low};
    }

    double hz_ = 0, slope_ = 0, low_ = 0, band_ = 0;
};

} // namespace sounds
