#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace driver {

struct ScriptLine {
    /// "file:line".
    std::string place;
    std::string text;
};

/// The commands of a file, without blank lines and comments. "include FILE" gives way to the commands of
/// that file, which is found from the including one. Throws on a file that can't be read.
std::vector<ScriptLine> readScript(const std::string& path);

/// The line without the blanks around it; empty for a comment.
std::string_view commandOf(std::string_view line);
/// The first word, and the rest of the line.
std::pair<std::string, std::string> splitFirstWord(std::string_view line);
std::vector<std::string> splitWords(std::string_view line);

} // namespace driver
