#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What is not UTF-8 comes out as U+FFFD, once for each broken sequence.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

constexpr bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace engine
