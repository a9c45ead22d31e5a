/*
 * Checks that queries survive encoding and decoding, and which texts may stand as one path
 * segment.
 */
#include "net/Query.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(Query, ValuesCannotChangeItsStructure) {
    const Query query{{"a b", "x&y=z+/?"}, {"name", "Zoë-._~%41"}, {"empty", ""}};
    EXPECT_EQ(encodeQuery(query), "a%20b=x%26y%3Dz%2B%2F%3F&name=Zo%C3%AB-._~%2541&empty=");
    EXPECT_EQ(decodeQuery(encodeQuery(query)), query);
}

TEST(Query, ReadsWhatOthersWrite) {
    // Plus reads as a space, empty parts vanish, only the first equals sign divides, and broken
    // escapes stay as written.
    const Query query = decodeQuery("&a=1+2%2f&flag&&b=x=y&a=%zz%-1%4g%4");
    EXPECT_EQ(query, (Query{{"a", "1 2/"}, {"flag", ""}, {"b", "x=y"}, {"a", "%zz%-1%4g%4"}}));
    // Of two entries with one name, the first counts.
    EXPECT_EQ(valueOf(query, "a"), "1 2/");
    EXPECT_EQ(valueOf(query, "c"), std::nullopt);
}

TEST(Query, ASegmentStaysOneAndNeverStepsWithinThePath) {
    // Text made only of dots is refused, while "..a" passes.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"100001", "100001"}, {"a/../b", "a%2F..%2Fb"}, {"..a", "..a"},       {"", std::nullopt},
        {".", std::nullopt},  {"..", std::nullopt},     {"...", std::nullopt}};
    for (const auto& [text, segment] : cases)
        EXPECT_EQ(pathSegment(text), segment) << text;
}

} // namespace
} // namespace net
