#include "localserver/web/RequestFrame.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace localserver {
namespace {

using State = RequestFrame::State;

constexpr std::string_view lineEnd = "\r\n";
/// A chunk's size and its extensions.
constexpr std::size_t longestChunkLine = 1024;

bool sameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The value of the head's header of that name, if it has one.
std::optional<std::string_view> header(std::string_view head, std::string_view name) {
    for (std::size_t at = head.find(lineEnd); at != std::string_view::npos;) {
        const std::size_t start = at + lineEnd.size();
        const std::size_t end = head.find(lineEnd, start);
        const std::string_view line = head.substr(start, end - start);
        if (const auto colon = line.find(':');
            colon != std::string_view::npos && sameLetters(line.substr(0, colon), name))
            return trimmed(line.substr(colon + 1));
        at = end;
    }
    return std::nullopt;
}

std::optional<std::size_t> numberIn(std::string_view text, int base) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// Chunks, each behind its size in hexadecimal, up to one of size 0, its trailers and an empty line.
State chunkedBody(std::string_view body, std::size_t bodyBytes) {
    std::size_t total = 0;
    for (std::size_t at = 0;;) {
        const std::size_t end = body.find(lineEnd, at);
        if (end == std::string_view::npos)
            return body.size() - at > longestChunkLine ? State::Broken : State::Partial;
        const std::string_view line = body.substr(at, end - at);
        const auto size = numberIn(trimmed(line.substr(0, line.find(';'))), 16);
        if (!size)
            return State::Broken;
        at = end + lineEnd.size();
        if (*size == 0) {
            for (std::size_t trailer = body.find(lineEnd, at); trailer != std::string_view::npos;
                 trailer = body.find(lineEnd, at)) {
                if (trailer == at)
                    return State::Whole;
                at = trailer + lineEnd.size();
            }
            return body.size() - at > longestChunkLine ? State::Broken : State::Partial;
        }
        if (*size > bodyBytes - total)
            return State::BodyTooLarge;
        total += *size;
        if (body.size() - at < *size + lineEnd.size())
            return State::Partial;
        if (body.substr(at + *size, lineEnd.size()) != lineEnd)
            return State::Broken;
        at += *size + lineEnd.size();
    }
}

} // namespace

RequestFrame frameOf(std::string_view bytes, std::size_t headBytes, std::size_t bodyBytes) {
    constexpr std::string_view headEnd = "\r\n\r\n";
    const std::size_t end = bytes.substr(0, headBytes + headEnd.size()).find(headEnd);
    if (end == std::string_view::npos)
        return {bytes.size() >= headBytes + headEnd.size() ? State::HeadTooLarge : State::Partial};

    RequestFrame frame{.bodyStart = end + headEnd.size()};
    const std::string_view head = bytes.substr(0, end + lineEnd.size());
    const std::string_view body = bytes.substr(frame.bodyStart);
    if (const auto coding = header(head, "Transfer-Encoding")) {
        if (!sameLetters(*coding, "chunked"))
            return {State::Broken};
        frame.state = chunkedBody(body, bodyBytes);
    } else if (const auto length = header(head, "Content-Length")) {
        const auto size = numberIn(*length, 10);
        frame.state = !size                 ? State::Broken
                      : *size > bodyBytes   ? State::BodyTooLarge
                      : body.size() < *size ? State::Partial
                                            : State::Whole;
    } else {
        frame.state = State::Whole;
    }
    const auto expectation = header(head, "Expect");
    frame.awaitsContinue =
        frame.state == State::Partial && expectation && sameLetters(*expectation, "100-continue");
    return frame;
}

} // namespace localserver
