#pragma once

#include "soak/Ledger.h"
#include "soak/Tally.h"

namespace soak {

/// Decides, by chance, the fate of each request of the session, and tells the ledger.
class Storm {
public:
    Storm(driver::Session& session, engine::Random& random, Ledger& ledger, Tally& tally);
    ~Storm();

    /// The share of the requests that meet with a mishap.
    double force = 0;
    /// Seconds that any request, and any answer, may take.
    double latency = 0;

private:
    driver::Fate fateOf(net::HttpRequest& request);
    void strike(driver::Fate& fate, net::HttpRequest& request, const Ledger::Entry& entry);
    void deliverDamaged(const Ledger::Entry& entry, net::HttpResponse& response);
    void damage(std::string& bytes);
    double someDelay();

    driver::Session& session_;
    engine::Random& random_;
    Ledger& ledger_;
    Tally& tally_;
    /// The gateway's latest answer, and the run of the game that it was for.
    net::HttpResponse formerAnswer_;
    engine::Lifetime formerRun_;
    int formerSequence_ = 0;
};

} // namespace soak
