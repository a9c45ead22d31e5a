#pragma once

#include <algorithm>
#include <vector>

namespace bench {

/// Throws when there are no values.
inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

} // namespace bench
