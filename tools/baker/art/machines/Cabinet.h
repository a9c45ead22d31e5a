#pragma once

#include "art/slots/Controls.h"
#include "game/layout/PaylineColors.h"
#include "game/layout/Slots1GamescreenVars.h"

/// What the rooms' machines share: one cabinet, cut to the layout table, in each room's own materials.
namespace baker::machine {

using Vars = game::Slots1GamescreenVars;
using Surface = std::function<void(Canvas&, Rect)>;

// On the stage.
inline constexpr Rect stage{0, 0, 1280, 720}, cabinet{100, 81, 1080, 512}, window{224, 99, 836, 481};
inline constexpr Rect topBar{0, 0, 1280, 76}, bottomBar{0, 592, 1280, 128};

struct Look {
    std::string room;
    Drawing scene;    ///< The whole stage.
    Surface material; ///< Of the cabinet.
    Surface bar;      ///< Behind the HUD and the controls.
    Surface reel;     ///< The face of one reel.
    Color reelShade;  ///< Where a reel curves away, and between the reels.
    Paint trim = goldRim;
    std::function<void(Canvas&, Point)> stud; ///< Sits between two lines' tracks.
    Drawing dressing;                         ///< Over the finished cabinet.
    Paint spinButton = green;
    int lines = Vars::lineCount;
    /// The bars' embedded pictures. A room without them has its bars in its frame.
    std::string topBarName, bottomBarName;
};

/// The part of a stage-sized drawing that starts at `corner`.
inline Drawing cutFrom(Point corner, const Drawing& drawing) {
    return [=](Canvas& c) { c.with({.move = {-corner.x, -corner.y}}, [&] { drawing(c); }); };
}

inline void drawBar(Canvas& c, const Look& look, Rect bar) {
    const double edge = bar.y > 0 ? bar.y : bar.bottom();
    c.soft(Rect{-20, edge - 2, stage.w + 40, 6}, black.alpha(0.7), 4);
    c.clip(bar, [&] { look.bar(c, bar); });
    c.fill(Rect{0, edge - 2, stage.w, 4}, look.trim);
}

inline void drawReels(Canvas& c, const Look& look) {
    c.fill(window, look.reelShade.darker(0.7));
    const double pitch = window.w / 5;
    for (int reel = 0; reel < 5; ++reel) {
        const Rect face{window.x + reel * pitch + 1.5, window.y, pitch - 3, window.h};
        const Color shade = look.reelShade;
        c.clip(rounded(face, 6), [&] {
            look.reel(c, face);
            c.fill(face, Paint(shade.alpha(0.75))
                             .then(0.1, shade.alpha(0.35))
                             .then(0.33, shade.alpha(0))
                             .then(0.67, shade.alpha(0))
                             .then(0.9, shade.alpha(0.35))
                             .then(1, shade.alpha(0.75)));
            c.fill(face, Paint(shade.alpha(0.25))
                             .then(0.08, shade.alpha(0))
                             .then(0.92, shade.alpha(0))
                             .then(1, shade.alpha(0.25))
                             .across());
        });
    }
}

/// A lit track leads from each number button to the place where its line enters the window.
inline void drawTracks(Canvas& c, const Look& look) {
    for (bool left : {true, false}) {
        const double socket = (left ? Vars::plinenoX(1) : Vars::plinenoRightX) + 23;
        const double mouth = left ? window.x : window.right();
        c.fill(rounded(around({socket, 333}, 52, 478), 18), black.alpha(0.45));
        const int first = left || look.lines == Vars::linesPerSide ? 1 : Vars::linesPerSide + 1;
        for (int line = first; line < first + Vars::linesPerSide; ++line) {
            const double y = Vars::plineY(line);
            const Path track = polyline({{socket, y}, {mouth, y}});
            c.stroke(track, black.alpha(0.6), 9);
            c.stroke(track, game::paylineColors[line], Vars::lineThickness);
            c.stroke(track.moved(0, -1), white.alpha(0.45), 1.2);
        }
        for (int gap = 0; gap < Vars::linesPerSide - 1; ++gap)
            look.stud(c, {left ? 187.0 : 1093.0, 138 + gap * 48.4});
    }
}

inline void drawFrame(Canvas& c, const Look& look) {
    const Path body = rounded(cabinet, 24), opening = rounded(window, 8);
    c.layer({}, [&] {
        c.soft(rounded(cabinet.inset(-3, 4), 24), black.alpha(0.6), 8);
        c.clip(body, [&] { look.material(c, cabinet); });
        drawTracks(c, look);
        rim(c, cabinet, 24, 5, look.trim);
        c.stroke(rounded(window.inset(-8), 16), black.alpha(0.45), 4);
        c.layer({.erase = true}, [&] { c.fill(opening, black); });
    });
    c.clip(opening, [&] {
        c.fill(Rect{window.x, window.y, window.w, 16}, {black.alpha(0.45), clear});
        c.fill(Rect{window.x, window.bottom() - 10, window.w, 10}, {clear, black.alpha(0.35)});
    });
    rim(c, window.inset(-8), 16, 8.5, look.trim);
    if (look.topBarName.empty())
        for (Rect bar : {topBar, bottomBar})
            drawBar(c, look, bar);
    if (look.dressing)
        look.dressing(c);
}

inline void bakeBackground(Bakery& out, const Look& look) {
    const Canvas scene = render(stage.w, stage.h, look.scene);
    const double middle = Vars::Bg_middleY(look.room), bottom = Vars::Bg_bottomY(look.room);
    auto slice = [&](const std::string& name, double from, double to) {
        out.atlas(look.room, "Background.jpg").add(name, stage.w, to - from, [&](Canvas& c) {
            c.draw(scene, stage.moved(0, -from));
        });
    };
    slice("BG_Top", 0, middle);
    slice("BG_Middle", middle, bottom);
    slice("BG_Bottom", bottom, stage.h);
}

inline void bakeBars(Bakery& out, const Look& look) {
    auto bake = [&](const std::string& name, Rect bar, double top, double bottom) {
        out.pictureAt("Embedded/" + name + ".png", stage.w, bottom - top,
                      cutFrom({0, top}, [&](Canvas& c) { drawBar(c, look, bar); }));
    };
    bake(look.topBarName, topBar, Vars::topbarY, topBar.bottom() + 12);
    bake(look.bottomBarName, bottomBar, Vars::bottombarY, stage.h);
}

/// Adds the spin button and the line numbers, and returns the atlas for the room's symbols.
inline Atlas& bakeReelElements(Bakery& out, const Look& look) {
    Atlas& atlas = out.atlas(look.room, "Reelelements.png");
    atlas.button({"Spin_01_UI", "Spin_02_UI", "Spin_03_UI"}, controls::spin.w, controls::spin.h,
                 [&](Canvas& c) {
                     controls::spinPlate(c, look.spinButton);
                     controls::spinLabel(c, "SPIN", look.spinButton);
                 });
    for (int line = 1; line <= Vars::lineCount; ++line) {
        // The blank below the plate belongs to the button, for the finger's sake.
        atlas.add(std::to_string(line), 46, 44, [&](Canvas& c) {
            plate(c, {0, 0, 46, 31},
                  {.fill = shaded(game::paylineColors[line]),
                   .radius = 13,
                   .rim = 2,
                   .rimFill = look.trim,
                   .gloss = 0.6,
                   .shadow = 0});
            text(c, std::to_string(line), {23, 14.5}, {.size = 22, .outlineWidth = 2});
        });
    }
    return atlas;
}

/// Everything of a general room but its symbols, for which it returns the atlas.
inline Atlas& bakeRoom(Bakery& out, const Look& look) {
    bakeBackground(out, look);
    const bool ownBars = !look.topBarName.empty();
    if (ownBars)
        bakeBars(out, look);

    Atlas& atlas = out.atlas(look.room, "Reelframebase.png");
    atlas.add("Classic_Slots_Machine_Frame", stage.w, ownBars ? cabinet.bottom() + 6 : stage.h,
              [&](Canvas& c) { drawFrame(c, look); });
    // The screen stretches the base, so it is drawn squeezed by as much.
    const Point corner{Vars::reelbaseX(look.room), Vars::reelbaseY(look.room)};
    const double squeeze = 1 / Vars::reelbaseScaleY(look.room);
    atlas.add("Classic_Slots_Machine_Base", window.right() - corner.x,
              std::ceil((window.bottom() - corner.y) * squeeze), [&](Canvas& c) {
                  c.with({.scaleY = squeeze},
                         [&] { cutFrom(corner, [&](Canvas&) { drawReels(c, look); })(c); });
              });
    return bakeReelElements(out, look);
}

} // namespace baker::machine
