#pragma once

namespace game {

/// The place of `index` on a ring of `size` places, also from below 0.
constexpr int wrapped(int index, int size) {
    return (index % size + size) % size;
}

} // namespace game
