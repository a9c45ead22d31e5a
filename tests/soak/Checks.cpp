/*
 * Tells where the game has come to rest, taps its way back to such a place, and checks the screen
 * and the balance. Time passes in watch, which looks at the screen after every short wait, so a
 * fault is caught close to the moment it shows; the search for a way out and the balance check
 * both wait through it. What fails is thrown as a runtime error that says what was seen.
 */
#include "soak/Checks.h"

#include "driver/Finger.h"
#include "driver/Sight.h"
#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "localserver/Server.h"
#include "soak/Controls.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace soak {

using driver::Session;
using driver::Sighting;

namespace {

constexpr int mostTaps = 150;
/// A run of free spins takes its time.
constexpr double mostSeconds = 400;
// The first is the step in which watch lets time pass, the second how long a balance may take to
// count up to its final figure.
constexpr double glanceSeconds = 0.25, countUpSeconds = 4;

// Compares whole words without regard to case: "NaN" and "-inf" are found, "banana" is not. The
// space added at the end closes the last word.
bool showsNonNumber(const std::string& text) {
    std::string word;
    // The character functions are undefined for negative values, which bytes of UTF-8 text would
    // give as plain char.
    for (const unsigned char letter : text + " ") {
        if (std::isalpha(letter))
            word += static_cast<char>(std::tolower(letter));
        else if (const std::string whole = std::exchange(word, "");
                 whole == "nan" || whole == "inf" || whole == "infinity")
            return true;
    }
    return false;
}

} // namespace

// Each place is known by one control that must be in reach, so the result is empty while something
// covers it.
std::optional<Rest> restOf(Session& session) {
    for (const Sighting& control : driver::controlsInReach(session.runtime().stage)) {
        if (control.name == "Login_Guest_01")
            return Rest::LoginPage;
        if (control.name == "BuyChips_01")
            return Rest::Lobby;
        if (control.name == "Spin_01_UI")
            return Rest::Machine;
    }
    return {};
}

Rest findWayOut(Session& session) {
    const double end = session.secondsPlayed() + mostSeconds;
    std::map<std::string, int> tries;
    // Counts tries by label and rough position, so a control that shifts a little stays the same
    // one: x of 400 and of 415 both give 10. Two alike in different places are counted apart.
    const auto key = [](const Sighting& control) {
        return fmt::format("{} {:.0f} {:.0f}", labelOf(control), control.area.x / 40, control.area.y / 40);
    };
    // An exit has a lead of three taps. After two it scores -1 and still goes before an untried
    // control at 0; after three they are level, so a dead exit can't hold up the search.
    const auto reluctance = [&](const Sighting& control) {
        return tries[key(control)] - (looksLikeExit(control) ? 3 : 0);
    };

    int taps = 0;
    while (!restOf(session) && !watch(session, 1, [&] { return restOf(session).has_value(); })) {
        if (taps == mostTaps || session.secondsPlayed() > end)
            throw std::runtime_error(fmt::format("nothing leads on, after {} taps, from {}", taps,
                                                 driver::describeStage(session.runtime().stage)));
        std::vector<Sighting> controls = driver::controlsInReach(session.runtime().stage);
        std::erase_if(controls, isSideDoor);
        // No tap is counted here, so only the time limit ends a wait for controls that don't come.
        if (controls.empty())
            continue;
        const Sighting& chosen = *std::ranges::min_element(controls, {}, reluctance);
        ++tries[key(chosen)];
        ++taps;
        driver::tap(session, chosen.area.centre());
    }
    return *restOf(session);
}

void checkScreen(Session& session) {
    if (const std::string faults = session.takeFaults(); !faults.empty())
        throw std::runtime_error("the game reported: " + faults);
    for (const Sighting& seen : driver::look(session.runtime().stage,
                                             [](const Sighting& each) { return showsNonNumber(each.text); }))
        throw std::runtime_error("the screen shows " + seen.text);
}

// Tests the condition before any time passes, so if it holds at once the screen is not checked at
// all.
bool watch(Session& session, double seconds, const std::function<bool()>& done) {
    for (const double end = session.secondsPlayed() + seconds; !done(); checkScreen(session)) {
        if (session.secondsPlayed() >= end)
            return false;
        session.wait(glanceSeconds);
    }
    return true;
}

// The server's figures are read once, before the wait, so this is for a moment when no request is
// under way.
void checkBalance(Session& session, Rest place) {
    game::App& app = session.app();
    const localserver::Account account = session.server().account();
    const game::SharedText& shown = place == Rest::Lobby ? app.lobby.chipsBlcTxt : app.hud.balanceVal;
    const auto text = [&] { return shown.field() && shown.field()->showing() ? shown.field()->text() : ""; };
    const auto agrees = [&] {
        const std::optional<double> number = net::parseNumber(text());
        // The shown text may be rounded: for 30.5 chips both 30 and 31 pass.
        return std::abs(app.hud.balance() - account.chips) < 1e-6 && number &&
               std::abs(*number - account.chips) <= 0.5 && app.globals.COINS_BLC == account.coins;
    };
    if (!watch(session, countUpSeconds, agrees))
        throw std::runtime_error(
            fmt::format("the game has {} chips, shown as \"{}\", and {} coins; the server has {} and {}",
                        app.hud.balance(), text(), app.globals.COINS_BLC, account.chips, account.coins));
}

} // namespace soak
