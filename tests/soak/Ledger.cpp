/*
 * Keeps a record of each gateway call from its first sending to its answer, to judge whether game
 * and server can be expected to agree. What sent returns is handed back with the later reports
 * about that same request. An answer in time removes the call from the record; one that is too
 * late leaves it there, and as long as its login lives the books count as incomplete.
 */
#include "soak/Ledger.h"

#include "game/core/App.h"
#include "game/core/GlobalVars.h"
#include "net/Remoting.h"

#include <algorithm>

namespace soak {

namespace {

constexpr int allowedTries = 3;
/// The game's clock and the network's are a frame or two apart.
constexpr double margin = 0.1;

} // namespace

Ledger::Entry Ledger::sent(const net::HttpRequest& request) {
    game::App& app = session_.app();
    session_.mayMissAssets = misled();
    Entry entry{.login = app.login.lifetime(),
                .bootup = driver::mentions(request, "bootup.php"),
                .signIn = driver::mentions(request, "login.php") || driver::mentions(request, "merge.php")};
    // Requests that are no gateway call, such as a login, leave no open call behind.
    const auto call = net::remoting::readCall(request.body);
    if (!call)
        return entry;

    entry.action = *call->argument.member("requests")->element(0)->element(0)->as<std::string>();
    entry.sequence = static_cast<int>(*call->argument.member("meta")->member("trans_sig")->as<double>());
    // Calls of ended logins go first, so that a sequence number used again by a new login starts
    // with no tries.
    std::erase_if(open_, [](const auto& each) { return !each.second.login.alive(); });
    const game::BootupConfig& config = app.globals.data;
    OpenCall& open = open_[entry.sequence];
    // A repeat has the same sequence number: it adds a try to the same call and sets a new
    // deadline.
    open = {entry.login, open.tries + 1,
            session_.secondsPlayed() +
                (entry.action == "Istore.get" ? config.AMF_ISTORE_DELAY : config.AMF_DEFAULT_DELAY)};
    return entry;
}

// Taken when the server answers and not when the game hears of it, so a lost sign-in answer shows
// up as a difference in signatures.
void Ledger::served(const Entry& entry, const net::HttpResponse& response) {
    if (entry.signIn && response.ok())
        latestSignature_ = net::Field::parse(response.body)["user_sig"].text();
}

bool Ledger::deliveredWhole(const Entry& entry, const net::HttpResponse& response) {
    const auto call = open_.find(entry.sequence);
    const net::remoting::Answer answer = net::remoting::readAnswer(response);
    if (call == open_.end() || !entry.login.alive() || givenUp(call->second) ||
        answer.kind != net::remoting::Answer::Kind::Result)
        return false;
    // A refusal ends the call as well, although the result is then false.
    open_.erase(call);

    const net::amf::Value* error = answer.value.member("error");
    if (!error)
        return true;
    const std::string& reason = *error->member("message")->as<std::string>();
    const auto astray = [this](const auto& each) { return givenUp(each.second); };
    // On very few lines the strips can't show every outcome that the test queues.
    const bool ourDoing = reason.find("queued outcome") != reason.npos;
    // The refusal is held against the game only if nothing else explains it: no false data, no
    // newer sign-in, and no other call that was given up.
    if (!ourDoing && !misled() && !superseded() && std::ranges::none_of(open_, astray))
        groundlessRefusal_ = entry.action + ": " + reason;
    return false;
}

// A wrong answer uses up one of the game's tries, just as a sending does.
void Ledger::deliveredWrong(const Entry& entry) {
    if (const auto call = open_.find(entry.sequence); call != open_.end())
        ++call->second.tries;
}

// False bootup data lasts until the app is started anew, false login data only as long as that
// login. Damage to a login that has already ended changes nothing.
void Ledger::falsified(const Entry& entry) {
    if (entry.bootup)
        falseBootup_ = session_.app().scope.lifetime();
    else if (entry.login.alive())
        falseLogin_ = entry.login;
    session_.mayMissAssets = misled();
}

// The margin is added here and taken off in givenUp. With a deadline at 20 seconds a call counts
// as given up after 19.9, but may still be repeated until 20.1, so each question gets the cautious
// answer.
bool Ledger::quiet() const {
    return session_.app().http.pending() == 0 && std::ranges::none_of(open_, [this](const auto& each) {
               return each.second.login.alive() && session_.secondsPlayed() < each.second.deadline + margin;
           });
}

bool Ledger::complete() const {
    return !misled() && !superseded() &&
           std::ranges::none_of(open_, [](const auto& each) { return each.second.login.alive(); });
}

/// A sign-in that was late or repeated has reached the server after the one that the game goes by.
bool Ledger::superseded() const {
    return session_.app().globals.USER_SIG != latestSignature_;
}

bool Ledger::givenUp(const OpenCall& call) const {
    return call.tries > allowedTries || session_.secondsPlayed() > call.deadline - margin;
}

} // namespace soak
