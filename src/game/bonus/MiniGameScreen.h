#pragma once

#include "game/bonus/MiniGameOutcome.h"
#include "game/bonus/StartButton.h"
#include "game/core/Screen.h"

namespace game {

class LoadingRing;

/// The answer to one play.
struct PlayResult {
    /// Always one to act out: a colour that the game doesn't know has been logged, and replaced by the
    /// one that fits the payout.
    MiniGameOutcome outcome = MiniGameOutcome::Red;
    /// In the balance already.
    double payout = 0;
};

/// The frame of every bonus game. It dims the room and turns a loading ring; the game then loads its art
/// and plays, in the order that suits it, acts the answers out and ends with `showResult`.
class MiniGameScreen : public Screen {
protected:
    /// The result popup raises `hideId`.
    MiniGameScreen(App& app, std::string hideId);

    /// Runs once, with the shim and the ring on the stage.
    virtual void start() = 0;

    /// Queues a file of "sounds/SFX/", which becomes an effect of that name when loading ends.
    void enqueueSound(const std::string& name, const std::string& file);
    /// Loads the files of the game's art folder and the queued sounds, takes the ring away and calls `draw`.
    void getAtlas2(std::string_view folder, std::initializer_list<std::string_view> files, Callback draw);
    /// The start control of a game that borrows the room's art.
    Ref<StartButton> roomSpinButton(Callback onPress) const;

    /// Sends one play, credits its payout and only then calls `actOut`. A failure leads to "logout".
    void placeLmcCreditBet(double wager, std::function<void(const PlayResult&)> actOut);
    /// The one play of a game that wagers all that the spin awarded.
    void playWholeCredit(std::function<void(const PlayResult&)> actOut);

    /// Posts that a bonus game was played to its end, if the player allows posts.
    void publishAchievement();
    /// Lays the result popup over the game. It credits nothing.
    void showResult(double amount);

private:
    void onAddedToStage() final;

    std::string hideId_;
    Ref<LoadingRing> progressFrame_;
    std::vector<std::string> sounds_;
};

} // namespace game
