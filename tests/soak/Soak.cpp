/*
 * Plays at random for a given number of minutes, on a network that gets better and worse, and
 * throws as soon as a check fails. Each round sets new conditions and plays a spell in one mood;
 * then it may restart, come to rest, or go straight on. At rest the network is made reliable, the
 * requests run out, and the balance is compared if the ledger finds that both sides know enough.
 * The latest moves are kept, to be shown with a failure.
 */
#include "soak/Soak.h"

#include "driver/Interpreter.h"
#include "game/core/View.h"
#include "localserver/Server.h"
#include "soak/Checks.h"

#include <cxxabi.h>
#include <fmt/format.h>

namespace soak {

using localserver::SpinKind;
using Mood = Player::Mood;

namespace {

constexpr std::size_t movesShown = 40;

// The seed also picks the platform: 7 plays as Android, 8 does not.
app::Options optionsFor(std::uint64_t seed) {
    app::Options options{.seed = seed};
    options.settings.android = seed % 2 == 1;
    return options;
}

// A value listed twice is twice as likely. The list must not be empty.
template <class T>
T oneOf(engine::Random& random, std::initializer_list<T> choices) {
    return choices.begin()[random.integer(0, static_cast<int>(choices.size()) - 1)];
}

std::string classOf(const engine::Node& node) {
    // The demangled name is allocated with malloc, so it has to be released with free and not with
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view qualified = name.get();
    // Keeps what follows the last colon, so a::B gives B. Without a colon the search gives npos,
    // and adding 1 wraps to 0, which keeps the whole name.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

// A hidden node hides all below it, so its branch is skipped. A view without children shows
// nothing yet and is not counted as seen.
void gatherViews(const engine::Node& node, std::set<std::string>& views) {
    if (!node.visible || node.children().empty())
        return;
    if (dynamic_cast<const game::View*>(&node))
        views.insert(classOf(node));
    for (const auto& child : node.children())
        gatherViews(*child, views);
}

} // namespace

// The player's generator starts from the inverted seed, so its draws don't run in step with a game
// seeded with the same number.
Soak::Soak(std::uint64_t seed) : session_(optionsFor(seed)), random_(~seed) {}

void Soak::run(double minutes) {
    try {
        arrangeAccount();
        while (session_.secondsPlayed() < minutes * 60) {
            changeWeather();
            playSpell();
            // About 3 percent of the rounds restart and 68 percent come to rest. The other 29
            // percent carry open requests and popups into the next weather.
            if (random_.real() < 0.03)
                restart();
            else if (random_.real() < 0.7)
                comeToRest();
        }
        // Reached only when the whole run has passed; a failed run leaves by the exception.
        tally_.seconds = session_.secondsPlayed();
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format(
            "after {:.1f} minutes, {}\n{}  last moves:\n    {}", session_.secondsPlayed() / 60,
            failure.what(), driver::Interpreter(session_).situation(), fmt::join(lastMoves_, "\n    ")));
    }
}

void Soak::playSpell() {
    const Mood mood =
        oneOf(random_, {Mood::Spinning, Mood::Spinning, Mood::Exploring, Mood::Exploring, Mood::Frantic});
    const double seconds = random_.real(2, mood == Mood::Spinning ? 150 : mood == Mood::Exploring ? 30 : 10);
    if (mood == Mood::Spinning)
        arrangeLuck();
    // Looks after every single move, so that the last line of the log is the move that brought the
    // fault.
    for (const double end = session_.secondsPlayed() + seconds; session_.secondsPlayed() < end;) {
        note(player_.move(mood));
        inspect();
    }
    // Emptied after each spell, so that it doesn't grow for as long as the run lasts.
    session_.sent.clear();
}

void Soak::changeWeather() {
    // Zero stands three times among six, so half of the spells lose nothing to the storm, though
    // answers may still be slow.
    storm_.force = oneOf(random_, {0.0, 0.0, 0.0, 0.03, 0.15, 0.5});
    storm_.latency = oneOf(random_, {0.0, 0.0, 0.2, 1.5});
    note(fmt::format("storm {}, latency {}", storm_.force, storm_.latency));
}

void Soak::arrangeLuck() {
    // Of the six numbers from -2 to 3 half queue nothing, and the others queue one to three spins.
    for (int spins = random_.integer(-2, 3); spins > 0; --spins)
        session_.server().queueSpin(
            oneOf(random_, {SpinKind::SmallWin, SpinKind::MegaWin, SpinKind::FiveOfAKind, SpinKind::Jackpot,
                            SpinKind::FreeSpins, SpinKind::BonusGame, SpinKind::BonusGame,
                            SpinKind::FreeSpinsAndBonusGame}));
}

/// Only between logins: the game learns of such changes from the user state alone.
void Soak::arrangeAccount() {
    localserver::Server& server = session_.server();
    if (random_.real() < 0.8)
        server.setLevel(oneOf(random_, {1, 2, 4, 6, 8, 10, 11, 11, 12, 14, 19, 24}));
    // Comes after the level is set, because the end of the level depends on it. One point short of
    // it, the next gain leads to a level-up.
    if (random_.real() < 0.4)
        server.setXp(server.levelEnd() - 1);
    // The first choice is the balance that the account has already, which leaves it as it is.
    server.setChips(oneOf(random_, {server.account().chips, 30.5, 20'000.0, 500'000.0, 500'000.0}));
    server.setBonusTimeLeft(oneOf(random_, {0, 20, 5000}));
    server.addGifts(random_.integer(0, 3));
    if (random_.real() < 0.5)
        server.chooseBuddies();
    server.setFriendCount(oneOf(random_, {0, 5, 24, 24, 24, 60}));
    server.setPicturesAvailable(random_.real() < 0.9);
    session_.desktop.hasPrograms = random_.real() < 0.8;
}

void Soak::comeToRest() {
    note("calm");
    // From here on requests get through, so what is still open can be answered or repeated to its
    // end.
    storm_.force = storm_.latency = 0;
    // A damaged bootup answer that still made sense may have sent the game to addresses that fail for the
    // rest of the run, or a Facebook player round a loop of logins: only a new start cures that.
    if (ledger_.misledUntilRestart())
        restart();
    // What was still on its way may bring an alert or a popup.
    Rest place = findWayOut(session_);
    // An answer that arrives during the wait can cover the screen again, so the way out is looked
    // for after each wait, until the game is both at rest and quiet.
    for (; !ledger_.quiet(); place = findWayOut(session_))
        if (!watch(session_, 60, [this] { return ledger_.quiet(); }))
            throw std::runtime_error("the requests never end");
    ++tally_.events["ways out"];
    inspect();

    // Without a login there is no balance to compare, but the account may be changed here.
    if (place == Rest::LoginPage) {
        arrangeAccount();
    } else if (ledger_.complete()) {
        checkBalance(session_, place);
        // Leaves before the restart below, so play goes on from here after a successful check.
        return void(++tally_.events["balance checks"]);
    } else {
        ++tally_.events["balance checks put off"];
    }
    // After a check that was put off, a restart in half of the cases gives the ledger a fresh
    // login to follow, so that the doubt doesn't last.
    if (ledger_.misledUntilRestart() || (place != Rest::LoginPage && random_.real() < 0.5))
        restart();
}

void Soak::restart() {
    note("restart");
    // Counts the restarts made for a cure as well as those made by chance.
    ++tally_.events["restarts"];
    session_.restart(random_.real() < 0.3 ? std::vector{session_.server().feedRewardLink()}
                                          : std::vector<std::string>());
    // On iOS a Facebook player would otherwise never see the login page's buttons again.
    if (random_.real() < 0.3)
        session_.desktop.remove("FacebookAccessToken");
    if (random_.real() < 0.7)
        arrangeAccount();
}

void Soak::inspect() {
    checkScreen(session_);
    // The ledger keeps the refusal until it is asked, so one that came in the middle of a move is
    // reported right after it.
    if (!ledger_.groundlessRefusal().empty())
        throw std::runtime_error("the server refused " + ledger_.groundlessRefusal());
    gatherViews(session_.runtime().stage.content(), tally_.views);
}

// Stamps the line with the time of play and drops the oldest one once there are more than 40.
void Soak::note(const std::string& line) {
    if (line.empty())
        return;
    lastMoves_.push_back(fmt::format("{:.2f} {}", session_.secondsPlayed(), line));
    if (lastMoves_.size() > movesShown)
        lastMoves_.pop_front();
}

} // namespace soak
