#pragma once

#include "device/desktop/Desktop.h"
#include "device/desktop/Errands.h"
#include "device/desktop/SecretKeychain.h"

#include <sys/types.h>

namespace device {

/// The desktop of whoever runs the game. What it can't do it says on standard error.
class UserDesktop : public Desktop {
public:
    explicit UserDesktop(const std::string& dataDir) : keychain_(dataDir) {}

    bool hasProgram(const std::string& name) const override;
    void launch(const std::string& program, const std::string& argument) override;
    void notify(const std::string& title, const std::string& body) override;
    SecretKeychain& keychain() override { return keychain_; }

private:
    SecretKeychain keychain_;
    Errands notices_;
    std::vector<pid_t> children_;
};

} // namespace device
