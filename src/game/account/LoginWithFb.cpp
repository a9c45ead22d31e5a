/*
 * Lays out a fixed panel of heading, question, list of benefits and one button, with positions and
 * sizes from `LoginWithFbVars` and art from the popups' assets. The button starts no Facebook
 * login itself; it only navigates to "logout".
 */
#include "game/account/LoginWithFb.h"

#include "game/core/MenuBarState.h"
#include "game/layout/LoginWithFbVars.h"

namespace game {

namespace {

// Adjacent literals join into one string for a single label, so each line but the last has to
// bring its own line break.
constexpr const char* benefits = "1. Invite Friends On FB To Compete With Them. \n"
                                 "2. Friends Help You Collect More Coins. \n"
                                 "3. Play Slots With Friends’ Pictures. \n"
                                 "4. Share Winnings With Friends. \n"
                                 "5. Gift Game Items To Friends. \n"
                                 "And Much More... \n"
                                 "So Why Wait?";

} // namespace

LoginWithFb::LoginWithFb(App& app) : View(app, {&app.popups.assets}) {
    using Vars = LoginWithFbVars;
    add(label("Login With Facebook", font::impact, Vars::loginFBHeaderWidth, Vars::loginFBHeaderHeight,
              Vars::loginFBHeaderSize))
        .at(Vars::loginFBHeaderX, Vars::loginFBHeaderY);
    add(label("What's Are The Benefits?", font::regular, Vars::whyWidth, Vars::whyHeight, Vars::whySize))
        .at(Vars::whyX, Vars::whyY);
    add(label(benefits, font::regular, Vars::messageWidth, Vars::messageHeight, Vars::messageSize))
        .at(Vars::messageX, Vars::messageY);
    // `LoginPage` then runs the real login, which keeps the token and login type handled in one
    // place.
    add(button("Accept_BTN_02", "Accept_BTN_01"))
        .at(Vars::fbLoginX, Vars::fbLoginY)
        .label("Login With FB Now!", style(font::impact, Vars::fbLoginSize, 0x0B2639))
        .onTap([this] { navigate("logout"); });
}

} // namespace game
