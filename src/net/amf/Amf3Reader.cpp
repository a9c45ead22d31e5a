/*
 * Decodes AMF3 values by recursion through `read`, which counts depth and cost. Texts, traits and
 * objects each have a table in order of appearance; the lowest bit of a header tells whether the
 * thing itself follows or an index into its table. Texts and traits come straight from their
 * tables, while an object is decoded again from its first byte. The tables last as long as the
 * reader, so later values can refer to earlier ones.
 */
#include "net/amf/Amf3Reader.h"

namespace net::amf {
namespace {

/// Removes and returns the lowest bit of a header.
bool takeFlag(std::uint32_t& header) {
    // `std::exchange` gives the old header, whose lowest bit is the flag: 0b1011 returns true and
    // leaves 0b101.
    return std::exchange(header, header >> 1) & 1;
}

// The upper half of the 29-bit range stands for negative numbers: 0x1FFFFFFF is 536870911, and
// taking off 536870912 gives -1.
int withSign(std::uint32_t bits) {
    const auto number = static_cast<std::int32_t>(bits);
    return number < integerLimit ? number : number - 2 * integerLimit;
}

} // namespace

Value Amf3Reader::read() {
    return input_.nested([this] { return readMarked(); });
}

Value Amf3Reader::readMarked() {
    const std::size_t start = input_.position();
    switch (const Marker3 marker{input_.u8()}) {
    case Marker3::Undefined:
    case Marker3::Null:
        return nullptr;
    case Marker3::False:
        return false;
    case Marker3::True:
        return true;
    case Marker3::Integer:
        return withSign(input_.u29());
    case Marker3::Double:
        return input_.f64();
    case Marker3::String:
        return input_.keep(readText());
    case Marker3::XmlDocument:
    case Marker3::Date:
    case Marker3::Array:
    case Marker3::Object:
    case Marker3::Xml:
    case Marker3::ByteArray:
        return readReferable(marker, start);
    }
    throw Malformed("an unknown AMF3 type");
}

Value Amf3Reader::readReferable(Marker3 marker, std::size_t start) {
    std::uint32_t header = input_.u29();
    if (const bool written = takeFlag(header); !written)
        return input_.reread(Input::recall(objectStarts_, header), [this] { return readMarked(); });

    // Must come before the contents, so that outer objects are numbered before inner ones. Dates,
    // XML and byte arrays take an index as well.
    input_.remember(objectStarts_, start);
    switch (marker) {
    case Marker3::Date:
        return input_.f64();
    case Marker3::Array:
        return readArray(header);
    case Marker3::Object:
        return readObject(header);
    default:
        return input_.keep(input_.take(header));
    }
}

std::string_view Amf3Reader::readText() {
    std::uint32_t header = input_.u29();
    // Charged even for a reference or an empty text, which take few bytes in the packet but a
    // whole view in a list of names.
    input_.spend(sizeof(std::string_view));
    if (const bool written = takeFlag(header); !written)
        return Input::recall(texts_, header);

    const std::string_view text = input_.take(header);
    // An empty text gets no index; counting it would shift the references to all later texts.
    if (!text.empty())
        input_.remember(texts_, text);
    return text;
}

Array Amf3Reader::readArray(std::uint32_t length) {
    Array array;
    // The named members come first and end at an empty name; only then do the `length` numbered
    // elements follow.
    readNamed(array.members);
    while (array.elements.size() < length)
        array.elements.push_back(read());
    return array;
}

Object Amf3Reader::readObject(std::uint32_t header) {
    const Traits traits = readTraits(header);
    // Traits used by reference are copied with all their names, which the few bytes of the
    // reference don't pay for.
    input_.spend(traits.sealedNames.size() * sizeof(std::string_view));
    Object object;
    for (const std::string_view name : traits.sealedNames)
        object.members.emplace_back(input_.keep(name), read());
    if (traits.dynamic)
        readNamed(object.members);
    return object;
}

Amf3Reader::Traits Amf3Reader::readTraits(std::uint32_t header) {
    // The object's own flag is already gone. With 0b101 left, the traits are written here, have no
    // encoding of their own, are dynamic, and 0 remains as the number of sealed names.
    if (const bool written = takeFlag(header); !written)
        return Input::recall(traits_, header);
    if (const bool encodesItself = takeFlag(header); encodesItself)
        throw Malformed("an object with an encoding of its own");

    Traits traits{.dynamic = takeFlag(header)};
    readText(); // the class name
    while (traits.sealedNames.size() < header)
        traits.sealedNames.push_back(readText());
    input_.remember(traits_, traits);
    return traits;
}

void Amf3Reader::readNamed(Members& members) {
    for (auto name = readText(); !name.empty(); name = readText())
        members.emplace_back(input_.keep(name), read());
}

} // namespace net::amf
