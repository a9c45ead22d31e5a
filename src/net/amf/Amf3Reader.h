#pragma once

#include "net/amf/Input.h"
#include "net/amf/Markers.h"

namespace net::amf {

/// Reads AMF3 values that share their tables of references. XML and byte arrays read as texts, and an
/// object's class is dropped. Vectors, dictionaries and objects with an encoding of their own throw
/// `Malformed`.
class Amf3Reader {
public:
    explicit Amf3Reader(Input& input) : input_(input) {}

    Value read();

private:
    struct Traits {
        std::vector<std::string_view> sealedNames;
        bool dynamic = false;
    };

    Value readMarked();
    Value readReferable(Marker3 marker, std::size_t start);
    std::string_view readText();
    Array readArray(std::uint32_t length);
    Object readObject(std::uint32_t header);
    Traits readTraits(std::uint32_t header);
    void readNamed(Members& members);

    Input& input_;
    std::vector<std::string_view> texts_;
    std::vector<Traits> traits_;
    std::vector<std::size_t> objectStarts_;
};

} // namespace net::amf
