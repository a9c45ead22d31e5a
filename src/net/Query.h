#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

/// Names and values in the order in which they travel.
using Query = std::vector<std::pair<std::string, std::string>>;

/// Escapes everything but letters, digits and "-._~", so the result is safe as a value.
std::string percentEncode(std::string_view text);
/// The text escaped as one segment of a path. Nothing for a text that can't be one: an empty one, and one
/// of dots alone, which a URL reads as a step within the path or up from it.
std::optional<std::string> pathSegment(std::string_view text);
/// Reads "+" as a blank, and leaves a malformed escape as it stands.
std::string percentDecode(std::string_view text);

/// "a=1&b=2", without a leading "?".
std::string encodeQuery(const Query& query);
Query decodeQuery(std::string_view text);
std::optional<std::string> valueOf(const Query& query, std::string_view name);

} // namespace net
