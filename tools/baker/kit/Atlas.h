#pragma once

#include "kit/Canvas.h"

#include <string>

namespace baker {

/// The names of a button's looks. An empty name leaves that look out.
struct ButtonNames {
    std::string up, pressed, greyed;
};

struct Frames {
    int count = 12;
    bool loop = true; ///< `t` stops one step short of 1, which would repeat the first frame.
    int first = 1;
    int digits = 4;
};

/// Named pictures that are packed into one. Each is drawn at once; a name given twice throws.
class Atlas {
public:
    struct Piece {
        std::string name;
        Canvas picture;
    };

    void add(const std::string& name, double width, double height, const Drawing& drawing);
    /// Derives the pressed and the greyed look from the one drawing.
    void button(const ButtonNames& names, double width, double height, const Drawing& drawing);
    /// Frames named `prefix` and a zero-padded number, drawn for `t` from 0 to 1.
    void frames(const std::string& prefix, const Frames& frames, double width, double height,
                const std::function<void(Canvas&, double t)>& drawing);

    /// In name order.
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    std::vector<Piece> pieces_;
};

} // namespace baker
