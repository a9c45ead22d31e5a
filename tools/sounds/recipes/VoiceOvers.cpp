#include "sounds/kit/Recipe.h"
#include "sounds/kit/Voice.h"

namespace sounds {
namespace {

/// The announcer's words between a run of bells and a chord, neither of which covers them.
Stereo call(const std::string& words) {
    constexpr double lead = 0.2;
    const Mono voice = announce(words);
    const double end = lead + static_cast<double>(voice.size()) / sampleRate;
    Mix mix(0.05);
    mix.play(bell, "G5 C6 E6 G6", {.gain = 0.12, .pan = -0.3});
    mix.add(voice, {lead});
    mix.play(bell, "C5+G5 E6 C7", {end, 0.13, 0.3});
    return mix.once(end + 0.9, {0.22, 1.1});
}

} // namespace

// A second name is the one that the buddies' room asks for.
std::vector<Recipe> recipes() {
    const std::string folder = "SFX/VoiceOvers/";
    return {{{folder + "megaWinVoice.mp3", folder + "Mega_Win_voice.mp3"}, [] { return call("Mega win!"); }},
            {{folder + "5_of_a_kind.mp3"}, [] { return call("Five of a kind!"); }},
            {{folder + "Bonus_Game.mp3"}, [] { return call("Bonus game!"); }},
            {{folder + "Free_Spin.mp3"}, [] { return call("Free spins!"); }},
            {{folder + "Jackpot.mp3"}, [] { return call("Jackpot!"); }}};
}

} // namespace sounds
