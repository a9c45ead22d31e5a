#pragma once

#include "game/core/View.h"

namespace game {

/// A show over the dimmed machine, with an amount for its host to count into. It lasts until it is disposed.
class WinShow : public View {
public:
    const Ref<TextField>& amount() const { return amount_; }

protected:
    WinShow(App& app, Art art);

    /// All that lies beneath the amount.
    Node& scene() { return *scene_; }
    void addAmount(std::string_view font, Color color, Point corner);

private:
    Ref<Node> scene_;
    Ref<TextField> amount_;
};

class JackpotShow : public WinShow {
public:
    JackpotShow(App& app, Art art);
};

/// Before the mega-win art has loaded it shows the amount alone.
class MegaWinShow : public WinShow {
public:
    MegaWinShow(App& app, Art art, Color amountColor);

    /// Where the count-up belongs: over the banner and under its title.
    Node& sparks() { return *sparks_; }
    /// Undims the machine, and in half a second takes the amount's corner there and its alpha to that.
    void windDown(Point corner, double alpha);

private:
    Ref<Node> sparks_;
};

/// The middle of the jackpot's amount, from where a mega win's sparks fly too.
Point showCentre();

} // namespace game
