#pragma once

#include <string>
#include <string_view>

namespace game::ClipString {

inline constexpr int ownNameLimit = 16, friendNameLimit = 13;

/// A text of more than `limit` characters comes back as its first `limit` + 1 and "...". Characters are
/// counted in 16-bit units, but none is cut in half.
std::string clippString(std::string_view text, int limit);

} // namespace game::ClipString
