/*
 * Runs the bar of buttons beneath a slot machine and holds the player's bet. Line and bet buttons
 * change the bet and refresh the three value fields through betUpdate. Both spin buttons go
 * through pressSpin, which checks the stake against the balance, logs the press, locks the bet and
 * only then calls the spin handler. The buttons share one list, so setEnabled can switch them
 * together. One timer drives both the start and the end of the shine on the bet's plus button.
 */
#include "game/slots/Controls.h"

#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/TextParser.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/widgets/Bounce.h"

namespace game {

namespace {

using Vars = Slots1GamescreenVars;

// Positions of the captions in the app's text table.
constexpr int linesCaption = 4, betCaption = 5, totalCaption = 6;
constexpr Color captionColor = 0x397D88;

} // namespace

Controls::Controls(App& app, Art art, const RoomSkin& skin, Handlers handlers)
    : View(app, std::move(art)),
      handlers_(std::move(handlers)),
      bet_(linesOfRoom(app.globals.ROOM_NO), app.machine.betpLine) {
    add(image("Box_Total_UI")).at(Vars::totalbaseX, Vars::totalbaseY);
    add(image("Box_01_UI")).at(Vars::betbaseX, Vars::betbaseY);
    add(image("Box_01_UI")).at(Vars::linebaseX, Vars::linebaseY);
    drawButtons(skin.buttonEnding);
    addLineno(skin.lineNumbers);
    drawTexts();
    // Must come after drawTexts, which creates the fields that it fills.
    betUpdate();
}

// The bet given becomes the player's bet, so after a maximum bet the steppers go on from all lines
// and the top step.
void Controls::lockBet(const Bet& bet) {
    bet_ = bet;
    betUpdate();
    disableGameScreenButtons();
}

void Controls::announceBetStep() {
    // The step keeps its place in the new list, so the same step may now stand for a different
    // amount.
    bet_.setSteps(app.machine.betpLine);
    betUpdate();

    removeBetPlusShine();
    // The timer may be waiting to show a shine or to end one. Cancelling it here keeps an old
    // deadline from cutting the new shine short.
    shineTimer_.cancel();
    shineTimer_ = after(3, [this] { showShine(); });
}

void Controls::setEnabled(bool enabled) {
    btnEnabled_ = enabled;
    for (const auto& [button, up, down, off] : controls_) {
        button->enabled = enabled;
        // Controls without a greyed look, such as the home button and the line numbers, keep their
        // normal picture while disabled.
        button->setTextures(enabled || !off ? up : off, down);
    }
}

void Controls::drawButtons(const std::string& ending) {
    addControl(texture("Home_01_HUD"), texture("Home_02_HUD"), {}, {Vars::homebtnX, Vars::homebtnY})
        .onTap(handlers_.home);

    Button& maxBet = addControl("MaxBet_BTN_", "_UI", {Vars::maxbutX, Vars::maxbutY});
    // The maximum is worked out at the tap and not here, so it follows any steps that
    // announceBetStep has brought in since.
    maxBet.onTap([this, &maxBet] { pressSpin(maxBet, bet_.maximum(), "MaxBetClicked", {}); });

    addControl("Add_BTN_", ending, {Vars::lineaddX, Vars::lineaddY}).onTap(clicking([this] {
        stepLines(1);
    }));
    addControl("Less_BTN_", ending, {Vars::lineminusX, Vars::lineminusY}).onTap(clicking([this] {
        stepLines(-1);
    }));
    addControl("Add_BTN_", ending, {Vars::betaddX, Vars::betaddY}).onTap(clicking([this] { stepBet(1); }));
    addControl("Less_BTN_", ending, {Vars::betminusX, Vars::betminusY}).onTap(clicking([this] {
        stepBet(-1);
    }));
    addControl("PayTable_BTN_", ending, {Vars::paytablebuttX, Vars::paytablebuttY})
        .onTap(clicking(handlers_.paytable));

    Button& spin = addControl("Spin_", "_UI", {Vars::spinbutX, Vars::spinbutY});
    // The spin button is not wrapped in clicking, because pressSpin plays the sound that suits the
    // outcome.
    spin.onTap([this, &spin] {
        pressSpin(
            spin, bet_, "SpinClicked",
            {{"paylinesSelected", std::to_string(bet_.lines())}, {"betID", std::to_string(bet_.step())}});
    });
}

// Makes every line number a button that selects that many lines. In a room with few enough lines
// for one side, each number appears twice, at the skin's place and in a column on the right.
void Controls::addLineno(const std::vector<Point>& places) {
    const auto addNumber = [this](int line, Point place) {
        addControl(texture(std::to_string(line)), {}, {}, place).onTap(clicking([this, line] {
            setLines(line);
        }));
    };
    for (int line = 1; line <= bet_.maxPaylines(); ++line) {
        if (bet_.maxPaylines() <= Vars::linesPerSide)
            addNumber(line, {Vars::plinenoRightX, Vars::plinenoY(line)});
        addNumber(line, places.at(line - 1));
    }
}

void Controls::drawTexts() {
    const auto field = [this](double width, double height, double size) -> TextField& {
        return add(label("", font::regular, width, height, size)).bold();
    };
    const auto caption = [this](int position, TextField& words) {
        words.colored(captionColor).setText(app.texts.getTextMessage(position));
    };
    caption(linesCaption, field(Vars::linelabelWidth, Vars::linelabelHeight, Vars::linelabelSize)
                              .at(Vars::linelabelX, Vars::linelabelY));
    caption(betCaption, field(Vars::betPlineWidth, Vars::betPlineHeight, Vars::betlabelSize)
                            .at(Vars::betlabelX, Vars::betlabelY));
    caption(totalCaption, field(Vars::totalBetWidth, Vars::totalBetHeight, Vars::totallabelSize)
                              .at(Vars::totallabelX, Vars::totallabelY));

    // Only the value fields are kept, since the captions never change after this.
    nLineVal_ = field(Vars::nLineValWidth, Vars::nLineValHeight, Vars::linevalueSize)
                    .at(Vars::linevalueX, Vars::linevalueY);
    betPlineVal_ = field(Vars::betPlineValWidth, Vars::betPlineValHeight, Vars::betamtSize)
                       .at(Vars::betamtX, Vars::betamtY);
    totalBetVal_ = field(Vars::totalBetValWidth, Vars::totalBetValHeight, Vars::totalamtSize)
                       .at(Vars::totalamtX, Vars::totalamtY);
}

Button& Controls::addControl(Texture up, Texture down, Texture off, Point place) {
    // The button is made from the textures first; they are moved into the list only afterwards.
    Button& control = add(make<Button>(up, down)).at(place);
    controls_.push_back({control, std::move(up), std::move(down), std::move(off)});
    return control;
}

// Builds the three looks from a stem: Spin_ with the ending _UI gives Spin_01_UI, Spin_02_UI and
// Spin_03_UI.
Button& Controls::addControl(const std::string& stem, const std::string& ending, Point place) {
    // All rooms share the greyed looks.
    return addControl(texture(stem + "01" + ending), texture(stem + "02" + ending), texture(stem + "03_UI"),
                      place);
}

// Wraps an action so that the click sounds before it runs. The action is moved into the new
// callback, which can then outlive the argument.
Callback Controls::clicking(Callback action) {
    return [this, action = std::move(action)] {
        playClick();
        action();
    };
}

void Controls::pressSpin(Button& pressed, const Bet& bet, const std::string& event,
                         const net::Query& details) {
    // Called for every press, even one that leads to no spin.
    handlers_.spinPressed();
    // A total of 0 arises when the level offers no bet step; such a press is neither logged nor
    // answered with a sound.
    if (bet.total() <= 0)
        return;

    // A stake equal to the balance is covered: 100 against 100 is logged as High and spins, 101 as
    // Low and does not.
    const bool covered = bet.total() <= app.hud.balance();
    net::Query parameters{{"roomID", app.globals.ROOM_ID},
                          {"userLevel", std::to_string(app.globals.CURRENT_LEVEL)},
                          {"blc", covered ? "High" : "Low"}};
    parameters.insert(parameters.end(), details.begin(), details.end());
    logEvent(event, parameters);
    // This path returns before lockBet, so the chosen bet stays as it was and the buttons remain
    // usable.
    if (!covered) {
        playSound("outOfChips");
        navigate("showGetCash");
        return;
    }

    playSound("spinButton", 0.7);
    bounce(app, pressed);
    // The bet is locked before the handler runs, so the spin starts from the stake that was
    // checked and shown.
    lockBet(bet);
    handlers_.spin();
}

void Controls::setLines(int lines) {
    bet_.setLines(lines);
    betUpdate();
    // Told last, when the bet and its fields already hold the new, wrapped number of lines.
    handlers_.linesChosen();
}

void Controls::stepLines(int by) {
    // Going through setLines gives the steppers the same wrapping and the same notice as a tap on
    // a number.
    setLines(bet_.lines() + by);
}

void Controls::stepBet(int by) {
    // The shine points at the bet's plus button, so it goes as soon as the player changes the bet.
    removeBetPlusShine();
    bet_.stepBet(by);
    betUpdate();
}

// Has to follow every change of bet_, as the fields hold plain text and do not track it.
void Controls::betUpdate() {
    nLineVal_->setText(std::to_string(bet_.lines()));
    betPlineVal_->setText(decimal(bet_.perLine()));
    totalBetVal_->setText(decimal(bet_.total()));
}

// The shine covers the plus button at the same place, so it must be untouchable to let taps
// through. It ends after ten seconds if nothing removes it sooner.
void Controls::showShine() {
    betPlusShine_ = add(animation("Add_BTN_Animation_", 12))
                        .frameDuration(10, 2)
                        .at(Vars::betaddX, Vars::betaddY)
                        .untouchable();
    shineTimer_ = after(10, [this] { removeBetPlusShine(); });
}

void Controls::removeBetPlusShine() {
    // Callers do not check first, so this also runs when no shine has been made.
    if (betPlusShine_)
        betPlusShine_->dispose();
}

} // namespace game
