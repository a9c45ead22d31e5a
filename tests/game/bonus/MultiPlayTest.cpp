/*
 * Plays the wheel, the pinball and the zombie reel, and compares what the player sees and hears
 * with what the server paid. The fixture listens in on each answer and notes its payout. One
 * helper forces an outcome and returns that payout, and another goes through all outcomes and
 * hands each to a test's check while the play is still running on the screen. Tests about timing
 * hold the answer back and release it at a chosen moment.
 */
#include "engine/TextField.h"
#include "engine/sdl/Handles.h"
#include "game/bonus/BonusTest.h"
#include "game/bonus/MiniGameOutcome.h"
#include "game/core/BetHud.h"
#include "game/core/Numbers.h"
#include "game/core/SoundManager.h"
#include "game/layout/RarevuZiraVars.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <set>

namespace game {
namespace {

class MultiPlay : public BonusTest {
protected:
    // The rewrite leaves the answer as it is and only copies the payout out of it.
    MultiPlay() {
        rig.rewrite("UserMiniGame.play",
                    [this](net::Json& answer) { paid_ = answer["payout"].get<double>(); });
    }

    /// Taps the control, and gives what the server then pays for that outcome.
    double play(const BonusGame& game, const OutcomeTier& tier) {
        // Without the reset the wait below would end at once on the payout of the play before.
        paid_.reset();
        rig.run("server bonus " + std::string(tier.name) + "\ntap " + game.control);
        rig.until([this] { return paid_.has_value(); });
        return *paid_;
    }

    /// Plays the seven outcomes, three to a game, and hands each over with its payout.
    void playEveryOutcome(const BonusGame& game,
                          const std::function<void(const OutcomeTier&, double)>& check) {
        rig.run(game.opening);
        int plays = 0;
        for (const OutcomeTier& tier : outcomeTiers) {
            SCOPED_TRACE(tier.name);
            // The play comes first, and check gets control as soon as the answer is in, so it has
            // to wait for the animation itself.
            check(tier, play(game, tier));
            // With three plays to a game, a new one is won after the third and the sixth outcome;
            // the seventh leaves its game unfinished.
            if (++plays % game.plays == 0)
                playAgain();
        }
    }

