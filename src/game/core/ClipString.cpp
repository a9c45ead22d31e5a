/*
 * Shortens UTF-8 text for display by walking its bytes while counting UTF-16 units.
 */
#include "game/core/ClipString.h"

namespace game::ClipString {

std::string clippString(std::string_view text, int limit) {
    int units = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        const auto byte = static_cast<unsigned char>(text[end]);
        // Continuation bytes are passed over before the limit is tested, so a cut falls just
        // before a lead byte.
        if ((byte & 0xC0) == 0x80)
            continue;
        // With limit 3, "abcdef" stops at the e with 4 units counted and gives "abcd...".
        if (units > limit)
            break;
        // A lead byte from 0xF0 up starts a four-byte sequence, which takes two units in UTF-16.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units > limit ? std::string(text.substr(0, end)) + "..." : std::string(text);
}

} // namespace game::ClipString
