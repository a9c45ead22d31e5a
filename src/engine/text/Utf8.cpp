/*
 * Converts UTF-8 to whole characters and back, with one table of limits for both ways. Malformed
 * input doesn't fail but yields replacement characters.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// The first character that needs so many bytes after the leading one.
constexpr char32_t firstWithTail[] = {0, 0x80, 0x800, 0x10000};

// Needs a text that isn't empty, and removes at least one byte, so the loop in decodeUtf8() ends.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // The leading ones give the length: 0xE2 has three, so two bytes follow. A stray following
    // byte has one and is replaced.
    const int tail = std::countl_one(lead) - 1;
    if (tail < 1 || tail > 3)
        return replacement;
    char32_t character = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The unfitting byte stays in the text and is read as the start of the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character < 0xE000;
    // Refuses characters written with more bytes than they need, such as C0 80 for 0.
    return character < firstWithTail[tail] || character > 0x10FFFF || surrogate ? replacement : character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // 0x20AC stops at a tail of 2 and becomes E2 82 AC. The 0 in the table ends the search.
        int tail = 3;
        while (character < firstWithTail[tail])
            --tail;
        text += static_cast<char>(leads[tail] | character >> 6 * tail);
        while (tail-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return text;
}

} // namespace engine
