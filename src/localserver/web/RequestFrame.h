#pragma once

#include <cstddef>
#include <string_view>

namespace localserver {

/// How much of one HTTP request the bytes that have come so far hold.
struct RequestFrame {
    enum class State { Partial, Whole, Broken, HeadTooLarge, BodyTooLarge };
    State state = State::Partial;
    /// The head asks to be told to go on before it sends its body, which has not all come.
    bool awaitsContinue = false;
    /// Where the body begins, once the head is whole.
    std::size_t bodyStart = 0;
};

/// A body is as long as its Content-Length says, or ends with its last chunk, or is empty.
RequestFrame frameOf(std::string_view bytes, std::size_t headBytes, std::size_t bodyBytes);

} // namespace localserver
