#include "localserver/web/RequestFrame.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace localserver {
namespace {

using State = RequestFrame::State;

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEnd = "\r\n\r\n";
/// A chunk's size and its extensions, or a trailer.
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
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && sameLetters(line.substr(0, colon), name))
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

} // namespace

State RequestFrame::advance(std::string_view bytes) {
    if (state_ != State::Partial)
        return state_;
    if (bodyStart_ == 0)
        state_ = readHead(bytes);
    else if (length_)
        state_ = bytes.size() - bodyStart_ < *length_ ? State::Partial : State::Whole;
    else
        state_ = readChunks(bytes);
    return state_;
}

State RequestFrame::readHead(std::string_view bytes) {
    const std::size_t end = bytes.substr(0, headBytes_ + headEnd.size()).find(headEnd, searched_);
    if (end == std::string_view::npos) {
        searched_ = bytes.size() < headEnd.size() ? 0 : bytes.size() - headEnd.size() + 1;
        return bytes.size() >= headBytes_ + headEnd.size() ? State::HeadTooLarge : State::Partial;
    }
    bodyStart_ = end + headEnd.size();
    chunkLine_ = bodyStart_;
    const std::string_view head = bytes.substr(0, end + lineEnd.size());
    const auto expectation = header(head, "Expect");
    expectsContinue_ = expectation && sameLetters(*expectation, "100-continue");
    if (const auto coding = header(head, "Transfer-Encoding"))
        return sameLetters(*coding, "chunked") ? readChunks(bytes) : State::Broken;
    const auto length = header(head, "Content-Length");
    length_ = length ? numberIn(*length, 10) : 0;
    if (!length_)
        return State::Broken;
    if (*length_ > bodyBytes_)
        return State::BodyTooLarge;
    return bytes.size() - bodyStart_ < *length_ ? State::Partial : State::Whole;
}

/// Chunks, each behind its size in hexadecimal, up to one of size 0, its trailers and an empty line.
State RequestFrame::readChunks(std::string_view bytes) {
    for (;;) {
        const std::size_t end = bytes.find(lineEnd, chunkLine_);
        if (end == std::string_view::npos)
            return bytes.size() - chunkLine_ > longestChunkLine ? State::Broken : State::Partial;
        const std::string_view line = bytes.substr(chunkLine_, end - chunkLine_);
        if (inTrailers_) {
            chunkLine_ = end + lineEnd.size();
            if (line.empty())
                return State::Whole;
            continue;
        }
        const auto size = numberIn(trimmed(line.substr(0, line.find(';'))), 16);
        if (!size)
            return State::Broken;
        if (*size > bodyBytes_ - chunkBytes_)
            return State::BodyTooLarge;
        if (*size == 0) {
            inTrailers_ = true;
            chunkLine_ = end + lineEnd.size();
            continue;
        }
        const std::size_t data = end + lineEnd.size();
        if (bytes.size() - data < *size + lineEnd.size())
            return State::Partial;
        if (bytes.substr(data + *size, lineEnd.size()) != lineEnd)
            return State::Broken;
        chunkBytes_ += *size;
        chunkLine_ = data + *size + lineEnd.size();
    }
}

} // namespace localserver
