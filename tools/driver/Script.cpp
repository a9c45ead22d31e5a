/*
 * Reads command files into a flat list, each command with the place it came from. append does the
 * reading and calls itself for an include, so included commands land exactly where the include
 * stood.
 */
#include "driver/Script.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace driver {

namespace {

// The carriage return is here because getline leaves it at the end of lines from Windows files.
constexpr const char* blanks = " \t\r";
constexpr int deepestInclude = 16;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void append(std::vector<ScriptLine>& lines, const std::filesystem::path& path, int depth) {
    std::ifstream file(path);
    // On some platforms a directory opens as a stream without an error, hence the second test.
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error("can't read " + path.string());
    // The first file has depth 0, so sixteen nested includes pass and the seventeenth throws,
    // which ends a cycle.
    if (depth > deepestInclude)
        throw std::runtime_error(path.string() + " includes itself");
    std::string line;
    // Blank lines and comments count too, so the number matches the one in an editor.
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string_view command = commandOf(line);
        if (const auto [word, rest] = splitFirstWord(command); word == "include")
            append(lines, path.parent_path() / rest, depth + 1);
        else if (!command.empty())
            lines.push_back({fmt::format("{}:{}", path.string(), number), std::string(command)});
    }
}

} // namespace

std::vector<ScriptLine> readScript(const std::string& path) {
    std::vector<ScriptLine> lines;
    append(lines, path, 0);
    return lines;
}

std::string_view commandOf(std::string_view line) {
    line = trimmed(line);
    return line.starts_with('#') ? "" : line;
}

// Expects a line without leading blanks: "  a b" would give an empty word and "a b". A single word
// gives an empty rest.
std::pair<std::string, std::string> splitFirstWord(std::string_view line) {
    const std::size_t end = std::min(line.find_first_of(blanks), line.size());
    return {std::string(line.substr(0, end)), std::string(trimmed(line.substr(end)))};
}

std::vector<std::string> splitWords(std::string_view line) {
    std::istringstream words{std::string(line)};
    return {std::istream_iterator<std::string>(words), {}};
}

} // namespace driver
