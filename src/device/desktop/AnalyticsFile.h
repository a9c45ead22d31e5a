#pragma once

#include "device/Analytics.h"
#include "net/Field.h"

#include <cstdint>
#include <map>

namespace engine {
class Clock;
}

namespace device {

/// Appends one line of JSON for each event, its "time" in seconds of the run. A full file takes the
/// place of the one before it (the path followed by ".1"), so the two never pass twice the limit. What
/// can't be written is lost in silence: the game must not stop for its statistics.
class AnalyticsFile : public Analytics {
public:
    AnalyticsFile(const engine::Clock& clock, std::string path, std::uintmax_t limitBytes = 1 << 20);

    /// Where a data folder has its file.
    static std::string pathIn(const std::string& dataDir) { return dataDir + "/analytics.jsonl"; }

    /// The key stays out of the file.
    void startSession(const std::string& key) override;
    void endSession() override;
    void logEvent(const std::string& name, const net::Query& parameters = {}) override;
    void startTimedEvent(const std::string& name) override;
    void endTimedEvent(const std::string& name) override;

private:
    void write(const char* type, const net::Json& details);

    const engine::Clock& clock_;
    std::string path_;
    std::uintmax_t limitBytes_;
    std::map<std::string, double> startTimes_;
};

} // namespace device
