/*
 * Runs the two letter animations on a room's stage and checks which letters have come to rest at
 * two moments. The helpers read the show's child nodes directly: one spells the word from the
 * resting letters, the other counts the particle systems still emitting. Both shows share one rig,
 * so each is disposed of before the next is added.
 */
#include "game/shows/LetterShow.h"

#include "engine/ParticleSystem.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace game;

namespace {

/// The last character of each letter's texture that stands on the stage at natural size, left to right.
std::string lettersAtRest(const Node& show) {
    // Keyed by x, the map puts the letters in reading order whatever their order among the
    // children.
    std::map<double, char> letters;
    for (const auto& child : show.children())
        if (!child->name().empty() && child->name() != "BonusGame_Patch" && child->x > 0 &&
            child->scaleX == 1)
            letters[child->x] = child->name().back();
    std::string word;
    for (const auto& [x, letter] : letters)
        word += letter;
    return word;
}

std::size_t emitters(const Node& show) {
    return std::ranges::count_if(show.children(), [](const auto& child) {
        const auto* particles = dynamic_cast<const ParticleSystem*>(child.get());
        return particles && particles->emitting();
    });
}

TEST(LetterShow, TheLettersComeOneAfterAnotherAndRestWithinTheSecond) {
    Rig rig;
    rig.run("include common/room.inc");
    const std::tuple<Ref<LetterShow>, std::string, std::string> cases[]{
        {make<FreeSpinAnim>(rig.app()), "FRE", "FREESPIN"},
        {make<BonusGameAnim>(rig.app()), "BON", "BONUSGAME"}};
    for (const auto& [show, early, word] : cases) {
        rig.runtime().stage.content().add(show).baseSetup();
        rig.wait(0.4);
        EXPECT_EQ(lettersAtRest(*show), early);
        rig.wait(0.5);
        // By now 0.9 seconds have passed.
        EXPECT_EQ(lettersAtRest(*show), word);
        EXPECT_EQ(emitters(*show), word.size());
        show->dispose();
    }
}

} // namespace
