#include "device/desktop/AnalyticsFile.h"

#include "engine/Clock.h"
#include "net/PrivateFiles.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace device {

namespace {

double rounded(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

} // namespace

AnalyticsFile::AnalyticsFile(const engine::Clock& clock, std::string path, std::uintmax_t limitBytes)
    : clock_(clock), path_(std::move(path)), limitBytes_(limitBytes) {}

void AnalyticsFile::startSession(const std::string& /*key*/) {
    write("startSession", net::Json::object());
}

void AnalyticsFile::endSession() {
    write("endSession", net::Json::object());
}

void AnalyticsFile::logEvent(const std::string& name, const net::Query& parameters) {
    net::Json details{{"name", name}};
    for (const auto& [key, value] : parameters)
        details["parameters"][key] = value;
    write("event", details);
}

void AnalyticsFile::startTimedEvent(const std::string& name) {
    startTimes_[name] = clock_.now();
    write("startTimedEvent", {{"name", name}});
}

void AnalyticsFile::endTimedEvent(const std::string& name) {
    if (const auto start = startTimes_.extract(name))
        write("endTimedEvent", {{"name", name}, {"seconds", rounded(clock_.now() - start.mapped())}});
}

void AnalyticsFile::write(const char* type, const net::Json& details) {
    net::Json record{{"time", rounded(clock_.now())}, {"type", type}};
    record.update(details);
    const std::string line = record.dump(-1, ' ', false, net::Json::error_handler_t::replace) + "\n";
    if (line.size() > limitBytes_)
        return;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error && size + line.size() > limitBytes_) {
        std::filesystem::rename(path_, path_ + ".1", error);
        if (error)
            return;
    }
    try {
        net::makePrivateFile(path_);
    } catch (const std::system_error&) {
        return;
    }
    std::ofstream(path_, std::ios::app) << line;
}

} // namespace device
