/*
 * Tests the reader of JSON values that come from a server, and the helpers that write numbers and
 * strings. A field is reached by steps from a parsed document; a missing step gives an absent
 * field, and an error appears only when a required value is read. The tables run each reading on
 * the same input to show where a fallback applies and where `BadData` is thrown.
 */
#include "net/Field.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace net {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Field, ReadsOneValueInEveryWay) {
    // The fallback is a value that none of the inputs contains, so getting it back proves that the
    // reading failed.
    constexpr int none = -99;
    // Integers drop the fraction, -2.75 to -2, and 1e10 does not fit an `int`. 9007199254740993 is
    // 2^53 + 1, which a double rounds to ...992, while the text keeps each digit.
    const struct {
        const char* json;
        double number;
        int integer;
        const char* text;
        std::optional<bool> flag;
    } cases[] = {
        {"1", 1, 1, "1", true},
        {R"("0")", 0, 0, "0", false},
        {"-2.75", -2.75, -2, "-2.75"},
        {"1e10", 1e10, none, "10000000000"},
        {"9007199254740993", 9007199254740992, none, "9007199254740993"},
        {R"("12 chips")", none, none, "12 chips"},
        {R"("inf")", none, none, "inf"},
        {R"("")", none, none, ""},
        {"true", none, none, "?", true},
        {"null", none, none, "?"},
        {"[1]", none, none, "?"},
    };
    for (const auto& [json, number, integer, text, flag] : cases) {
        SCOPED_TRACE(json);
        const Field field = Field::parse(json);
        EXPECT_EQ(field.numberOr(none), number);
        EXPECT_EQ(field.integerOr(none), integer);
        EXPECT_EQ(field.textOr("?"), text);
        // A row without a flag holds an empty optional, which equals neither `true` nor `false`,
        // so both readings must be false.
        EXPECT_EQ(field.isTrue(), flag == true);
        EXPECT_EQ(field.isFalse(), flag == false);
    }
}

TEST(Field, AnAmountIsANumberThatTheScreensHaveRoomFor) {
    constexpr double none = -99;
    // The limit of 1e15 is inclusive and holds for both signs, and for numbers written as text.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1e15", 1e15}, {"-1e15", -1e15}, {R"("12.5")", 12.5}, {"1.0000001e15", {}},
        {"1e300", {}},  {"-1.7e308", {}}, {R"("1e300")", {}},
    };
    for (const auto& [json, amount] : cases) {
        SCOPED_TRACE(json);
        const Field field = Field::parse(json);
        if (amount) {
            EXPECT_EQ(field.amount(), *amount);
            EXPECT_EQ(field.amountOr(none), *amount);
        } else {
            // A number that is too large throws even where a fallback is given; the fallback
            // serves only for what is no number at all.
            EXPECT_THROW(field.amount(), BadData);
            EXPECT_THROW(field.amountOr(none), BadData);
        }
    }
    for (const char* json : {"null", R"("nan")", R"("many")", "[1]"})
        EXPECT_EQ(Field::parse(json).amountOr(none), none) << json;
    EXPECT_THAT([] { Field::parse(R"({"payout": 1e300})")["payout"].amount(); },
                ThrowsMessage<BadData>(StrEq("payout: 1e+300 is beyond what the game can show")));
}

TEST(Field, StepsThroughADocumentThatItKeepsAlive) {
    // The root field is a temporary that is gone after this line, so `room` has to keep the
    // document alive itself.
    const Field room = Field::parse(R"({"room": {"z": [5, 6], "0": "first"}})")["room"];
    EXPECT_EQ(room["z"][1].integer(), 6);
    // An integer step into an object looks up the member of that name, here "0".
    EXPECT_EQ(room[0].text(), "first");
    // Members keep the order of the document; sorted by name, "0" would come first.
    EXPECT_EQ(room.members().at(0).first, "z");
    EXPECT_EQ(room.values().at(1).text(), "first");
    // Past the end, negative, a name on an array, and steps beyond a missing member: none of them
    // throws.
    for (const Field& absent : {room["z"][2], room["z"][-1], room["z"]["a"], room["a"]["b"][0]})
        EXPECT_FALSE(absent.present());
    EXPECT_TRUE(room[0].values().empty());
}

TEST(Field, ARefusalNamesThePlace) {
    const Field root = Field::parse(R"({"bets": [{"size": 7}]})");
    // The path is collected step by step, with array positions as numbers, and the root is called
    // "the document".
    EXPECT_THAT([&] { root["bets"].elements()[0]["size"].integer(1, 5); },
                ThrowsMessage<BadData>(StrEq("bets.0.size: not a number from 1 to 5")));
    EXPECT_THAT([&] { root["user"]["chips"].number(); },
                ThrowsMessage<BadData>(StrEq("user.chips: missing")));
    EXPECT_THAT([&] { root.elements(); }, ThrowsMessage<BadData>(StrEq("the document: not an array")));
}

TEST(Field, RefusesBadJsonWithoutQuotingIt) {
    // Well-formed but nested 100,000 deep, which has to be refused without using up the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string_view text : {"", R"({"token": "secret)", "{} x", "1e999", deep.c_str()}) {
        EXPECT_THAT([&] { Field::parse(text); }, ThrowsMessage<BadData>(Not(testing::HasSubstr("secret"))));
        EXPECT_FALSE(Field::tryParse(text).present());
    }
    // Brackets inside a string are text and must not count as nesting.
    const std::string brackets = '"' + std::string(100, '[');
    EXPECT_EQ(Field::parse(jsonQuoted(brackets)).text(), brackets);
}

TEST(Field, WritesPlainDecimalsAndValidStrings) {
    EXPECT_EQ(decimal(1e6), "1000000");
    EXPECT_EQ(decimal(1e-7), "0.0000001");
    EXPECT_EQ(decimal(-0.0), "0");
    // The smallest double above zero, negated, still survives the way through plain digits.
    EXPECT_EQ(parseNumber(decimal(-5e-324)), -5e-324);
    EXPECT_EQ(jsonQuoted("a\"\n\xFF"), "\"a\\\"\\n\uFFFD\"");
}

TEST(Field, MendsTextThatIsNoUtf8) {
    // The last one is U+10FFFF, the highest code point; F4 90 80 80 below is one past it.
    for (const char* valid : {"", "Zo\xC3\xAB", "\xE2\x82\xAC", "\xF4\x8F\xBF\xBF"})
        EXPECT_EQ(validUtf8(valid), valid);
    // Overlong, a surrogate, past U+10FFFF, cut short, a lone continuation.
    for (const char* invalid : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82", "\x80"}) {
        const std::string mended = validUtf8(invalid);
        EXPECT_NE(mended.find("\uFFFD"), std::string::npos) << invalid;
        EXPECT_EQ(Field::of(Json(mended)).text(), mended);
        // `dump` throws on invalid UTF-8, so this shows that the mended text can be written as
        // JSON.
        EXPECT_NO_THROW(Json(mended).dump()) << invalid;
    }
}

} // namespace
} // namespace net
