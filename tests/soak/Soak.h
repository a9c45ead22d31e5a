#pragma once

#include "soak/Player.h"
#include "soak/Storm.h"

#include <deque>

namespace soak {

/// One seeded run of the whole game: spells of random play in changing weather, each followed by the
/// checks. Odd seeds take the Android paths, even ones the iOS paths. A longer run begins as a shorter one.
class Soak {
public:
    explicit Soak(std::uint64_t seed);

    /// Throws at the first check that fails, with the last moves and what is in sight.
    void run(double minutes);

    const Tally& tally() const { return tally_; }
    driver::Session& session() { return session_; }

private:
    void playSpell();
    void changeWeather();
    void arrangeLuck();
    void arrangeAccount();
    void comeToRest();
    void restart();
    void inspect();
    void note(const std::string& line);

    driver::Session session_;
    engine::Random random_;
    Tally tally_;
    Ledger ledger_{session_};
    Storm storm_{session_, random_, ledger_, tally_};
    Player player_{session_, random_, tally_};
    std::deque<std::string> lastMoves_;
};

} // namespace soak
