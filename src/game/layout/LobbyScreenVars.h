#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The lobby and the buttons of its menu bar.
struct LobbyScreenVars {
    // Room strip
    static constexpr Metric roomTabBoundWidth{950, 1900, 840, 1680, 870, 1024, 1180};
    static constexpr Metric roomTabBoundZuVirWidth{870, 1740, none, none, 870, 1024, 1180};
    static constexpr Metric roomTabHeight = down(590);
    static constexpr Metric pageWidth{0, 0, 0, 0, 1988, 1988, 1988};
    /// Rooms beyond the seven positions follow the last one at this distance.
    static constexpr Metric roomPitch = across(461.1).phones(346).pads(320).tabs(280);

    /// These take a lobby position, "1" to "7". The tablets have two rows of three, and then a fourth column.
    static constexpr Metric iconRoomX(std::string_view position) {
        constexpr double xs[] = {71.95, 533.05, 994.2, 1454.85, 1915.95, 2377.1, 2838.25};
        const int index = indexOf(position), column = index == 6 ? 3 : index % 3;
        if (index < 0)
            return {};
        return across(xs[index]).phones(54 + 346 * index).pads(50 + 320 * column).tabs(50 + 280 * column);
    }
    static constexpr Metric iconRoomY(std::string_view position) {
        const int index = indexOf(position), row = index / 3 % 2;
        return index < 0 ? Metric{} : down(236.75).pads(180 + 225 * row).tabs(130 + 180 * row);
    }
    static constexpr Metric locksIconsX(std::string_view position) { return iconRoomX(position); }
    static constexpr Metric locksIconsY(std::string_view position) { return iconRoomY(position); }
    static constexpr Metric lockLablesX(std::string_view position) {
        return iconRoomX(position).plus(across(8).phones(6));
    }
    static constexpr Metric lockLablesY(std::string_view position) {
        return iconRoomY(position).plus(down(153.05).pads(110).tabs(88));
    }
    static constexpr Metric roomLablesTxtX = phoneX(7), roomLablesTxtY = down(-2);
    static constexpr Metric roomLablesTxtWidth = phoneX(390), roomLablesTxtHeight = down(58);
    static constexpr Metric roomLablesTxtSize = down(50);

    // Background and logo
    static constexpr Metric bgX = across(0), bgY = down(0);
    static constexpr Metric logoX = across(470), logoY = down(14);

    // Chips and bonus corner
    static constexpr Metric chipsBaseX = across(906), chipsBaseY = down(26);
    static constexpr Metric chipsIconX = across(880), chipsIconY = down(19);
    static constexpr Metric buyChipsX = across(1196), buyChipsY = down(19);
    static constexpr Metric chipsBlcTxtX = across(946), chipsBlcTxtY = down(30);
    static constexpr Metric chipsBlcTxtSize = down(40);
    static constexpr Metric chipsBlcTxtWidth = phoneX(257.95), chipsBlcTxtHeight = down(49);
    static constexpr Metric bonusTickingX = across(936), bonusTickingY = down(104);
    static constexpr Metric bonusReadyX = across(936), bonusReadyY = down(104);
    static constexpr Metric bonusTimeTxtX = across(1122), bonusTimeTxtY = down(118);
    static constexpr Metric bonusTimeWidth = phoneX(121.1), bonusTimeHeight = down(38);
    static constexpr Metric bonusTimeTxtSize = down(30);

    // Player card
    static constexpr Metric profileImageX = phoneX(18.15), profileImageY = down(22.2);
    static constexpr Metric profileImageEditX = profileImageX, profileImageEditY = profileImageY;
    static constexpr Metric profileFrameX = phoneX(7), profileFrameY = down(12);
    static constexpr Metric levelBaseX = phoneX(114), levelBaseY = down(116);
    static constexpr Metric levelNoTxtX = phoneX(123), levelNoTxtY = down(131);
    static constexpr Metric levelNoTxtSize = down(42);
    static constexpr Metric levelNoTxtWidth = phoneX(74.2), levelNoTxtHeight = down(60);
    static constexpr Metric playerNameTxtX = phoneX(186), playerNameTxtY = down(26);
    static constexpr Metric playerNameTxtWidth = phoneX(282.15), playerNameTxtHeight = down(49);
    static constexpr Metric playerNameTxtSize = down(40);
    static constexpr Metric progressFrameX = phoneX(180), progressFrameY = down(82);
    static constexpr Metric progressFrameOffsetY = down(0.7);
    static constexpr Metric xpTxtX = phoneX(186), xpTxtY = down(84);
    static constexpr Metric xpTxtSize = down(22);
    static constexpr Metric xpTxtWidth = phoneX(257.95), xpTxtHeight = down(29);

    // Menu bar, from the left: profile, gifts, friends, invite, login, settings. The Facebook bar is one
    // button shorter at its right end, so the buttons stand close: that keeps both bars near the middle.
    static constexpr Metric barButtonY = down(596);
    static constexpr Metric barTxtY = down(677);
    static constexpr Metric barTxtSize = down(32);
    static constexpr Metric inviteButtonX = across(269), inviteTxtX = across(196);
    static constexpr Metric sendGiftX = across(409), sendTxtX = across(336);
    static constexpr Metric friendsButtonX = across(549), friendsTxtX = across(476);
    static constexpr Metric requestButtonX = across(689), requestsTxtX = across(616);
    static constexpr Metric fbLoginX = across(836), loginTxtX = across(760);
    static constexpr Metric settingsX = across(976), settingTxtX = across(903);
    static constexpr Metric buttonFbOffsetX = phoneX(24);
    static constexpr Metric buttonFbOffsetSettingX = phoneX(14), buttonFbOffsetSettingTxtX = phoneX(20);
    static constexpr Metric inviteTxtSize = barTxtSize;
    static constexpr Metric sendTxtSize = barTxtSize;
    static constexpr Metric friendsTxtSize = barTxtSize;
    static constexpr Metric requestsTxtSize = barTxtSize;
    static constexpr Metric loginTxtSize = barTxtSize;
    static constexpr Metric settingTxtSize = barTxtSize;

private:
    static constexpr int indexOf(std::string_view position) {
        return position.size() == 1 && position[0] >= '1' && position[0] <= '7' ? position[0] - '1' : -1;
    }
};

} // namespace game
