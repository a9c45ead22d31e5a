#pragma once

#include <string>
#include <string_view>

namespace game {

/// Where a file of art lies for the built profile: "Lobby/AndroidP/LobbySpriteSheet.xml". Without a file
/// it is the folder.
std::string artPath(std::string_view folder, std::string_view file = {});

/// Where a built-in picture or particle configuration lies.
std::string embeddedPath(std::string_view file);

/// Whether a name from the server may stand in a path: letters, digits, "_", "-" and inner dots.
bool isPlainName(std::string_view name);

} // namespace game
