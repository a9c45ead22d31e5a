#pragma once

namespace game {

class App;

class RateApp {
public:
    explicit RateApp(App& app) : app_(app) {}

    /// On iOS, asks the player to rate the game, until they have answered.
    void postRateUs() const;
    void openRatePage() const;

private:
    App& app_;
};

} // namespace game
