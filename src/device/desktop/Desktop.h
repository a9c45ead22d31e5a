#pragma once

#include <string>
#include <vector>

namespace device {

class Keychain;

/// Everything by which the services reach out of the window. Runs without a user bring one that only
/// takes notes. No call here waits for the other side.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual bool hasProgram(const std::string& name) const = 0;
    /// Starts the program with this one argument, which no shell reads.
    virtual void launch(const std::string& program, const std::string& argument) = 0;
    virtual void notify(const std::string& title, const std::string& body) = 0;
    virtual Keychain& keychain() = 0;
};

} // namespace device
