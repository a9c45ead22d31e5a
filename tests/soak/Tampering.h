#pragma once

#include "net/Field.h"

#include <optional>

namespace soak {

enum class Harm { Missing, Mistyped };

/// Harms the document's member of that number, counted from 0, and gives its place; nothing when there are
/// not so many. The entries of a list share their numbers: the first that has a member stands for the rest.
std::optional<std::string> tamper(net::Json& document, std::size_t number, Harm harm);

} // namespace soak
