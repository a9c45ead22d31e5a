/*
 * Does one random thing at a time with the finger, the keyboard or the window's focus, and returns
 * it as a line for the log. A move is one act and a pause; the act depends on the mood and on what
 * the screen offers. Controls are drawn by weight, and the count of taps for each label makes the
 * less used ones more likely. All chance comes from the generator handed in, so one more draw or
 * another order changes what a given seed plays.
 */
#include "soak/Player.h"

#include "driver/Finger.h"
#include "soak/Checks.h"
#include "soak/Controls.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace soak {

using engine::Point;

std::string Player::move(Mood mood) {
    const std::string done = act(mood);
    session_.wait(random_.real(0, mood == Mood::Frantic ? 0.15 : mood == Mood::Spinning ? 0.6 : 1.2));
    return done;
}

std::string Player::act(Mood mood) {
    if (session_.runtime().stage.focus() && random_.real() < 0.6)
        return type();
    // Half of the rooms lie beyond the edge of the lobby.
    if (mood == Mood::Spinning && restOf(session_) == Rest::Lobby && random_.real() < 0.3) {
        const std::string done = swipe({{640, 400}, {random_.real(100, 1000), 400}});
        session_.wait(1);
        return done;
    }
    // The odd acts below fill the range up to 0.2. Outside a spinning spell they make up 20
    // percent; multiplied by 8, the same range is hit in only 2.5 percent of cases.
    const double choice = random_.real() * (mood == Mood::Spinning ? 8 : 1);
    if (choice < 0.01) {
        using Event = engine::Window::Event;
        // The state is kept because the two events must alternate. Play goes on in the background
        // too.
        inBackground_ = !inBackground_;
        session_.program().handle(inBackground_ ? Event::FocusLost : Event::FocusGained);
        return inBackground_ ? "background" : "foreground";
    }
    if (choice < 0.12)
        return swipe({driver::anywhere(random_), driver::anywhere(random_)});
    if (choice < 0.2) {
        const Point point = driver::anywhere(random_);
        ++tally_.events["blind taps"];
        driver::tap(session_, point);
        return fmt::format("tap {:.0f} {:.0f}", point.x, point.y);
    }
    return tapControl(mood);
}

// Draws one control in proportion to its appeal. The bounds are running sums: appeals of 1 and 3
// give 1 and 4, and a draw of 2.5 falls to the second control.
std::string Player::tapControl(Mood mood) {
    const std::vector<driver::Sighting> controls = driver::controlsInReach(session_.runtime().stage);
    std::vector<double> bounds;
    double sum = 0;
    for (const driver::Sighting& control : controls) {
        // Forty of a kind are together as tempting as one.
        const auto alike = std::ranges::count(controls, labelOf(control), labelOf);
        bounds.push_back(sum += appeal(control, mood) / static_cast<double>(alike));
    }
    // Nothing is in reach, or nothing appeals in this mood. The empty line is left out of the log.
    if (sum == 0)
        return {};

    const driver::Sighting& chosen =
        controls.at(std::ranges::upper_bound(bounds, random_.real(0, sum)) - bounds.begin());
    // Label and centre are read before the tap, which may do away with the control's node.
    const std::string label = labelOf(chosen);
    const Point centre = chosen.area.centre();
    ++tapped_[label];
    ++tally_.events["taps"];
    // One draw decides the manner: 5 percent are held, the next 10 percent tapped twice, the rest
    // tapped once.
    const double manner = random_.real();
    if (manner < 0.05) {
        driver::drag(session_, centre, centre);
        return "hold " + label;
    }
    driver::tap(session_, centre);
    if (manner < 0.15)
        driver::tap(session_, centre);
    return (manner < 0.15 ? "double tap " : "tap ") + label;
}

double Player::appeal(const driver::Sighting& control, Mood mood) {
    const std::string label = labelOf(control);
    // Falls slowly with use: 1 for an untried label, 0.5 after three taps. It doesn't reach zero,
    // so no control is ruled out by use alone.
    const double novelty = 1 / std::sqrt(1 + tapped_[label]);
    if (mood != Mood::Spinning)
        return isSideDoor(control) && random_.real() < 0.7 ? 0 : novelty;
    if (isSideDoor(control))
        return 0;
    // An untried icon or exit weighs 50 and goes before the spin button at 40; after one tap it is
    // down to about 35, and spinning takes the lead.
    if (label == "Spin_01_UI")
        return 40;
    // The home button would pass for an exit, and its high weight would soon pull the player out
    // of the room.
    const bool leadsOn = label.ends_with("_Icon") || (looksLikeExit(control) && label != "Home_01_HUD");
    return leadsOn ? 50 * novelty : novelty;
}

std::string Player::type() {
    constexpr const char* texts[] = {
        "a", "e", "Robin", " ", "7", "Zoë", "\"<&%{}\\", "名前", "a very long name indeed", "\xFF"};
    engine::Runtime& runtime = session_.runtime();
    // Ten texts give numbers from 0 to 19, and from 10 up a character is erased, so half of the
    // key strokes delete.
    const int choice = random_.integer(0, 2 * std::size(texts) - 1);
    const bool erases = choice >= std::ssize(texts);
    runtime.faults.attempt([&] { erases ? runtime.stage.backspace() : runtime.stage.type(texts[choice]); });
    ++tally_.events["keys"];
    return erases ? "backspace" : std::string("type ") + texts[choice];
}

std::string Player::swipe(const Stroke& stroke) {
    const auto& [from, to] = stroke;
    ++tally_.events["drags"];
    driver::drag(session_, from, to);
    return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
}

} // namespace soak
