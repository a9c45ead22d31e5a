/*
 * Tests the AMF packets that carry calls and answers, mostly byte by byte. Packets are written in
 * a small notation of hexadecimal and plain words, which `bytes` turns into binary and
 * `resultPacket` wraps as an answer. The same samples serve three tests: they must decode to their
 * value, fail at each shorter length, and seed the random mutations. What cannot be read comes
 * back as the kind `Broken` and not as an exception.
 */
#include "net/Remoting.h"

#include "support/Mutation.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace net::remoting {
namespace {

using amf::Array;
using amf::Object;
using amf::Value;

/// "02 0002 'hi": hexadecimal bytes, and words behind an apostrophe as they stand.
std::string bytes(const std::string& listing) {
    // Hexadecimal words are read two digits at a time and may have any even length. Spaces end a
    // word, so text cannot contain one.
    std::string result;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        if (word[0] == '\'')
            result += word.substr(1);
        else
            for (std::size_t i = 0; i < word.size(); i += 2)
                result += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
    }
    return result;
}

std::string resultPacket(const std::string& body) {
    // Version 3, no headers, one message; then target and response, each behind its length, 000b
    // being 11 for "/1/onResult". The length ffffffff means that the size of the body is not
    // stated.
    return bytes("0003 0000 0001 000b '/1/onResult 0004 'null ffffffff " + body);
}

Answer read(const std::string& packet) {
    return readAnswer({200, packet});
}

template <class... Values>
Value list(Values... values) {
    return Array{.elements = {Value(values)...}};
}

