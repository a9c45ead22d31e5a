#pragma once

#include <array>

namespace game {

/// 24-bit RGB by line number; index 0 belongs to no line. The lines and their number buttons share them.
inline constexpr std::array<unsigned, 21> paylineColors{
    0x000000, 0x8143AE, 0xFF7ED0, 0xC05BFF, 0xDC35CA, 0x6AFE5F, 0x85C942,
    0xCBB258, 0x84D3D7, 0xF8BB2F, 0x9DB03A, 0x8583D7, 0xD3413D, 0xB00160,
    0x812D08, 0x60C96D, 0xFF7F5B, 0x8C209A, 0xE5BB73, 0xFF8099, 0x3375B2};

} // namespace game
