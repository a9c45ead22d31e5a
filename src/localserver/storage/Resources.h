#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

/// share/larkmoor/server, beside the running program's bin/.
std::string resourceFolder();
/// The file at a relative path below that folder. Nothing when there is none, or the path could lead out.
std::optional<std::string> readResource(std::string_view path);

} // namespace localserver
