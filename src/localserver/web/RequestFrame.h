#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace localserver {

/// Follows the bytes of one HTTP request as they come, and looks at each of them about once, however
/// finely they are cut. A body is as long as its Content-Length says, or ends with its last chunk, or is
/// empty.
class RequestFrame {
public:
    enum class State { Partial, Whole, Broken, HeadTooLarge, BodyTooLarge };

    RequestFrame(std::size_t headBytes, std::size_t bodyBytes)
        : headBytes_(headBytes), bodyBytes_(bodyBytes) {}

    /// `bytes` are all that have come so far; those of an earlier call are still the same.
    State advance(std::string_view bytes);

    /// The head asks to be told to go on before it sends its body, which has not all come.
    bool awaitsContinue() const { return state_ == State::Partial && expectsContinue_; }
    /// Where the body begins, once the head is whole.
    std::size_t bodyStart() const { return bodyStart_; }

private:
    State readHead(std::string_view bytes);
    State readChunks(std::string_view bytes);

    std::size_t headBytes_;
    std::size_t bodyBytes_;
    State state_ = State::Partial;
    /// Where the search for the head's end goes on.
    std::size_t searched_ = 0;
    std::size_t bodyStart_ = 0;
    bool expectsContinue_ = false;
    /// Of a body that is not in chunks.
    std::optional<std::size_t> length_;
    /// The line that the reading of chunks goes on from, and the size of those read.
    std::size_t chunkLine_ = 0;
    std::size_t chunkBytes_ = 0;
    bool inTrailers_ = false;
};

} // namespace localserver
