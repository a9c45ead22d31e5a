#pragma once

#include <cstddef>

namespace net {

/// A request that passes one of these is answered with status 0.
struct HttpLimits {
    std::size_t answerBytes = 16 << 20;
    double seconds = 30;
};

} // namespace net
