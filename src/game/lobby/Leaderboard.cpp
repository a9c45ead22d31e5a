/*
 * Shows the leaderboard as a panel that slides in and out at the tap of a tab, with the winners in
 * a scrolling list and the player's own picture, rank, name and points. The art is loaded on first
 * use, and then everything is built once, hidden. Opening and closing share one slide, which
 * blocks input until it has ended. Rank, points and list are read while building; the name follows
 * its shared value, and a guest's avatar is looked up again at each opening.
 */
#include "game/lobby/Leaderboard.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/MenuBarState.h"
#include "game/core/Numbers.h"
#include "game/core/Paths.h"
#include "game/layout/LeaderboardVars.h"
#include "game/lobby/LeaderRows.h"
#include "game/widgets/Viewport.h"

namespace game {

using Vars = LeaderboardVars;

namespace {

// Used for the panel and the tab alike, so that they move and arrive together.
constexpr double slideSeconds = 0.3;
constexpr Color golden = 0xFFE27A, plum = 0x2A0A4C;

// A player whose first name is just "Guest" is told apart by the login id: with 4711 the label
// reads "Guest 4711". Other names come clipped from the HUD.
std::string ownName(const App& app) {
    if (app.globals.REDAZUD_PLAYER_FIRSTNAME == "Guest")
        return "Guest " + app.globals.LMG_USER_LOGINID.value_or("");
    return app.hud.clippedName();
}

} // namespace

Leaderboard::Leaderboard(App& app) : View(app, {&app.lobby.leaderboardAssets, &app.lobby.assets}) {
    app.popups.popupOpen.watch(scope(), [this](bool open) { visible = !open; });
}

void Leaderboard::onAddedToStage() {
    // The art outlives this view, so a later leaderboard draws at once instead of loading it
    // again.
    if (app.globals.LEADERBOARD_LOADED)
        return drawLeaderboard();
    app.lobby.leaderboardAssets.enqueue(artPath("Leaderboard", "Leaderboard.xml")).load(scope(), [this] {
        drawLeaderboard();
        // Set last, because `GuestProfile` waits for this flag and then draws with the same art.
        app.globals.LEADERBOARD_LOADED = true;
    });
}

void Leaderboard::drawLeaderboard() {
    shim_ = add(shim(0.3)).hidden();
    panel_ = add(make<Group>()).at(Vars::lbBaseX, 0).hidden();
    panel_->add(image("LeaderBoard_BG"));
    panel_
        ->add(label("Top Winners", font::impact, Vars::lbHeadingWidth, Vars::lbHeadingHeight,
                    Vars::lbHeadingSize))
        .at(Vars::lbHeadingX, Vars::lbHeadingY)
        .colored(golden)
        .outlined(plum);
    // The panel's visibility is the only record of open or closed. It turns true before the slide
    // in and false after the slide out, and the tab is disabled meanwhile, so a tap never meets a
    // half-open panel.
    tab_ = add(button("BTN_Leaders_Open_01", "BTN_Leaders_Open_02"))
               .at(Vars::leaderboardButtonX, Vars::leaderboardButtonY)
               .onTap([this] { panel_->visible ? closeLeaderboard() : openLeaderboard(); });
    tween(*tab_, 0.5).from({.alpha = 0});

    if (!app.globals.facebookPlayer())
        app.lobby.updateGuestImage.emit();
    loadLeaders();
    addSelfPicture();
    addSelfLable();
}

void Leaderboard::loadLeaders() {
    Viewport& window =
        panel_->add(make<Viewport>(Vars::recWidth, Vars::recHeight)).at(Vars::recX, Vars::recY);
    list_ = window.add(make<Scroller>(Axis::Vertical, Vars::recWidth, Vars::recHeight));
    // The rows are a snapshot of the array at this moment; opening the panel again does not
    // rebuild them.
    list_->content().add(make<LeaderRows>(app, app.globals.LEADERBOARD_ARRAY));
}

void Leaderboard::addSelfPicture() {
    const Point corner{Vars::selfPicBaseX + Vars::playerImageOffset,
                       Vars::selfPicBaseY + Vars::playerImageOffset};
    selfPicture_ =
        panel_->add(image("Leader_Image")).at(corner).scaled(Vars::selfPicScaleX, Vars::selfPicScaleY);
    // Added after the picture, so the frame covers its edges; it starts `selfFrameOffset` further
    // left and higher.
    panel_->add(image("Profile_Frame_Lobby"))
        .at(corner.x - Vars::selfFrameOffset, corner.y - Vars::selfFrameOffset);
    if (app.globals.facebookPlayer())
        FacebookFriendsPic(app).loadFacebookFriendsPic(app.globals.FACEBOOK_USER_ID, *selfPicture_, "large");
    showAvatar();
}

void Leaderboard::showAvatar() {
    // A Facebook player's picture is left alone, which lets `openLeaderboard` call this for
    // everyone.
    if (!app.globals.facebookPlayer())
        selfPicture_->setTexture(findTexture("profilePic" + app.globals.GUEST_IMAGE_ID));
}

void Leaderboard::addSelfLable() {
    const GlobalVars& globals = app.globals;
    panel_
        ->add(label(globals.PLAYER_RANK, font::impact, Vars::selfRankTxtWidth, Vars::selfRankTxtHeight,
                    Vars::selfRankTxtSize))
        .at(Vars::selfRankTxtX, Vars::selfRankTxtY)
        .colored(0x4A2204);
    // Gives the shared name its first value before a label is attached; `GuestProfile` later
    // writes to the same one.
    app.lobby.selfPlayerName.set(ownName(app));
    app.lobby.selfPlayerName
        .showIn(panel_->add(label("", font::impact, Vars::selfPlayerNameWidth, Vars::selfPlayerNameHeight,
                                  Vars::selfPlayerNameSize)))
        .at(Vars::selfPlayerNameX, Vars::selfPlayerNameY);

    // Returns the new field, so that caption and value share font and size but get their own place
    // and colour.
    const auto points = [this](const std::string& text) -> TextField& {
        return panel_->add(
            label(text, font::bold, Vars::selfPointsValWidth, Vars::selfPointsHeight, Vars::selfPointsSize));
    };
    points("Points:").at(Vars::selfPointsX, Vars::selfPointsY).colored(0xD9C2FF);
    points(decimal(globals.TOTAL_WON)).at(Vars::selfPointsValTxtX, Vars::selfPointsValTxtY).colored(golden);
}

void Leaderboard::openLeaderboard() {
    // Each opening starts at the top of the list, wherever it was left.
    list_->scrollTo(0);
    shim_->visible = panel_->visible = true;
    slide(0, Vars::leaderboardButtonRollX, [this] {
        tab_->setTextures(texture("BTN_Leaders_Close_01"), texture("BTN_Leaders_Close_02"));
        // The guest may have chosen another one since the last look.
        showAvatar();
    });
}

void Leaderboard::closeLeaderboard() {
    // Hiding waits for the end of the slide, or the panel would vanish instead of moving out.
    slide(Vars::lbBaseX, Vars::leaderboardButtonX, [this] {
        tab_->setTextures(texture("BTN_Leaders_Open_01"), texture("BTN_Leaders_Open_02"));
        shim_->visible = panel_->visible = false;
    });
}

void Leaderboard::slide(double panelX, double tabX, Callback then) {
    playClick();
    // Stays off for the whole slide, so no second slide can start against the running one.
    tab_->enabled = list_->touchable = false;
    tween(*panel_, slideSeconds).to({.x = panelX});
    // Only the tab's tween reports the end, which is enough as both take equally long. `then` is
    // captured by value because it runs after this method has returned.
    tween(*tab_, slideSeconds).to({.x = tabX}).onEnd([this, then] {
        tab_->enabled = list_->touchable = true;
        then();
    });
}

} // namespace game
