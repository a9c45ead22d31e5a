/*
 * Holds the shared colours and gradients, and a palette for the lobby and each room. Everything is
 * a compile-time constant, and the palettes copy the gradients they use, so those have to be
 * declared first. Gradients space their stops evenly and run downwards unless the place that
 * paints with them turns them.
 */
#pragma once

#include "kit/Paint.h"

#include <string_view>

namespace baker {

// `clear` has no opacity, which is what `text` checks to leave out the outline.
inline constexpr Color white{0xFFFFFF}, black{0x000000}, clear{};
inline constexpr Color cocoa{0x3A1604};    ///< The outline of gold lettering.
inline constexpr Color ink{0x10163A};      ///< The outline of white lettering.
inline constexpr Color sunlight{0xFFD95A}; ///< Glows and rays.

inline constexpr Paint gold{0xFFF6C4, 0xFFD54F, 0xE9A21C, 0xC27C0E};
// Grows light again at the last stop, like a reflection on metal; `silver` and `bronze` do the
// same.
inline constexpr Paint goldRim{0xFFF6C0, 0xF2C550, 0xAE6A10, 0xF3C75A};
inline constexpr Paint silver{0xFFFFFF, 0xD5DCE8, 0x8793A8, 0xCBD3E0};
inline constexpr Paint bronze{0xFFD9B0, 0xD98C48, 0x8C4A1A, 0xC9834A};
// The first two stops are equal, so the upper half is plain white and the shading starts at the
// middle.
inline constexpr Paint snow{0xFFFFFF, 0xFFFFFF, 0xE2EAF6};
inline constexpr Paint ice{0xFFFFFF, 0xC8ECFF, 0x7CCBFA};
inline constexpr Paint cream{0xFFFDF5, 0xF6E6BE};
inline constexpr Paint red{0xFF8570, 0xE5302A, 0xAC1018};
inline constexpr Paint orange{0xFFD27A, 0xF7961E, 0xE06A00};
inline constexpr Paint yellow{0xFFF3A6, 0xFFCE34, 0xF2A20C};
inline constexpr Paint green{0xA6EC5A, 0x36A420, 0x177014};
inline constexpr Paint teal{0x86F2E2, 0x17AFA6, 0x0A6C78};
inline constexpr Paint blue{0x7CD2FF, 0x2F8CE8, 0x1C5CD0};
inline constexpr Paint purple{0xCE8CFF, 0x8232D2, 0x4C1496};
inline constexpr Paint pink{0xFFA8DA, 0xF0489E, 0xB81A70};
inline constexpr Paint grey{0xC4C9D4, 0x868D9E, 0x565C6E};
inline constexpr Paint wood{0xC98E4E, 0x935A28, 0x623614};
inline constexpr Paint navy{0x1E3C92, 0x0B1548};
inline constexpr Paint night{0x0C0618, 0x22103C}; ///< The well behind a number.

/// The colours and the emblems of one place in the game.
struct Palette {
    // The palettes below are filled in by position. Swapping two fields of the same type would
    // still compile and quietly swap their values in each of them.
    std::string_view name;       ///< As in file names.
    std::string_view title;      ///< As lettered.
    Color top, bottom;           ///< The backdrop.
    Color light;                 ///< Rays, bokeh and glows.
    Color dark;                  ///< Bars, wells and outlines.
    Paint accent;                ///< Plates and ribbons.
    // One emblem can take several code points, so handle it as a string and not as a single
    // character.
    std::string_view emblems[3]; ///< Emoji: the hero, then its left and right companions.
};

// `logo` spells this title in a literal of its own, so a new name has to go into both places.
inline constexpr Palette lobbyPalette{"Lobby",  "Larkmoor", 0x1B4296, 0x0A1040,
                                      0x45B4FF, 0x070B28,   blue,     {"🎰", "🍒", "💎"}};
inline constexpr Palette fruitPalette{"RedorizIriri", "Redoriz Iriri", 0xA41E98, 0x3A0A58,
                                      0xFF72D4,       0x1A0832,        purple,   {"🎰", "🍒", "💎"}};
inline constexpr Palette comicPalette{"ZozudUdizo", "Zozud Udizo", 0xFFAE24, 0xD63212,
                                      0xFFE680,     0x3A0A0C,      red,      {"🦸", "💥", "⚡"}};
inline constexpr Palette monsterPalette{"DiredozAzuro", "Diredoz Azuro", 0x23896A, 0x06241E,
                                        0x84FFB4,       0x04140F,        teal,     {"🧛", "🦇", "👻"}};
inline constexpr Palette partyPalette{"VaDizUvoze", "Va Diz Uvoze", 0xFF6CB0, 0x7C1C9C,
                                      0xFFD6F2,     0x300A42,       pink,     {"🥳", "🍭", "🎉"}};
inline constexpr Palette islandPalette{
    "VavodIduzOraro", "Vavod Iduz Oraro", 0x2CC4EA, 0x084C8E,
    0xC4FAFF,         0x06223E,           wood,     {"🏝️", "🦜", "💰"}};
inline constexpr Palette zombiePalette{"DoririRaruz", "Doriri Raruz", 0x62782A, 0x1C1228,
                                       0xCCFF52,      0x100C16,       green,    {"🧟", "🧠", "🪦"}};

// The rooms only, without the lobby. These are copies of the palettes above, and a new room has to
// be added here as well to be part of the list.
inline constexpr Palette roomPalettes[] = {fruitPalette, comicPalette,  monsterPalette,
                                           partyPalette, islandPalette, zombiePalette};

} // namespace baker
