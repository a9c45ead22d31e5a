/*
 * Writes values as AMF3, along with the few AMF0 pieces that a packet needs around them. `amf3`
 * picks the `write` for the type held, which puts down a marker and then the content, and
 * containers call `amf3` again for each value inside. Lengths go through `length`, which marks
 * everything as written out and not as a reference.
 */
#include "net/amf/Output.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace net::amf {
namespace {

/// An object's header: written out, with traits of its own, dynamic, no sealed members.
constexpr std::uint32_t plainObject = 0b1011;

// NaN and the infinities fail these comparisons and so are written as doubles. The range is
// checked before `write` casts to an integer, which would be undefined for a number out of range.
bool fitsInteger(double number) {
    return number >= -integerLimit && number < integerLimit && number == std::trunc(number);
}

} // namespace

void Output::shortText(std::string_view text) {
    if (!std::in_range<std::uint16_t>(text.size()))
        throw std::length_error("too long for AMF0");
    u16(static_cast<std::uint16_t>(text.size()));
    bytes_ += text;
}

void Output::amf3(const Value& value) {
    std::visit([this](const auto& content) { write(content); }, value.data);
}

// Highest byte first: for size 2, 0x0102 is shifted by 8 and then by 0, giving 01 02.
void Output::unsignedOf(int size, std::uint64_t number) {
    while (size-- > 0)
        bytes_ += static_cast<char>(number >> 8 * size);
}

void Output::u29(std::uint32_t number) {
    // Seven bits to a byte, except that a fourth byte holds eight.
    const bool fourBytes = number >= 1U << 21;
    const int lastBits = fourBytes ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        // Leading zero groups are skipped, except in the four-byte form, where each place must be
        // filled. 300 skips shifts 21 and 14, writes 2 | 0x80 at shift 7, and ends with 44: 0x82
        // 0x2C.
        if (fourBytes || number >> shift)
            bytes_ += static_cast<char>(number >> shift | 0x80);
    }
    bytes_ += static_cast<char>(number & ((1U << lastBits) - 1));
}

void Output::length(std::size_t count) {
    // The flag takes one of the 29 bits, so 28 are left for the count. A count of 5 is written as
    // 11.
    if (std::cmp_greater_equal(count, integerLimit))
        throw std::length_error("too long for AMF3");
    u29(static_cast<std::uint32_t>(count << 1 | 1));
}

void Output::text(std::string_view text) {
    length(text.size());
    bytes_ += text;
}

void Output::named(const Members& members) {
    for (const auto& [name, value] : members) {
        // An empty name ends the list, so a reader would take the rest of the members for
        // something else.
        if (name.empty())
            continue;
        text(name);
        amf3(value);
    }
    text("");
}

void Output::write(std::nullptr_t) {
    mark(Marker3::Null);
}

void Output::write(bool flag) {
    mark(flag ? Marker3::True : Marker3::False);
}

void Output::write(double number) {
    if (fitsInteger(number)) {
        mark(Marker3::Integer);
        // Keeps the low 29 bits of the two's complement: -1 becomes 0x1FFFFFFF, which `withSign`
        // turns back.
        u29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number) & (2 * integerLimit - 1)));
    } else {
        mark(Marker3::Double);
        unsignedOf(8, std::bit_cast<std::uint64_t>(number));
    }
}

void Output::write(const std::string& string) {
    mark(Marker3::String);
    text(string);
}

void Output::write(const Array& array) {
    mark(Marker3::Array);
    length(array.elements.size());
    named(array.members);
    for (const Value& element : array.elements)
        amf3(element);
}

void Output::write(const Object& object) {
    mark(Marker3::Object);
    u29(plainObject);
    text(""); // no class name
    named(object.members);
}

} // namespace net::amf
