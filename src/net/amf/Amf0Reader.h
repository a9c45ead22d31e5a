#pragma once

#include "net/amf/Amf3Reader.h"

namespace net::amf {

/// Reads the value of one header or message of a packet: AMF0, in which any value may switch to AMF3.
/// Throws `Malformed`.
class Amf0Reader {
public:
    explicit Amf0Reader(Input& input) : input_(input), amf3_(input) {}

    Value read();

private:
    Value readMarked();
    Value readReferable(Marker0 marker);
    Members readMembers();

    Input& input_;
    Amf3Reader amf3_;
    std::vector<std::size_t> objectStarts_;
};

} // namespace net::amf
