/*
 * Fills the settings popup with an about section and a scrolling list of switches and action
 * buttons. A switch writes straight into the global preference it was given, applies the change to
 * the sound players where there is one, and sends it to the server through store(), which blocks
 * the switches concerned until the answer. The actions hand over to the mail, rating, fan page and
 * logout code.
 */
#include "game/lobby/SettingsPopup.h"

#include "engine/Scroller.h"
#include "game/account/RateApp.h"
#include "game/account/Virality.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/layout/SettingsPopupVars.h"
#include "game/widgets/CheckBox.h"
#include "game/widgets/PopupFrame.h"
#include "game/widgets/Viewport.h"

namespace game {

using Vars = SettingsPopupVars;

SettingsPopup::SettingsPopup(App& app) : View(app, popupArt(app)) {}

void SettingsPopup::onAddedToStage() {
    add(make<PopupFrame>(app, "Settings", "Setting_Lobby_01"));
    add(image("Profile_Base")).at(Vars::profileBaseX, Vars::profileBaseY);
    drawAbout();
    drawList();
}

void SettingsPopup::drawAbout() {
    add(action("Reach Us", [this] {
        Virality(app).sendMail(MailKind::Support);
    })).at(Vars::supportX, Vars::supportY);
    add(label("Larkmoor Vedovo ID: ", font::regular, Vars::userSumLableWidth, Vars::userSumLableHeight,
              Vars::userSumLableSize))
        .at(Vars::userSumLableX, Vars::userSumLableY);
    // Without a login ID the prefix stands alone.
    add(label("LMC21960" + app.globals.LMG_USER_LOGINID.value_or(""), font::regular, Vars::vedovoIdWidth,
              Vars::vedovoIdHeight, Vars::vedovoIdSize))
        .at(Vars::vedovoIdX, Vars::vedovoIdY)
        .bold()
        .colored(0xFFD95A);
    add(label("Larkmoor Vedovo\nis developed by\nLarkmoor Games\n" + app.settings.companyForm +
                  "\n\n\nSupport/Feedback:",
              font::regular, Vars::developedByWidth, Vars::developedByHeight, Vars::developedBySize))
        .at(Vars::developedByX, Vars::developedByY);
}

void SettingsPopup::drawList() {
    add(image("Settings_List_Base")).at(Vars::listBaseX, Vars::listBaseY);
    Scroller& scroller = add(make<Viewport>(Vars::recWidth, Vars::recHeight))
                             .at(inPopup(Vars::recX, Vars::recY))
                             .add(make<Scroller>(Axis::Vertical, Vars::recWidth, Vars::recHeight));
    // The content is longer than the window by `lableHeight` less `scrollHeight`, and that is how
    // far the list can travel.
    scroller.setContentLength(Vars::recHeight + Vars::lableHeight - Vars::scrollHeight);
    // The rows keep the layout's own y values; the shift brings a row at `lableY` to `listMargin`
    // below the top.
    list_ = scroller.content().add(make<Group>()).at(0, Vars::listMargin - Vars::lableY);
    drawSwitches();
    drawActions();
}

void SettingsPopup::drawSwitches() {
    allowNotification_ = toggle(app.globals.LOCAL_NOTIFICATION, [this] {
        store("send_local_notification", app.globals.LOCAL_NOTIFICATION, LmcUserEvent::LOCAL_NOTIFICATION,
              {allowNotification_});
    });
    // Music and game sounds are both answered by `LMC_SETTINGS`, so each blocks the two of them.
    // Otherwise the answer to one could be taken for the other's.
    backgroundMusic_ = toggle(app.globals.GAME_MUSIC, [this] {
        app.music.muteAll(!app.globals.GAME_MUSIC);
        store("bg_music", app.globals.GAME_MUSIC, LmcUserEvent::LMC_SETTINGS, {backgroundMusic_, gameSound_});
    });
    gameSound_ = toggle(app.globals.GAME_SFX, [this] {
        app.soundFXs.muteAll(!app.globals.GAME_SFX);
        // Effects and voices share one preference, so both have to be muted together. Muting is
        // the opposite of the preference, hence the negation.
        app.voiceOvers.muteAll(!app.globals.GAME_SFX);
        store("game_sound", app.globals.GAME_SFX, LmcUserEvent::LMC_SETTINGS, {backgroundMusic_, gameSound_});
    });
    addRow("Local Notification:", Vars::allowNotificationY, allowNotification_);
    addRow("Background Music:", Vars::backgroundMusicY, backgroundMusic_);
    addRow("Game Sounds:", Vars::gameSoundY, gameSound_);
}

void SettingsPopup::drawActions() {
    addRow("Rate The Game:", Vars::rateGameY, action("Rate App", [this] { RateApp(app).openRatePage(); }));
    addRow("Visit FB Fan Page:", Vars::fbFanPageY, action("Fan Page", [this] { Virality(app).fbFanPage(); }));
    addRow("Switch To Another User:", Vars::anotherUserY, action("Switch", [this] { switchUser(); }));
    addRow("Email App To A Friend:", Vars::recoTweetY,
           action("Mail", [this] { Virality(app).sendMail(MailKind::TellAFriend); }));
}

void SettingsPopup::addRow(const std::string& caption, double y, const Ref<Button>& control) {
    // The caption is as tall as its control, so that the two line up in the row.
    list_->add(label(caption, font::regular, Vars::lableWidth, control->height(), Vars::lableSize))
        .at(Vars::lableX, y)
        .aligned(Align::Left);
    // Controls differ in width but end at the same right edge: one 80 wide starts 80 to the left
    // of `controlRight`.
    list_->add(control).at(Vars::controlRight - control->width(), y);
}

// The preference is held by reference and must outlive the button, as the fields of the global
// state do. It is written before `changed` runs, since the callbacks read the new value from
// there.
Ref<Button> SettingsPopup::toggle(bool& preference, Callback changed) {
    return make<CheckBox>(texture("Off_Btn"), texture("On_Btn"), preference, [&preference, changed](bool on) {
        preference = on;
        changed();
    });
}

Ref<Button> SettingsPopup::action(const std::string& caption, Callback run) {
    return button("Other_Btn_1", "Other_Btn_2")
        ->label(caption, style(font::regular, Vars::rateGameSize))
        .onTap(std::move(run));
}

void SettingsPopup::store(const std::string& key, bool on, LmcUserEvent answer,
                          const std::vector<Ref<Button>>& switches) {
    // Captures a copy of the list, because the callers pass a temporary that is gone when the
    // answer comes.
    const auto enable = [switches](bool enabled) {
        for (const Ref<Button>& control : switches)
            control->enabled = enabled;
    };
    enable(false);
    // The call is bound to this view's scope, and the value travels as "1" or "0".
    Lmc(app, scope())
        .on(answer, [enable](const Field&) { enable(true); })
        .makeCall("UserPref.update", {{"data", key}, {"value", on ? "1" : "0"}});
}

void SettingsPopup::switchUser() {
    // Silences what is still playing before the lobby is left. A Facebook player is logged out
    // there too, ahead of the navigation that guests take as well.
    app.music.stopAllSounds();
    app.soundFXs.stopAllSounds();
    if (app.globals.facebookPlayer())
        Facebook(app).logout();
    navigate("logout");
}

} // namespace game
