/*
 * Gives each request of the session random delays and, for the share set by force, one mishap,
 * while the ledger hears what was really sent, served and delivered. The constructor hooks fateOf
 * into the session's weather. The fate it returns carries callbacks that run later, when the
 * server has answered and when the answer reaches the game. Chance is drawn from the run's shared
 * source, so adding or reordering a draw changes everything that a seed plays afterwards.
 */
#include "soak/Storm.h"

#include "game/core/App.h"
#include "net/Field.h"
#include "net/Remoting.h"

#include <cctype>

namespace soak {

using Road = driver::Fate::Road;

namespace {

// Keep the order of mishapNames: strike uses one drawn number both as this value and as the index
// of the name.
enum class Mishap {
    Failed,
    Dropped,
    AnswerLost,
    LateRequest,
    LateAnswer,
    RepeatedRequest,
    RepeatedAnswer,
    DamagedRequest,
    DamagedAnswer
};
constexpr const char* mishapNames[] = {"failed",          "dropped",         "answer lost",
                                       "late request",    "late answer",     "repeated request",
                                       "repeated answer", "damaged request", "damaged answer"};

bool stillReadable(const net::HttpResponse& response) {
    return net::remoting::readAnswer(response).kind != net::remoting::Answer::Kind::Broken ||
           net::Field::tryParse(response.body).present();
}

} // namespace

Storm::Storm(driver::Session& session, engine::Random& random, Ledger& ledger, Tally& tally)
    : session_(session), random_(random), ledger_(ledger), tally_(tally) {
    session.weather.fateOf = [this](net::HttpRequest& request) { return fateOf(request); };
}

Storm::~Storm() {
    // The hook holds a pointer to this storm, so it must go before the storm does.
    session_.weather.fateOf = {};
}

driver::Fate Storm::fateOf(net::HttpRequest& request) {
    // Entered before strike can damage the body, so the entry describes the request as the game
    // made it.
    const Ledger::Entry entry = ledger_.sent(request);
    // A damaged address must not take the test off this machine.
    if (!request.url.starts_with(session_.options().settings.host + "/"))
        return {.road = Road::Failed};

    driver::Fate fate{.requestDelay = random_.real(0, latency), .answerDelay = random_.real(0, latency)};
    fate.onServed = [this, entry](const net::HttpResponse& response) { ledger_.served(entry, response); };
    fate.onDelivery = [this, entry](const net::HttpResponse& response) {
        if (ledger_.deliveredWhole(entry, response))
            ++tally_.answers[entry.action];
        if (entry.action.empty() || !response.ok())
            return;
        // Kept for a later RepeatedAnswer. The lifetime lets strike pass over an answer that
        // belonged to a run since ended.
        formerAnswer_ = response;
        formerSequence_ = entry.sequence;
        formerRun_ = session_.app().scope.lifetime();
    };
    if (random_.real() < force)
        strike(fate, request, entry);
    return fate;
}

void Storm::strike(driver::Fate& fate, net::HttpRequest& request, const Ledger::Entry& entry) {
    const int mishap = random_.integer(0, std::size(mishapNames) - 1);
    ++tally_.mishaps[mishapNames[mishap]];
    switch (static_cast<Mishap>(mishap)) {
    case Mishap::Failed:
        fate.road = Road::Failed;
        break;
    case Mishap::Dropped:
        fate.road = Road::Dropped;
        break;
    case Mishap::AnswerLost:
        fate.road = Road::AnswerLost;
        break;
    case Mishap::LateRequest:
        fate.requestDelay = someDelay();
        break;
    case Mishap::LateAnswer:
        fate.answerDelay = someDelay();
        break;
    case Mishap::RepeatedRequest:
        fate.repeatedAfter = someDelay();
        break;
    case Mishap::RepeatedAnswer:
        // Replaces the callback of fateOf, so this delivery is not entered as whole. The old
        // answer is copied into the callback, as formerAnswer_ may change before it runs.
        if (formerRun_.alive() && formerSequence_ != entry.sequence)
            fate.onDelivery = [this, entry, former = formerAnswer_](net::HttpResponse& response) {
                response = former;
                ledger_.deliveredWrong(entry);
            };
        break;
    case Mishap::DamagedRequest:
        damage(request.body);
        // Only a body that still reads as a call can carry altered values to the server.
        if (net::remoting::readCall(request.body))
            ledger_.falsified(entry);
        break;
    case Mishap::DamagedAnswer:
        fate.onDelivery = [this, entry](net::HttpResponse& response) { deliverDamaged(entry, response); };
        break;
    }
}

void Storm::deliverDamaged(const Ledger::Entry& entry, net::HttpResponse& response) {
    if (random_.real() < 0.15)
        response.status = 500;
    else
        damage(response.body);
    if (response.ok() && stillReadable(response))
        ledger_.falsified(entry);
}

/// Cuts the bytes short, or replaces one. Tokens differ from run to run, so what they hold steers nothing.
void Storm::damage(std::string& bytes) {
    constexpr std::string_view strays = "0123456789-e.x\"{[,\xFF";
    const auto place = static_cast<std::size_t>(random_.real() * static_cast<double>(bytes.size()));
    const int choice = random_.integer(0, strays.size() + 5);
    // With 19 strays the choice runs from 0 to 24, so 6 results in 25 cut the bytes. An empty body
    // must go this way too, having no byte to replace.
    if (choice >= std::ssize(strays) || bytes.empty())
        bytes.resize(place);
    else
        bytes[place] = strays[choice];
}

/// Most stay within a request's time-out; some outlast all three.
double Storm::someDelay() {
    // The inner draw picks the upper bound, so about 76% stay within 4 seconds: 0.7 + 0.3 * 4 /
    // 20.
    return random_.real(0, random_.real() < 0.7 ? 4 : 20);
}

} // namespace soak
