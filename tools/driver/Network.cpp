/*
 * Carries the game's requests to the real transport and back, bending each trip by the weather and
 * by the fate chosen for it. A trip moves through queues: send puts it in leaving_, exchange
 * passes it to travelling_ and hands it to the wire once due, and its answer waits in arrived_
 * until poll delivers it. exchange has to run before poll in a frame, since it sets the now_ that
 * poll compares with.
 */
#include "driver/Network.h"

#include <algorithm>
#include <utility>

namespace driver {

namespace {

bool mentionsAny(const net::HttpRequest& request, const std::set<std::string>& actions) {
    return std::ranges::any_of(actions, [&](const std::string& action) { return mentions(request, action); });
}

} // namespace

// An address without '?' is searched whole, because substr then gets npos as its length.
bool mentions(const net::HttpRequest& request, const std::string& action) {
    // An error log quotes the action that failed, and is not that action.
    const std::string_view path = std::string_view(request.url).substr(0, request.url.find('?'));
    return path.find(action) != std::string::npos || request.body.find(action) != std::string::npos;
}

Network::Network(const Weather& weather, std::vector<net::HttpRequest>& sent, double patience)
    : weather_(weather), sent_(sent), patience_(patience) {}

void Network::send(net::HttpRequest request, Done done) {
    // Copied before fateOf sees the request, so sent_ keeps what the game wrote even if the fate
    // changes it.
    sent_.push_back(request);
    Trip trip{.request = std::move(request), .done = std::move(done)};
    // Decided as the game hands it over, so that it counts for the login that sent it.
    if (weather_.fateOf)
        trip.fate = weather_.fateOf(trip.request);
    leaving_.push_back(std::move(trip));
}

void Network::exchange(double now, double frameSeconds) {
    now_ = now;
    for (Trip& trip : std::exchange(leaving_, {}))
        depart(std::move(trip));
    for (const Trip& trip : travelling_) {
        if (trip.due > now)
            continue;
        // The callback holds its own copy of the trip, because the entry in travelling_ is removed
        // below before the wire is polled.
        wire_.send(trip.request, [this, trip = trip](const net::HttpResponse& response) mutable {
            trip.response = response;
            arrive(std::move(trip));
        });
        // Side by side, two requests that change something would reach the server in either order.
        if (trip.request.method == net::Method::Post && !hostIsSilent_)
            await(frameSeconds);
    }
    travelling_.remove_if([now](const Trip& trip) { return trip.due <= now; });
    await(frameSeconds);
    wire_.poll();
}

void Network::depart(Trip trip) {
    // The answer stays a default response and due stays 0, so poll can deliver it at once unless
    // its action is held.
    if (weather_.down || trip.fate.road == Fate::Road::Failed)
        return arrived_.push_back(std::move(trip));
    if (trip.fate.road == Fate::Road::Dropped || mentionsAny(trip.request, weather_.dropped))
        return;

    trip.due = now_ + trip.fate.requestDelay;
    travelling_.push_back(trip);
    // With now_ 10, requestDelay 0.5 and repeatedAfter 2, the original is due at 10.5 and the copy
    // at 12.5. AnswerLost makes arrive stop the copy after onServed.
    if (trip.fate.repeatedAfter) {
        trip.due += *trip.fate.repeatedAfter;
        trip.fate.road = Fate::Road::AnswerLost;
        travelling_.push_back(std::move(trip));
    }
}

void Network::await(double frameSeconds) {
    // The full patience is spent once on a silent host; after that each wait lasts one frame,
    // until awaitAll succeeds again.
    hostIsSilent_ = !wire_.awaitAll(hostIsSilent_ ? frameSeconds : std::max(patience_, frameSeconds));
}

void Network::arrive(Trip trip) {
    if (trip.fate.onServed)
        trip.fate.onServed(trip.response);
    if (trip.fate.road == Fate::Road::AnswerLost || mentionsAny(trip.request, weather_.lost))
        return;
    // Rewrites apply in list order, each seeing what the earlier ones left. onServed above saw the
    // answer before them.
    for (const Weather::Rewrite& rewrite : weather_.rewrites)
        if (mentions(trip.request, rewrite.action))
            rewrite.apply(trip.request, trip.response);
    trip.due = now_ + weather_.delay + trip.fate.answerDelay;
    arrived_.push_back(std::move(trip));
}

void Network::poll() {
    const auto ready = [this](const Trip& trip) {
        return trip.due <= now_ && !mentionsAny(trip.request, weather_.held);
    };
    // The trip leaves the list before its callbacks run, and the search starts again from the
    // front, so a callback may change arrived_ or the held actions.
    for (auto next = arrived_.begin(); (next = std::ranges::find_if(arrived_, ready)) != arrived_.end();) {
        Trip trip = std::move(*next);
        arrived_.erase(next);
        if (trip.fate.onDelivery)
            trip.fate.onDelivery(trip.response);
        if (trip.done)
            trip.done(trip.response);
    }
}

int Network::pending() const {
    return static_cast<int>(leaving_.size() + travelling_.size() + arrived_.size()) + wire_.pending();
}

} // namespace driver
