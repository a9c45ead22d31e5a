/*
 * Takes numbers and texts off the front of the remaining bytes. Every read ends in `take`, which
 * checks the end, charges the cost and moves the position on.
 */
#include "net/amf/Input.h"

#include <bit>

namespace net::amf {

std::string_view Input::take(std::size_t count) {
    // Compared with what is left, because `position_ + count` could overflow for a huge count.
    if (count > bytes_.size() - position_)
        throw Malformed("truncated");
    spend(count);
    return bytes_.substr(std::exchange(position_, position_ + count), count);
}

std::uint64_t Input::unsignedOf(std::size_t size) {
    std::uint64_t number = 0;
    for (const char byte : take(size))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

std::uint8_t Input::u8() {
    return static_cast<std::uint8_t>(unsignedOf(1));
}

std::uint16_t Input::u16() {
    return static_cast<std::uint16_t>(unsignedOf(2));
}

std::uint32_t Input::u32() {
    return static_cast<std::uint32_t>(unsignedOf(4));
}

// The top bit of the first three bytes says that another follows; a fourth gives all its eight
// bits. So 0x81 0x00 is 1 << 7 | 0, or 128.
std::uint32_t Input::u29() {
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = u8();
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    return number << 8 | u8();
}

double Input::f64() {
    return std::bit_cast<double>(unsignedOf(8));
}

std::string Input::keep(std::string_view text) {
    spend(text.size());
    return std::string(text);
}

void Input::spend(std::size_t cost) {
    cost_ += cost;
    if (cost_ > costLimit_)
        throw TooCostly("too large");
}

} // namespace net::amf
