#pragma once

#include "net/Field.h"

#include <string>

namespace game {

/// A number as it is: the shortest decimal that stands for it.
using net::decimal;

/// Halves go up.
double rounded(double number);
double roundedToCents(double number);
std::string wholeText(double number);
/// Rounded to two decimals, without trailing zeros.
std::string centsText(double number);

} // namespace game
