/*
 * Feeds RequestFrame the bytes of HTTP requests and checks when it calls them partial, whole,
 * broken or too large. Each call to advance() gets everything received so far, not just the new
 * bytes, so one frame must be given a growing view of the same request.
 */
#include "localserver/web/RequestFrame.h"

#include <gtest/gtest.h>

namespace localserver {
namespace {

using State = RequestFrame::State;

TEST(RequestFrame, KnowsWhenARequestIsWholeAndWhenItCanNeverBe) {
    // The blank line that ends the head is left out, so that each case can add headers of its own.
    const std::string post = "POST /a HTTP/1.1\r\nHost: x\r\n";
    // Sizes are judged from what is announced, before the body is there: 101 is over the limit of
    // 100, and two chunks of hexadecimal 40, 64 bytes each, make 128.
    const struct {
        const char* name;
        std::string bytes;
        State state;
    } cases[] = {
        {"a head on its way", "GET /a HTTP/1.1\r\nHost: x\r\n", State::Partial},
        {"a head without a body", "GET /a HTTP/1.1\r\nHost: x\r\n\r\n", State::Whole},
        {"a body on its way", post + "content-length: 5\r\n\r\nabcd", State::Partial},
        {"a body", post + "Content-Length:  5 \r\n\r\nabcde", State::Whole},
        {"a length that is no number", post + "Content-Length: 5x\r\n\r\nabcde", State::Broken},
        {"a negative length", post + "Content-Length: -5\r\n\r\n", State::Broken},
        {"a body too large", post + "Content-Length: 101\r\n\r\n", State::BodyTooLarge},
        {"a head too large", "GET /" + std::string(200, 'a'), State::HeadTooLarge},
        {"chunks on their way", post + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", State::Partial},
        {"chunks", post + "Transfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n0\r\nA: b\r\n\r\n",
         State::Whole},
        {"a chunk without its end", post + "Transfer-Encoding: chunked\r\n\r\n3\r\nabcd\r\n", State::Broken},
        {"a chunk size that is no number", post + "Transfer-Encoding: chunked\r\n\r\nz\r\n", State::Broken},
        {"chunks too large",
         post + "Transfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(64, 'a') + "\r\n40\r\n",
         State::BodyTooLarge},
        {"another coding", post + "Transfer-Encoding: gzip\r\n\r\n", State::Broken},
    };
    for (const auto& [name, bytes, state] : cases) {
        EXPECT_EQ(RequestFrame(100, 100).advance(bytes), state) << name;
        // The same, a byte at a time.
        RequestFrame frame(100, 100);
        // Stops one byte short; the states on the way aren't checked, just the one after the last
        // byte.
        for (std::size_t size = 0; size < bytes.size(); ++size)
            frame.advance(std::string_view(bytes).substr(0, size));
        EXPECT_EQ(frame.advance(bytes), state) << name << ", a byte at a time";
    }
}

TEST(RequestFrame, AClientThatWaitsToSendItsBodyIsToldToGoOn) {
    const std::string head = "POST /a HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 3\r\n\r\n";
    RequestFrame frame(100, 100);
    EXPECT_EQ(frame.advance(head), State::Partial);
    EXPECT_TRUE(frame.awaitsContinue());
    // The body starts right behind the blank line, so its offset equals the head's length.
    EXPECT_EQ(frame.bodyStart(), head.size());
    EXPECT_EQ(frame.advance(head + "abc"), State::Whole);
    EXPECT_FALSE(frame.awaitsContinue());
}

} // namespace
} // namespace localserver
