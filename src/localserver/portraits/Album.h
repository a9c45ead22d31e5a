#pragma once

#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace localserver {

/// Keeps a few hundred portraits, since every login and every list asks for the same faces. For any thread.
class Album {
public:
    std::string png(std::string_view id, int width, int height);

private:
    std::mutex mutex_;
    std::map<std::tuple<std::string, int, int>, std::string> portraits_;
};

} // namespace localserver