    Color colorAt(Point point) {
        const std::string file = rig.session().options().dataDir + "/shot.png";
        rig.run("shot " + file);
        const Surface saved(IMG_Load(file.c_str()));
        const Surface picture(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGB888, 0));
        // The point is cut to whole pixels and has to lie within the picture.
        return static_cast<const Uint32*>(picture->pixels)[int(point.y) * picture->pitch / 4 + int(point.x)] &
               0xFFFFFF;
    }

private:
    std::optional<double> paid_;
};

TEST_F(MultiPlay, TheWheelRestsWithThePointerOnTheColourPaid) {
    playEveryOutcome(wheel, [this](const OutcomeTier& tier, double payout) {
        rig.run("until Win: " + decimal(payout));
        // In line with the pointer, and clear of the segment's lettering and glints.
        const double pointerY = find("WheelOfFortune_Arrow_Counter").at(0).area.centre().y;
        // The colours are compared exactly, so the point has to hit a flat area; one on a
        // segment's edge would give a blend.
        EXPECT_EQ(colorAt({find("WheelOfFortune_Top").at(0).area.centre().x - 172, pointerY + 13}),
                  tier.color);
    });
}

TEST_F(MultiPlay, TheBallHitsPiecesOnItsWayAndSinksBelowThePrizePaid) {
    playEveryOutcome(pinball, [this](const OutcomeTier&, double payout) {
        // The payout is known before the ball is thrown, so the sound marks the start of the
        // flight.
        rig.until([this] { return rig.app().soundFXs.soundIsPlaying("throw"); });
        const Node* ball = find("Torque_Ball").back().node;
        std::set<const Node*> touched;
        const auto touching = [&] {
            std::vector<const Node*> pieces;
            for (const Sighting& piece : find("Torque_Bounce*"))
                if (piece.area.intersects(ball->stageBounds()))
                    pieces.push_back(piece.node);
            return pieces;
        };
        // The condition doubles as the recorder: each time it is tried, the pieces under the ball
        // are added. The set counts a piece once even if the ball stays on it for several frames.
        // A falling alpha means that the ball has begun to sink.
        rig.until([&] {
            std::ranges::copy(touching(), std::inserter(touched, touched.end()));
            return ball->alpha < 1;
        });
        EXPECT_GE(touched.size(), 2U);
        EXPECT_THAT(touching(), testing::IsEmpty());
        EXPECT_EQ(rig.app().soundFXs.soundIsPlaying("potted"), payout > 0);

        const Point rest = ball->stageBounds().centre();
        if (payout == 0) {
            // y is the upper edge, so the whole ball has left the stage.
            EXPECT_GT(ball->stageBounds().y, stageHeight);
            return;
        }
        const auto bowls = find("Torque_Platform*");
        EXPECT_TRUE(
            std::ranges::any_of(bowls, [&](const Sighting& bowl) { return bowl.area.contains(rest); }));
        // The prize is written 70 above the place where the ball comes to rest.
        EXPECT_EQ(textAt({rest.x, rest.y - 70}), decimal(payout));
    });
}

TEST_F(MultiPlay, OnlyAFlyingBallShovesPiecesAndTheySpringHome) {
    rig.run(pinball.opening + "\nwait 1");
    EXPECT_FALSE(rig.app().soundFXs.soundIsPlaying("monsterHit"));
    const auto pieces = [this] {
        std::vector<std::pair<std::string, double>> looks;
        for (const Sighting& piece : find("Torque_Bounce*"))
            looks.emplace_back(piece.name, piece.node->x);
        return looks;
    };
    // Names and positions are kept together, so the comparison at the end also notices a piece
    // that is gone or in another place.
    const auto atHome = pieces();

    play(pinball, tierOf(MiniGameOutcome::Indigo));
    // play returns when the answer arrives, so the first shove has yet to come.
    rig.until([&] { return pieces() != atHome; });
    EXPECT_TRUE(rig.app().soundFXs.soundIsPlaying("monsterHit"));
    rig.run("until Torque_Start_01\nwait 1");
    EXPECT_EQ(pieces(), atHome);
}

TEST_F(MultiPlay, TheZombieReelStopsWithThePrizePaidOnTheMark) {
    // Indexed by the outcome's number, so the order has to follow MiniGameOutcome.
    const char* zombies[] = {"protagonist", "rowdy", "baby", "lawyer", "nurse", "rockStar", "cop"};
    playEveryOutcome(zombieReel, [&](const OutcomeTier& tier, double payout) {
        const Node* strip = find("Icon_Box").at(0).node->parent();
        // The boxes and prizes move with the strip, so their places mean something only once it is
        // at rest.
        rig.until([&] { return !rig.runtime().clock.isTweening(*strip); });

        // The fourth box from the left, from 555 to 740.
        const Rect mark = find("Icon_Box").at(3).area;
        EXPECT_EQ(mark.x, 3 * 185);
        EXPECT_EQ(mark.width, 185);
        EXPECT_TRUE(mark.contains(find(zombies[static_cast<int>(tier.outcome)]).back().area.centre()));
        const auto prizes = find(decimal(payout));
        EXPECT_TRUE(std::ranges::any_of(prizes, [&](const Sighting& prize) {
            // The same sum may also stand elsewhere on the screen, so only a text on the strip
            // itself counts.
            return prize.node->parent() == strip && mark.contains(prize.area.centre());
        }));
    });
}

TEST_F(MultiPlay, TheZombieReelsFiguresChangeThreeToThreeAndAHalfSecondsAfterEachAnswer) {
    rig.run(zombieReel.opening);
    // The total and the last win, in their places on the screen that holds the reel.
    const Node& screen = *find("Icon_Box").at(0).node->parent()->parent();
    std::vector<const TextField*> figures;
    // The two figures are recognised by their height on the screen alone. Their order does not
    // matter, since both have to change.
    for (const auto& child : screen.children())
        if (const auto* text = dynamic_cast<const TextField*>(child.get());
            text && (text->y == RarevuZiraVars::totalWinY || text->y == RarevuZiraVars::winPerSpinY))
            figures.push_back(text);
    ASSERT_EQ(figures.size(), 2U);
    const auto shown = [&] { return std::pair(figures[0]->text(), figures[1]->text()); };

    // Answers that come at different moments of the reel's half-second round: the earliest leaves it
    // nearly a whole round to run when it is told to stop.
    const std::pair<std::string, double> plays[] = {{"Green", 0}, {"Violet", 0.2}, {"Indigo", 0.4}};
    for (const auto& [outcome, late] : plays) {
        SCOPED_TRACE(outcome);
        // Held before the tap, so that the answer cannot slip through before the chosen moment.
        rig.hold("UserMiniGame.play");
        rig.run("server bonus " + outcome + "\ntap " + zombieReel.control);
        rig.wait(late);
        const double before = rig.app().hud.balance();
        rig.release("UserMiniGame.play");
        // The balance shows that the answer has arrived, which works only because these outcomes
        // pay something.
        rig.until([&] { return rig.app().hud.balance() != before; });
        const double answered = rig.runtime().clock.now();
        const auto beforeStop = shown();
        rig.until([&] { return shown() != beforeStop; });
        // Three seconds after the answer the reel is told to stop, and it then finishes its round
        // of at most half a second.
        EXPECT_THAT(rig.runtime().clock.now() - answered, testing::AllOf(testing::Ge(3), testing::Le(3.5)));
        // shown() is read at the first change of either figure, so these two lines also demand
        // that both change at the same moment.
        EXPECT_NE(shown().first, beforeStop.first);
        EXPECT_NE(shown().second, beforeStop.second);
    }
}

TEST_F(MultiPlay, TheWheelShowsItsWinAfterSixSecondsAndThenSpinsAgainWithItsSound) {
    // Brackets the six seconds: nothing at 5.9, the win by 6.1.
    rig.run(wheel.opening + "\ntap " + wheel.control + "\nwait 5.9\nabsent Win: *\nwait 0.2");
    EXPECT_TRUE(rig.sees("Win: *"));
    rig.run("wait 1\nabsent " + wheel.control);

    // The button is back a moment before the last fade of the spin's sound ends.
    rig.run("tap " + wheel.control + "\nwait 1");
    // The second spin's sound has to survive the end of the first one's fade, which comes after
    // this tap.
    EXPECT_TRUE(rig.app().soundFXs.soundIsPlaying("wheelSpin"));
}

TEST_F(MultiPlay, ALateAnswerKeepsTheWheelWhirlingAndSounding) {
    rig.run(wheel.opening);
    rig.hold("UserMiniGame.play");
    // Eight seconds are longer than the six after which a win normally shows, so the wheel has to
    // go on by itself.
    rig.run("server bonus Violet\ntap " + wheel.control + "\nwait 8");
    const Node& face = *find("WheelOfFortune").at(0).node;
    EXPECT_TRUE(rig.runtime().clock.isTweening(face));
    EXPECT_TRUE(rig.app().soundFXs.soundIsPlaying("wheelSpin"));

    rig.release("UserMiniGame.play");
    rig.run("until Win: 200\nwait 0.5\nbalance");
    // Once the win shows, half a second is enough for the turning and the sound to end.
    EXPECT_FALSE(rig.runtime().clock.isTweening(face));
    EXPECT_FALSE(rig.app().soundFXs.soundIsPlaying("wheelSpin"));
}

class EachMultiPlay : public MultiPlay, public testing::WithParamInterface<BonusGame> {
protected:
    const BonusGame& game = GetParam();
};

TEST_P(EachMultiPlay, ALostConnectionLeadsToTheLoginPageAndKeepsWhatWasPaid) {
    rig.run(game.opening);
    // One paid play before the connection goes, so there is a win that could be lost.
    play(game, tierOf(MiniGameOutcome::Green));
    rig.run("wait 0.1\nbalance\nnetwork down\ntap " + game.control +
            "\nuntil Internet Connection Lost\ntap OK");
    // Signs in as a guest again and repeats the balance step, now that the game has been left
    // without its result.
    rig.run("network up\ninclude common/guest.inc\nbalance");
}

INSTANTIATE_TEST_SUITE_P(Bonus, EachMultiPlay, testing::Values(wheel, pinball, zombieReel));

} // namespace
} // namespace game
