#pragma once

#include "net/CurlTransport.h"

#include <list>
#include <set>
#include <vector>

namespace driver {

/// Whether the action, or any other text, stands in the request's body or in its address before the query.
bool mentions(const net::HttpRequest& request, const std::string& action);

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
        double due = 0;
    };

    void arrive(Trip trip);
    void await(double frameSeconds);

    const Weather& weather_;
    std::vector<net::HttpRequest>& sent_;
    double patience_;
    bool hostIsSilent_ = false;
    double now_ = 0;
    std::vector<Trip> leaving_;
    std::list<Trip> arrived_;
    net::CurlTransport wire_;
};

} // namespace driver
