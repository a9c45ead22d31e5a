#include "net/Query.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace net {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

/// The byte of the "%XX" with which the text begins.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

/// Removes and returns the text before the first separator, which goes too.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::optional<std::string> pathSegment(std::string_view text) {
    if (text.find_first_not_of('.') == std::string_view::npos)
        return std::nullopt;
    return percentEncode(text);
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = leadingEscape(text);
        decoded += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string encodeQuery(const Query& query) {
    std::string text;
    for (const auto& [name, value] : query) {
        if (!text.empty())
            text += '&';
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

Query decodeQuery(std::string_view text) {
    Query query;
    while (!text.empty()) {
        std::string_view pair = takeUntil(text, '&');
        if (pair.empty())
            continue;
        const std::string_view name = takeUntil(pair, '=');
        query.emplace_back(percentDecode(name), percentDecode(pair));
    }
    return query;
}

std::optional<std::string> valueOf(const Query& query, std::string_view name) {
    const auto found = std::ranges::find(query, name, &Query::value_type::first);
    return found == query.end() ? std::nullopt : std::optional(found->second);
}

} // namespace net
