/*
 * Places a room's button by its position ID and decides at each tap whether the room opens. An
 * open room is passed to the `Enter` callback; a closed one unrolls a banner with the reason,
 * which rolls itself up again and is disposed of. The lock is a separate picture that addLock()
 * puts on top and the `roomUnlocked` signal removes.
 */
#include "game/lobby/RoomIcon.h"

#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/layout/LobbyScreenVars.h"

namespace game {

using Vars = LobbyScreenVars;

RoomIcon::RoomIcon(App& app, RoomInfo room, Enter enter)
    : View(app, {&app.lobby.assets}), room_(std::move(room)) {
    Button& icon = add(button(room_.name + "_Icon"));
    icon.at(Vars::iconRoomX(room_.lobby_pos_id), Vars::iconRoomY(room_.lobby_pos_id));
    icon.onTap([this, &icon, enter] {
        playSound("spinButton");
        // The level is read at the tap, so a level-up counts at once. It goes through `this`
        // because the constructor's parameter of the same name hides the member and isn't
        // captured.
        if (room_.opensAt(this->app.globals.CURRENT_LEVEL))
            enter(room_, icon);
        else if (!lockLable_)
            showLockLable();
    });
}

void RoomIcon::addLock() {
    // With a required level of 10, a player at 9 sees the lock and one at 10 doesn't.
    if (room_.req_level <= app.globals.CURRENT_LEVEL)
        return;
    Image& lock = add(image("lock"))
                      .at(Vars::locksIconsX(room_.lobby_pos_id), Vars::locksIconsY(room_.lobby_pos_id))
                      .untouchable();
    app.lobby.roomUnlocked.connect(lock.scope(), [this, &lock](const std::string& name) {
        if (name == room_.name)
            lock.dispose();
    });
}

void RoomIcon::showLockLable() {
    lockLable_ = add(make<Group>())
                     .at(Vars::lockLablesX(room_.lobby_pos_id), Vars::lockLablesY(room_.lobby_pos_id))
                     .untouchable();
    FrameAnimation& banner = lockLable_->add(animation("Level_Unlock_Anim_", 25)).once().frameDuration(14, 4);
    // A required level of 0 marks a room that isn't out yet; 12 gives "Need level: 12".
    const std::string reason =
        room_.req_level == 0 ? "Coming Soon" : "Need level: " + std::to_string(room_.req_level);
    TextField& text = lockLable_
                          ->add(label(reason, font::bold, Vars::roomLablesTxtWidth, Vars::roomLablesTxtHeight,
                                      Vars::roomLablesTxtSize))
                          .at(Vars::roomLablesTxtX, Vars::roomLablesTxtY)
                          .faded(0);
    tween(text, 0.1).to({.alpha = 1}).delay(0.2);
    banner.onEnd([this, &banner, &text] { hideLockLable(banner, text); });
}

void RoomIcon::hideLockLable(FrameAnimation& banner, TextField& text) {
    // Frames with no duration are passed over, so the banner closes faster than it opened and
    // doesn't linger on frame 14 again.
    for (const int skipped : {14, 13, 12, 11, 10, 9, 8, 6})
        banner.frameDuration(skipped, 0);
    // The member is cleared before the group is disposed of, so the next tap finds no label and
    // may show a new one.
    banner.onEnd([this] { std::exchange(lockLable_, nullptr)->dispose(); });
    banner.playBackward();
    tween(text, 0.1).to({.alpha = 0}).delay(0.2);
}

} // namespace game
