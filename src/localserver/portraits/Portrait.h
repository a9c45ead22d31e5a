#pragma once

#include <string>
#include <string_view>

namespace localserver {

/// A smiling face, always the same for one id. About 6 ms at 200 by 200.
std::string portraitPng(std::string_view id, int width, int height);

} // namespace localserver
