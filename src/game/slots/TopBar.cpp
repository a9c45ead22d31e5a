/*
 * Builds the bar across the top of a machine, back to front: plates, buttons, picture, XP bar,
 * texts. After that nobody has to push numbers into it, because its fields and the XP bar
 * subscribe to state shared through the lobby and the HUD. Only the icon and the particles are
 * kept as members, since the accessors in the header hand them out or start them later.
 */
#include "game/slots/TopBar.h"

#include "engine/ProgressBar.h"
#include "game/account/FacebookFriendsPic.h"
#include "game/core/Assets.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/layout/Slots1GamescreenVars.h"

namespace game {

namespace {

using Vars = Slots1GamescreenVars;

/// The lobby's own field stays the one that the text knows.
void mirror(SharedText& text, TextField& field) {
    // The watch is tied to the field's own scope, which is what lets the callback hold a bare
    // reference to the field.
    text.watch(field.scope(), [&field](const std::string& words) { field.setText(words); });
}

} // namespace

TopBar::TopBar(App& app, Art art, const RoomSkin& skin, Callback onSettings) : View(app, std::move(art)) {
    drawPlates();
    add(button("Settings_01_HUD", "Settings_02_HUD"))
        .at(Vars::settingiconX, Vars::settingiconY)
        .onTap([this, onSettings = std::move(onSettings)] {
            playClick();
            onSettings();
        });
    add(button("Add_Coin_BTN_01_HUD", "Add_Coin_BTN_02_HUD"))
        .at(Vars::cashaddbutX, Vars::cashaddbutY)
        .onTap([this] {
            playClick();
            navigate("store");
        });
    drawProfilePicture(skin.guestAvatar);
    setupProgressbar1();
    drawTexts();
}

// Worked out from the layout alone, so callers can aim at the balance without having a bar at
// hand.
Point TopBar::balanceCentre() {
    return Rect{Vars::cashlabelX, Vars::cashlabelY, Vars::balanceValWidth, Vars::balanceValHeight}.centre();
}

// Called first in the constructor, so that whatever is added later lies on top of the plates. The
// profile, the jackpot and the cash share one plate texture.
void TopBar::drawPlates() {
    add(image("Place_Holder_HUD")).at(Vars::profilebaseX, Vars::profilebaseY);
    add(image("Place_Holder_HUD")).at(Vars::jackpotbaseX, Vars::jackpotbaseY);
    add(image("Place_Holder_HUD")).at(Vars::cashbaseX, Vars::cashbaseY);
    add(image("Level_Base_HUD")).at(Vars::levelbaseX, Vars::levelbaseY);
    add(image("Jackpot_icon_HUD")).at(Vars::jackpoticonX, Vars::jackpoticonY);
    cashicon_ = add(image("Coin_HUD")).at(Vars::cashiconX, Vars::cashiconY);
}

// Starts with the stock picture and replaces it where something better is known: the player's own
// for a Facebook player, else the chosen guest avatar. The stock one stays when the avatar's
// texture isn't found or the room's skin doesn't want guest avatars. The frame is added after the
// picture and so covers its edge.
void TopBar::drawProfilePicture(bool guestAvatar) {
    const GlobalVars& globals = app.globals;
    Image& picture = add(image("Profile_Image_HUD")).at(Vars::profilepicX, Vars::profilepicY);
    add(image("Profile_Frame_HUD")).at(Vars::profileFramepicX, Vars::profileFramepicY);
    if (globals.facebookPlayer()) {
        FacebookFriendsPic(app).loadFacebookFriendsPic(globals.FACEBOOK_USER_ID, picture.scaled(0.93),
                                                       "square");
    } else if (Texture avatar =
                   app.lobby.leaderboardAssets.findTexture("profilePic" + globals.GUEST_IMAGE_ID);
               avatar && guestAvatar) {
        picture.scaled(0.92).setTexture(std::move(avatar));
    }
}

void TopBar::setupProgressbar1() {
    const Texture fill = texture("XP_Progress_Highlight_HUD");
    add(image("XP_Progress_Frame_HUD")).at(Vars::xpbarX, Vars::xpbarY);
    ProgressBar& bar = add(make<ProgressBar>(texture("XP_Progress_Base_HUD"), fill, Vars::xpFillInset))
                           .at(Vars::xpbarX, Vars::xpbarY);
    // The range goes in before the value, so that after a change of level the new XP is set
    // against the bounds it belongs to.
    app.lobby.progress.watch(scope(), [&bar](const XpProgress& xp) {
        bar.setRange(xp.minimum, xp.maximum);
        bar.setValue(xp.value);
    });

    // The particles are clipped to a strip just smaller than the fill, so they can't stray outside
    // the bar: a fill 200 wide and 20 high gives a strip of 196 by 18. They start at its left
    // edge, halfway up.
    const Rect shine{Vars::xpbarX + Vars::xpParticleOffset, Vars::xpbarY + Vars::xpParticleOffset,
                     fill.width() * 0.98, fill.height() * 0.9};
    xpParticles_ = add(make<Clipped>(shine))
                       .add(app.embedded.particles("XPParticleValues", "XPParticle"))
                       .emitAt(shine.x, shine.centre().y);
}

// The name is written once, while the other four labels start empty and get their words from the
// shared texts.
void TopBar::drawTexts() {
    add(label(app.hud.clippedName(), font::bold, Vars::playerNameValWidth, Vars::playerNameValHeight,
              Vars::playerNameSize))
        .at(Vars::playernameX, Vars::playernameY)
        .aligned(Align::Left);
    mirror(app.lobby.levelNoTxt,
           add(label("", font::bold, Vars::levelValWidth, Vars::levelValHeight, Vars::levelnoSize))
               .at(Vars::levelnoX, Vars::levelnoY));
    mirror(app.lobby.xpTxt, add(label("", font::regular, Vars::xpValWidth, Vars::xpValHeight, Vars::xpSize))
                                .at(Vars::xpX, Vars::xpY)
                                .colored(0x000001)
                                .bold());
    app.hud.jackpotVal.showIn(
        add(label("", font::bold, Vars::jackpotValWidth, Vars::jackpotValHeight, Vars::jackpotSize))
            .at(Vars::jackpotX, Vars::jackpotY));
    app.hud.balanceVal.showIn(
        add(label("", font::bold, Vars::balanceValWidth, Vars::balanceValHeight, Vars::cashlabelSize))
            .at(Vars::cashlabelX, Vars::cashlabelY));
}

} // namespace game
