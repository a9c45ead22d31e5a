#pragma once

#include "device/Keychain.h"

#include <map>
#include <memory>

namespace device {

/// Keeps its values in the desktop's secret service, apart from those of other data folders. Where there
/// is no such service they last for the run, and one line on standard error says so. Only its first use
/// waits for the service, and no longer than it takes to unlock a keyring.
class SecretKeychain : public Keychain {
public:
    explicit SecretKeychain(const std::string& dataDir);
    ~SecretKeychain() override;

    /// Has that wait now, when no frame would stand still for it.
    void open() { values(); }

    std::optional<std::string> get(const std::string& key) override;
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;

private:
    class Service;
    using Values = std::map<std::string, std::string>;

    Values& values();

    std::unique_ptr<Service> service_;
    std::optional<Values> values_;
};

} // namespace device