Value object(const char* name, const Value& value) {
    return Object{{{name, value}}};
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

struct Sample {
    const char* name;
    const char* body;
    Value value;
};

// References are numbers into tables that the reader fills as it goes, so these bodies check what
// takes a place in which table. One miscounted entry would make a later reference yield the wrong
// value.
std::vector<Sample> samples() {
    const Value a1 = object("a", 1);
    // In the AMF0 references the outer list is 0, the object with "a" is 1, the empty one inside
    // it 2 and the typed one 3, so 07 0003 repeats the typed object. In AMF3 the lowest bit tells
    // a value from a reference: after 06, 03 is a new text of one byte and 02 is entry 1.
    return {
        {"AMF0 scalars",
         "0a 00000006 05 06 0101 00 3ff8000000000000 0c 00000002 'hi 0b 4000000000000000 0000",
         list(nullptr, nullptr, true, 1.5, "hi", 2)},
        {"AMF0 named array", "08 00000000 0001 '0 02 0002 '{} 0000 09", Array{.members = {{"0", "{}"}}}},
        {"AMF0 references",
         "0a 00000005 03 0001 'a 03 0000 09 0000 09 07 0001 10 0001 'T 0001 'b 05 0000 09 07 0003 07 0002",
         list(object("a", Object{}), object("a", Object{}), object("b", nullptr), object("b", nullptr),
              Object{})},
        {"AMF3 integers", "11 09 0b 01 04 7f 04 8100 04 ffff7f 04 80c08000 04 ffffffff",
         list(127, 128, 0x1FFFFF, 0x200000, -1)},
        {"AMF3 text references skip the empty text", "11 09 07 03 'k 06 01 01 06 03 'v 06 00 06 02",
         Array{{"v", "k", "v"}, {{"k", ""}}}},
        {"AMF3 traits and object references", "11 09 09 01 0a 13 03 'T 03 'a 04 01 0a 01 04 02 0a 02 0a 04",
         list(a1, object("a", 2), a1, object("a", 2))},
        {"AMF3 references after a reference", "11 09 09 01 0a 0b 01 03 'a 04 01 01 0a 02 06 03 'b 06 02",
         list(a1, a1, "b", "b")},
        {"AMF3 dates and bytes count as objects", "11 09 09 01 08 01 4000000000000000 0c 05 'hi 0c 04 08 02",
         list(2, "hi", "hi", 2)},
        {"AMF3 tables span the switches of one body", "0a 00000002 11 06 03 'x 11 06 00", list("x", "x")},
    };
}

TEST(Remoting, ACallHasTheseBytes) {
    const Value meta = Array{.members = {{"sig", nullptr}, {"n", 300}}};
    const Value envelope = Array{.members = {{"meta", meta}, {"requests", list(list("User.get", Array{}))}}};
    const HttpRequest request = makeCall("http://127.0.0.1/gate", "Process.action", envelope);
    EXPECT_EQ(request.method, Method::Post);
    EXPECT_EQ(request.contentType, "application/x-amf");
    // 00000037 is 55, the size of the body from 0a to the end. 300 is written as 82 2c, seven bits
    // to a byte: 2 * 128 + 44.
    EXPECT_EQ(request.body,
              bytes("0003 0000 0001 000e 'Process.action 0002 '/1 00000037 0a 00000001 11 09 01 "
                    "09 'meta 09 01 07 'sig 01 03 'n 04 822c 01 "
                    "11 'requests 09 03 01 09 05 01 06 11 'User.get 09 01 01 01"));
}

TEST(Remoting, ValuesSurviveTheWayThereAndBack) {
    // The integers sit on both sides of each step in AMF3 length, from one byte to four. 268435455
    // and -268435456 are the ends of the 29-bit range, and the values just outside must travel as
    // doubles. The text is longer than a 16-bit length can state.
    const Value value =
        Array{{0, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, 268435456, -268435456, -268435457, 0.1,
               1e300},
              {{"flags", list(true, false, nullptr)}, {"long", object("text", std::string(70'000, 'x'))}}};
    const auto call = readCall(makeCall("", "Process.action", value).body);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->target, "Process.action");
    EXPECT_EQ(call->argument, value);

    const Answer result = read(writeResult(*call, value));
    EXPECT_EQ(result.kind, Answer::Kind::Result);
    EXPECT_EQ(result.value, value);
    EXPECT_EQ(read(writeFault(*call, "no")).kind, Answer::Kind::Fault);
    // The packet is the one that was accepted above; the HTTP status alone makes it broken.
    EXPECT_EQ(readAnswer({500, writeResult(*call, value)}).kind, Answer::Kind::Broken);
}

TEST(Remoting, ReadsBothEncodingsButNoTruncationOfThem) {
    for (const auto& [name, body, value] : samples()) {
        SCOPED_TRACE(name);
        const std::string packet = resultPacket(body);
        EXPECT_EQ(read(packet).value, value);
        // No shorter prefix may pass as a complete answer, whichever field the cut falls in.
        for (std::size_t size = 0; size < packet.size(); ++size)
            EXPECT_EQ(read(packet.substr(0, size)).kind, Answer::Kind::Broken) << size;
    }
}

TEST(Remoting, AHeaderKeepsItsReferencesToItself) {
    // The header holds the text "h" and the body "x". Each has its own tables, so 06 00 in the
    // body must yield "x".
    const Answer answer = read(bytes("0000 0001 0001 'h 00 00000004 11 06 03 'h "
                                     "0001 000b '/1/onResult 0000 ffffffff 11 09 05 01 06 03 'x 06 00"));
    ASSERT_TRUE(answer.value.element(1));
    EXPECT_EQ(*answer.value.element(1), Value("x"));
}

/// Forty arrays, each of which holds the one before it twice.
std::string doublingArrays() {
    // 51 announces 40 elements, the first of them empty. The outer array is entry 0, so element
    // `i` refers twice to entry `i`, the one before it, written as `2 * i` because the low bit
    // marks references. Written out in full, the last would hold the first 2^39 times.
    std::string body = "11 09 51 01 09 01 01";
    for (int i = 1; i < 40; ++i)
        body += fmt::format(" 09 05 01 09 {0:02x} 09 {0:02x}", 2 * i);
    return body;
}

TEST(Remoting, RefusesHostileAnswers) {
    // The cycles refer to a list that is still being read. The false lengths promise far more than
    // the packet holds. The last case is a packet of about 80 KiB that would unfold to nearly 512
    // MiB, as one text is referred to 8190 times.
    const std::pair<const char*, std::string> cases[] = {
        {"AMF0 cycle", "0a 00000001 07 0000"},
        {"AMF3 cycle", "11 09 03 01 09 00"},
        {"AMF0 depth", repeated("0a00000001", 10'000) + "05"},
        {"AMF3 depth", "11" + repeated("090301", 10'000) + "01"},
        {"AMF0 length", "0a ffffffff 05"},
        {"AMF3 length", "11 09 ffffffff 01 01"},
        {"text length", "0c ffffffff 'x"},
        {"sealed names", "11 0a fffffff3 01 03 'a"},
        {"no such text", "11 06 00"},
        {"no such traits", "11 0a 01"},
        {"no such object", "07 0000"},
        {"an encoding of its own", "11 0a 07 03 'T"},
        {"unknown type", "11 7f"},
        {"doubling arrays", doublingArrays()},
        {"64 KiB named 8191 times",
         "11 09 ff7f 01 06 888001 '" + repeated("x", 65536) + repeated(" 0600", 8190)},
    };
    for (const auto& [name, body] : cases)
        EXPECT_EQ(read(resultPacket(body)).kind, Answer::Kind::Broken) << name;
}

// For a longer run: --gtest_shuffle --gtest_repeat=N, which takes a new seed each time.
TEST(Remoting, MutatedPacketsAreRefusedOrCanBeWrittenAgain) {
    // Without shuffling the seed is 1, so an ordinary run repeats the same packets.
    std::mt19937 random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    // One call and all sample answers, so that both readers start from input they accept.
    std::vector<std::string> packets{makeCall("", "A.b", object("a", list(1, "x"))).body};
    for (const Sample& sample : samples())
        packets.push_back(resultPacket(sample.body));

    int accepted = 0;
    for (int round = 0; round < 10'000; ++round) {
        std::string packet = packets[random() % packets.size()];
        for (auto changes = 1 + random() % 4; changes > 0; --changes)
            support::mutate(packet, random);
        const Answer answer = read(packet);
        const auto call = readCall(packet);
        // The round is skipped only if both readers refuse; a packet that either one accepts goes
        // on to be written.
        if (answer.kind == Answer::Kind::Broken && !call)
            continue;
        ++accepted;
        // A default `Call` stands in when the packet was not read as a call.
        const std::string written = writeResult(call.value_or(Call{}), answer.value);
        // Writing, reading and writing again must give the same bytes. A comparison of values
        // would fail on a NaN, which a mutation can produce and which does not equal itself.
        ASSERT_EQ(writeResult(call.value_or(Call{}), read(written).value), written) << round;
    }
    // Guards against a test that passes because nearly every packet was refused and nothing was
    // written.
    EXPECT_GT(accepted, 500);
}

} // namespace
} // namespace net::remoting
