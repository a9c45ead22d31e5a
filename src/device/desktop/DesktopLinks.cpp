#include "device/desktop/DesktopLinks.h"

#include "device/desktop/Desktop.h"
#include "net/Field.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <array>

namespace device {

namespace {

constexpr std::array<std::string_view, 6> schemes{"http://", "https://",     "market://",
                                                  "itms://", "itms-apps://", "mailto:"};

bool mayOpen(const std::string& url) {
    const auto begins = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(schemes, begins) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

} // namespace

void DesktopLinks::open(const std::string& url) {
    if (mayOpen(url))
        desktop_.launch("xdg-open", url);
    else
        fmt::print(stderr, "Refused to open {}\n", net::jsonQuoted(url));
}

} // namespace device
