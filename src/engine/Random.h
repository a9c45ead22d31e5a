#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// The source of all chance: small, quick, and the same sequence for a seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t bits();
    /// In [0, 1).
    double real();
    /// In [least, most).
    double real(double least, double most);
    /// In [least, most], both included.
    int integer(int least, int most);

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::swap(items[last], items[integer(0, last)]);
    }

private:
    std::uint64_t state_;
};

} // namespace engine
