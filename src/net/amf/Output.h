#pragma once

#include "net/Amf.h"
#include "net/amf/Markers.h"

namespace net::amf {

/// Builds big-endian bytes. A text too long for its length field throws `std::length_error`.
class Output {
public:
    void u16(std::uint16_t number) { unsignedOf(2, number); }
    void u32(std::uint32_t number) { unsignedOf(4, number); }
    void mark(Marker0 marker) { bytes_ += static_cast<char>(marker); }
    /// A text behind its 16-bit length.
    void shortText(std::string_view text);
    /// Writes no references. Members with an empty name are left out: AMF3 has no way to write them.
    void amf3(const Value& value);

    const std::string& bytes() const { return bytes_; }

private:
    void mark(Marker3 marker) { bytes_ += static_cast<char>(marker); }
    void unsignedOf(int size, std::uint64_t number);
    void u29(std::uint32_t number);
    void length(std::size_t count);
    void text(std::string_view text);
    void named(const Members& members);

    void write(std::nullptr_t);
    void write(bool flag);
    void write(double number);
    void write(const std::string& string);
    void write(const Array& array);
    void write(const Object& object);

    std::string bytes_;
};

} // namespace net::amf
