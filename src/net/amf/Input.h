#pragma once

#include "net/Amf.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace net::amf {

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Bytes that would cost more to read than the input allows.
struct TooCostly : Malformed {
    using Malformed::Malformed;
};

/// Untrusted big-endian bytes, and the limits on what may be made of them. Whatever passes the end or a
/// limit throws `Malformed`, and what passes the cost `TooCostly`; after either the input is of no further
/// use.
///
/// A reference is followed by reading its target's bytes again. It therefore costs what a second copy in
/// the packet would, and the limits on depth and size also stop cycles and references that multiply.
class Input {
public:
    static constexpr int maxDepth = 64;
    /// Bytes read plus bytes built, over the whole input.
    static constexpr std::size_t maxCost = 32 << 20;

    explicit Input(std::string_view bytes, std::size_t costLimit = maxCost)
        : bytes_(bytes), costLimit_(costLimit) {}

    std::string_view take(std::size_t count);
    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    /// AMF3's number of one to four bytes.
    std::uint32_t u29();
    double f64();
    /// A text behind its 16-bit length.
    std::string_view shortText() { return take(u16()); }

    /// A copy that counts towards the cost.
    std::string keep(std::string_view text);

    /// Runs `read` one level deeper, and counts its value towards the cost.
    template <class Read>
    Value nested(Read read) {
        spend(sizeof(Member));
        if (++depth_ > maxDepth)
            throw Malformed("nested too deeply");
        Value value = read();
        --depth_;
        return value;
    }

    std::size_t position() const { return position_; }

    /// Runs `read` at an earlier position, then goes on from the present one.
    template <class Read>
    Value reread(std::size_t position, Read read) {
        const std::size_t resume = std::exchange(position_, position);
        const bool outer = std::exchange(rereading_, true);
        Value value = read();
        position_ = resume;
        rereading_ = outer;
        return value;
    }

    /// Adds to a table of references, unless these bytes have been read before.
    template <class Entry>
    void remember(std::vector<Entry>& table, const Entry& entry) {
        if (!rereading_)
            table.push_back(entry);
    }

    template <class Entry>
    static const Entry& recall(const std::vector<Entry>& table, std::size_t index) {
        if (index >= table.size())
            throw Malformed("a reference to nothing");
        return table[index];
    }

    void spend(std::size_t cost);

private:
    std::uint64_t unsignedOf(std::size_t size);

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t costLimit_;
    std::size_t cost_ = 0;
    int depth_ = 0;
    bool rereading_ = false;
};

} // namespace net::amf
