/*
 * Decodes AMF0 values by recursion: `read` counts the depth and cost, `readMarked` branches on the
 * marker byte, and containers come back to `read` for what they hold. Objects and arrays are noted
 * by position, so that a reference can decode their bytes again. The AMF3 reader works on the same
 * input, and so under the same limits, but keeps tables of its own.
 */
#include "net/amf/Amf0Reader.h"

namespace net::amf {

Value Amf0Reader::read() {
    return input_.nested([this] { return readMarked(); });
}

Value Amf0Reader::readMarked() {
    const std::size_t start = input_.position();
    switch (const Marker0 marker{input_.u8()}) {
    case Marker0::Null:
    case Marker0::Undefined:
    case Marker0::Unsupported:
        return nullptr;
    case Marker0::Boolean:
        return input_.u8() != 0;
    case Marker0::Number:
        return input_.f64();
    case Marker0::Date: {
        const double milliseconds = input_.f64();
        input_.u16(); // a time zone that is always 0
        return milliseconds;
    }
    case Marker0::String:
        return input_.keep(input_.shortText());
    case Marker0::LongString:
    case Marker0::XmlDocument:
        return input_.keep(input_.take(input_.u32()));
    case Marker0::Object:
    case Marker0::TypedObject:
    case Marker0::NamedArray:
    case Marker0::StrictArray:
        // Noted before the contents are read, so an outer object has a lower index than those
        // inside it. The position is that of the marker, since `readMarked` starts there when a
        // reference leads back.
        input_.remember(objectStarts_, start);
        return readReferable(marker);
    case Marker0::Reference:
        return input_.reread(Input::recall(objectStarts_, input_.u16()), [this] { return readMarked(); });
    case Marker0::SwitchToAmf3:
        return amf3_.read();
    default:
        throw Malformed("an unknown AMF0 type");
    }
}

Value Amf0Reader::readReferable(Marker0 marker) {
    if (marker == Marker0::StrictArray) {
        Array array;
        // Nothing is reserved for the count, so a false one ends at the first missing byte or at a
        // limit.
        for (std::uint32_t left = input_.u32(); left > 0; --left)
            array.elements.push_back(read());
        return array;
    }
    if (marker == Marker0::NamedArray) {
        input_.u32(); // a count that many writers leave at 0
        return Array{.members = readMembers()};
    }
    if (marker == Marker0::TypedObject)
        input_.shortText(); // the class name
    return Object{readMembers()};
}

Members Amf0Reader::readMembers() {
    Members members;
    for (auto name = input_.shortText(); !name.empty(); name = input_.shortText())
        members.emplace_back(input_.keep(name), read());
    if (Marker0{input_.u8()} != Marker0::ObjectEnd)
        throw Malformed("a member without a name");
    return members;
}

} // namespace net::amf
