#pragma once

#include <cstdint>

namespace net::amf {

/// The byte that opens a value in AMF0.
enum class Marker0 : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    NamedArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

/// The byte that opens a value in AMF3.
enum class Marker3 : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
};

/// AMF3's integers have 29 bits and a sign: they lie in [-integerLimit, integerLimit).
inline constexpr std::int32_t integerLimit = 1 << 28;

} // namespace net::amf
