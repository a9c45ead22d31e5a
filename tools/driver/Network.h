#pragma once

#include "net/CurlTransport.h"

#include <list>
#include <optional>
#include <set>
#include <vector>

namespace driver {

/// Whether the action, or any other text, stands in the request's body or in its address before the query.
bool mentions(const net::HttpRequest& request, const std::string& action);

/// What becomes of one request and its answer.
struct Fate {
    enum class Road { Open, Failed, Dropped, AnswerLost };

    Road road = Road::Open;
    /// Seconds on the way there, and on the way back.
    double requestDelay = 0, answerDelay = 0;
    /// A copy of the request arrives so many seconds after it, and is answered to nobody.
    std::optional<double> repeatedAfter;
    /// Sees each answer as the host gives it, the copy's too.
    std::function<void(const net::HttpResponse&)> onServed;
    /// Runs just before the game gets the answer, and may change it.
    std::function<void(net::HttpResponse&)> onDelivery;
};

/// What a script or a test has done to the network. It outlasts a restart of the game.
struct Weather {
    struct Rewrite {
        std::string action;
        std::function<void(const net::HttpRequest&, net::HttpResponse&)> apply;
    };

    /// Every request fails at once.
    bool down = false;
    /// Seconds by which every answer is late.
    double delay = 0;
    /// Actions whose requests never reach the server.
    std::set<std::string> dropped;
    /// Actions that the server carries out, and whose answers never arrive.
    std::set<std::string> lost;
    /// Actions whose answers wait for as long as they are named here.
    std::set<std::string> held;
    std::vector<Rewrite> rewrites;
    /// Asked once for each request as the game sends it, and may change it. All of the above comes on top.
    std::function<Fate(net::HttpRequest&)> fateOf;
};

/// The real transport under that weather, in step with the frames: nothing leaves between two calls of
/// `exchange`, and what leaves in one is answered in the frame that follows it.
class Network : public net::HttpTransport {
public:
    /// Notes every request in `sent`. A host may take `patience` real seconds before the frames go on
    /// without it, at real-time pace.
    Network(const Weather& weather, std::vector<net::HttpRequest>& sent, double patience);

    /// Before each frame, with the time on the frame clock.
    void exchange(double now, double frameSeconds);

    void send(net::HttpRequest request, Done done) override;
    void poll() override;
    int pending() const override;

private:
    struct Trip {
        net::HttpRequest request;
        Done done;
        net::HttpResponse response;
        Fate fate;
        /// When it reaches the host, and then when its answer reaches the game.
        double due = 0;
    };

    void depart(Trip trip);
    void arrive(Trip trip);
    void await(double frameSeconds);

    const Weather& weather_;
    std::vector<net::HttpRequest>& sent_;
    double patience_;
    bool hostIsSilent_ = false;
    double now_ = 0;
    std::vector<Trip> leaving_;
    std::list<Trip> travelling_, arrived_;
    net::CurlTransport wire_;
};

} // namespace driver
