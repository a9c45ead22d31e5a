#pragma once

#include "engine/Geometry.h"
#include "game/core/Vocabulary.h"

#include <string>
#include <vector>

namespace game {

/// An ".offer" file, which is data and nothing else: one line of JSON, and after it a PNG or JPG.
///
///     {"poster": [0, 0, 1280, 720],
///      "controls": {"closeBtn": {"at": [980, 90],
///                                "normal": [0, 724, 64, 64], "pressed": [68, 724, 64, 64]}}}
///
/// A region is x, y, width and height in that picture. The poster is shown from the stage's corner, and a
/// control's looks at its place on the stage.
struct OfferArtwork {
    struct Control {
        std::string name;
        Point at;
        /// The pressed look may be empty.
        Rect normal, pressed;
    };

    Rect poster;
    Control close;
    std::vector<Control> buys;
    /// Still encoded.
    std::string picture;

    /// Reads "closeBtn" and "buy_btn_1" up to `buyControls`. Throws `BadData` when one is missing or not
    /// wholly on the stage, and on a file or a region beyond reason.
    static OfferArtwork read(std::string_view file, std::size_t buyControls);

    /// Whether every region lies inside a picture of that size.
    bool fits(double width, double height) const;
};

} // namespace game
