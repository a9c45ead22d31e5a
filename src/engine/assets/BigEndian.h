#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// What lies beyond the bytes reads as 0.
inline std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + count; ++i)
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    return number;
}

} // namespace engine
