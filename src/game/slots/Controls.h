#pragma once

#include "game/core/View.h"
#include "game/slots/Bet.h"
#include "game/slots/RoomKind.h"

namespace game {

/// The buttons that rest during a spin, and the bet that they set.
class Controls : public View {
public:
    struct Handlers {
        Callback home, paytable;
        /// The number of lines has been set, perhaps to what it was.
        Callback linesChosen;
        /// A bet that the balance covers has been placed.
        Callback spin;
        /// Either spin button has been pressed, whatever comes of it.
        Callback spinPressed;
    };

    Controls(App& app, Art art, const RoomSkin& skin, Handlers handlers);

    const Bet& bet() const { return bet_; }

    bool enabled() const { return btnEnabled_; }
    void enableGameScreenButtons() { setEnabled(true); }
    void disableGameScreenButtons() { setEnabled(false); }
    /// Shows that bet, and disables the buttons while it is played.
    void lockBet(const Bet& bet);

    /// Takes the current machine's bet steps anew, and soon draws the eye to the bet-plus button.
    void announceBetStep();

private:
    struct Control {
        Ref<Button> button;
        Texture up, down, off;
    };

    void setEnabled(bool enabled);
    void drawButtons(const std::string& ending);
    void addLineno(const std::vector<Point>& places);
    void drawTexts();
    /// Without an `off` texture it keeps its look.
    Button& addControl(Texture up, Texture down, Texture off, Point place);
    /// From the three textures whose names differ by "01", "02" and "03".
    Button& addControl(const std::string& stem, const std::string& ending, Point place);
    /// Runs the action after the click.
    Callback clicking(Callback action);

    void pressSpin(Button& pressed, const Bet& bet, const std::string& event, const net::Query& details);
    void setLines(int lines);
    void stepLines(int by);
    void stepBet(int by);
    void betUpdate();
    void showShine();
    void removeBetPlusShine();

    Handlers handlers_;
    Bet bet_;
    bool btnEnabled_ = true;
    std::vector<Control> controls_;
    Ref<TextField> nLineVal_, betPlineVal_, totalBetVal_;
    Ref<Node> betPlusShine_;
    Timer shineTimer_;
};

} // namespace game
