#pragma once

#include "kit/Canvas.h"
#include "kit/Palette.h"

#include <string_view>

namespace baker {

inline constexpr double pill = 1e6; ///< The radius that rounds a plate's ends fully.

struct Plate {
    Paint fill = blue;
    double radius = 16;
    double rim = 3;
    Paint rimFill = goldRim;
    double gloss = 1;
    double shadow = 2; ///< Falls outside the rectangle; `Canvas::body` leaves room for 2.
};

/// A raised, glossy plate with a rim.
void plate(Canvas& canvas, Rect rect, const Plate& style = {});
void disc(Canvas& canvas, Point centre, double radius, Plate style = {});
/// The same finish on any outline, the rim lying half outside it.
void badge(Canvas& canvas, const Path& shape, const Plate& style = {});
/// A sunken dark field for a number, a list or a bar.
void well(Canvas& canvas, Rect rect, double radius = 12, double rim = 2, const Paint& fill = night);
/// A rim alone, inside `rect`.
void rim(Canvas& canvas, Rect rect, double radius, double width, const Paint& fill = goldRim);

/// Fills the canvas with a plate that carries fitted white lettering and, at its left, perhaps an emoji.
void labelButton(Canvas& canvas, std::string_view label, const Paint& fill = green,
                 std::string_view icon = {});
/// Fills the canvas with the round red close cross.
void closeButton(Canvas& canvas);

/// The frame of every popup, filling `rect` with its shadow. The title band ends `band` below the top
/// of `rect`; 0 leaves it out.
void popupFrame(Canvas& canvas, Rect rect, double band = 80, const Palette& palette = lobbyPalette);
/// A darker area inside a popup.
void panel(Canvas& canvas, Rect rect, double radius = 14);

/// A banner with folded tails, all inside `rect`. Its face is the upper 80%, less `rect.h * 0.5` at each end.
void ribbon(Canvas& canvas, Rect rect, const Paint& fill = red, std::string_view label = {});

} // namespace baker
