#pragma once

#include <optional>
#include <string>

namespace device {

/// Small secrets that outlast the run.
class Keychain {
public:
    virtual ~Keychain() = default;

    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
};

} // namespace device
