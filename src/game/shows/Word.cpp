/*
 * Writes out the two letter shows as data: key points and scales for each letter, delays, stacking
 * and particles. The letters' places come from the layout tables, and keys joins them to the
 * scales given here.
 */
#include "game/shows/Word.h"

#include "game/layout/LetterShowVars.h"

#include <span>

namespace game {

namespace {

struct Scale {
    double x = 1, y = 1;
};

/// Key points beyond the scales are passed at natural size.
std::vector<Word::Key> keys(std::span<const Spot> points, std::span<const Scale> scales) {
    std::vector<Word::Key> keys;
    for (const Spot& point : points) {
        // The number of keys made so far is the index of the current point. With three scales and
        // four points, the fourth point gets 1 by 1.
        const Scale scale = keys.size() < scales.size() ? scales[keys.size()] : Scale{};
        keys.push_back({{point.x, point.y}, scale.x, scale.y});
    }
    return keys;
}

} // namespace

Word freeSpinWord(double patchScale) {
    struct Fall {
        char letter;
        double delay;
        Scale scales[3];
    };
    constexpr Fall falls[]{
        {'F', 0, {{0.3, 0.3}, {1.2, 1.2}, {1, 1}}}, //
        {'R', 0.1, {{0.6, 1}, {0.83, 1}, {1.57, 0.64}}},   {'E', 0.21, {{0.6, 1}, {0.82, 1}, {1.51, 0.66}}},
        {'E', 0.32, {{0.5, 1}, {0.78, 1}, {1.6, 0.67}}},   {'S', 0.44, {{0.59, 1}, {0.82, 1}, {1.47, 0.68}}},
        {'P', 0.56, {{0.56, 1}, {0.81, 1}, {1.47, 0.68}}}, {'I', 0.7, {{0.51, 1}, {0.79, 1}, {1.61, 0.65}}},
        {'N', 0.76, {{0.5, 1}, {0.78, 1}, {1.45, 0.68}}},
    };
    // Three legs join four key points, while each letter brings three scales, so it comes to rest
    // at natural size.
    Word word{.voice = "Free_Spin",
              .patchScale = patchScale,
              .legSeconds = {0.05, 0.04, 0.04},
              .stacking = {0, 1, 2, 3, 4, 5, 6, 7},
              .particles = "scatter",
              .spark = "XPParticle"};
    // The list's size is read before the push, so it is the index of the letter being added.
    for (const Fall& fall : falls)
        word.letters.push_back({std::string("FreeSpin_") + fall.letter, fall.delay,
                                keys(FreeSpinAnimVars::letters[word.letters.size()], fall.scales)});
    return word;
}

Word bonusGameWord() {
    constexpr std::string_view letters = "BONUSGAME";
    constexpr Scale swell[]{{0.3, 0.3}, {1.2, 1.2}};
    // The stacking puts the S, index 4, on top, with G, A, M and E each one layer further down.
    // Delays grow by 0.08, so the last letter starts at 0.64.
    Word word{.voice = "Bonus_Game",
              .patchScale = BigWinVars::baseScaleX,
              .legSeconds = {0.1, 0.1},
              .stacking = {0, 1, 2, 3, 8, 7, 6, 5, 4},
              .particles = "fireParticle",
              .emitterInset = 1 / 2.2};
    for (std::size_t index = 0; index < letters.size(); ++index)
        word.letters.push_back({std::string("BonusGame_") + letters[index], 0.08 * static_cast<double>(index),
                                keys(BigWinVars::letters[index], swell)});
    return word;
}

} // namespace game
