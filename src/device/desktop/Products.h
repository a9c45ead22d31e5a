#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

struct Product {
    std::string name;
    double dollars = 0;
};

/// What the stand-in stores sell: the packs in the local server's catalogue, under any prefix, and the
/// gamble's retry. Reads that catalogue at each call.
std::optional<Product> findProduct(std::string_view id);

} // namespace device
