#pragma once

#include "device/Keychain.h"
#include "device/desktop/Desktop.h"
#include "net/Query.h"

#include <map>
#include <memory>

namespace driver {

/// A desktop that only takes notes, and keeps its keychain in memory.
class RecordedDesktop : public device::Desktop, public device::Keychain {
public:
    /// Links and mail drafts, percent-decoded.
    std::vector<std::string> opened;
    /// Each is "title: body".
    std::vector<std::string> notified;
    std::map<std::string, std::string> secrets;
    /// Off is a desktop without a mail program.
    bool hasPrograms = true;
    /// Stands in for `secrets` in a game that starts afterwards.
    std::unique_ptr<device::Keychain> lastingKeychain;

    bool hasProgram(const std::string&) const override { return hasPrograms; }
    void launch(const std::string&, const std::string& argument) override {
        opened.push_back(net::percentDecode(argument));
    }
    void notify(const std::string& title, const std::string& body) override {
        notified.push_back(title + ": " + body);
    }
    device::Keychain& keychain() override { return lastingKeychain ? *lastingKeychain : *this; }

    std::optional<std::string> get(const std::string& key) override {
        const auto found = secrets.find(key);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }
    void set(const std::string& key, const std::string& value) override { secrets[key] = value; }
    void remove(const std::string& key) override { secrets.erase(key); }
};

} // namespace driver
