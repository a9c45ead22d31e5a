#pragma once

#include <random>
#include <string>

namespace support {

/// Inserts, copies, drops or changes a byte or a few: the faults that a wire or a hostile sender makes.
inline void mutate(std::string& bytes, std::mt19937& random) {
    const std::size_t at = random() % bytes.size();
    const auto byte = static_cast<char>(random() % 2 ? random() : random() % 0x12);
    switch (random() % 4) {
    case 0:
        bytes.insert(at, 1, byte);
        break;
    case 1:
        bytes.insert(random() % bytes.size(), bytes.substr(at, random() % 16));
        break;
    case 2:
        bytes.erase(at, 1);
        break;
    default:
        bytes[at] = byte;
    }
}

} // namespace support
