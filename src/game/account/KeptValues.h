#pragma once

#include <string>

namespace game {

class App;

/// What the game keeps in the device's keychain. Only iOS has one: on Android nothing is written, and
/// every value is empty, as a missing one is.
class KeptValues {
public:
    explicit KeptValues(App& app) : app_(app) {}

    std::string get(const std::string& key) const;
    void set(const std::string& key, const std::string& value) const;
    void remove(const std::string& key) const;

private:
    App& app_;
};

} // namespace game
