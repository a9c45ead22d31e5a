/*
 * Turns words into glyph outlines and paints them as lettering with a border, depth and a shadow.
 * `text` splits the words into lines and has `textShape` trace and place each one, then measures
 * them together, because the fit and the layer's size must be known before anything is drawn.
 * `title` and `caption` are presets of `text`, and `logo` combines the two in a space of its own.
 */
#include "kit/Lettering.h"

#include "kit/Typesetter.h"

#include <algorithm>

namespace baker {
namespace {

/// Every size is scaled from this one, so that a face is loaded once.
constexpr double masterSize = 200;

// The pen starts at the origin, so the baseline lies at y = 0 and capitals rise into negative y.
Path glyphs(std::string_view line, Face face, double spacing) {
    const char* family = face == Face::block    ? "League Spartan"
                         : face == Face::script ? "Lobster Two"
                                                : "Dosis";
    Layout layout = typeset(line, family, face == Face::block ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_BOLD,
                            masterSize, spacing);
    // Cairo leaves out glyphs far beyond a surface's edge, and this kind of surface has none.
    cairo_surface_t* endless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* scratch = cairo_create(endless);
    pango_cairo_layout_line_path(scratch, pango_layout_get_line_readonly(layout.get(), 0));
    cairo_path_t* traced = cairo_copy_path_flat(scratch);
    Path path;
    // A header's length counts the header and its points, so adding it leads to the next step. The
    // flat copy has already broken curves into lines, which leaves only these three kinds of step.
    for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
        const cairo_path_data_t* step = traced->data + i;
        if (step->header.type == CAIRO_PATH_CLOSE_PATH)
            path.close();
        else if (step->header.type == CAIRO_PATH_LINE_TO)
            path.line({step[1].point.x, step[1].point.y});
        else
            path.move({step[1].point.x, step[1].point.y});
    }
    cairo_path_destroy(traced);
    cairo_destroy(scratch);
    cairo_surface_destroy(endless);
    return path;
}

// Measures each point from the middle, with -1 and 1 at the ends. An arch of 20 raises the middle
// by 10 and lowers the ends by 10. The control points can just follow, since traced glyphs have
// only straight steps.
void bend(Path& path, double arch) {
    const Rect bounds = path.bounds();
    for (Path::Step& step : path.steps) {
        double out = (step.to.x - bounds.centre().x) / (bounds.w / 2);
        step.to.y += arch * (out * out - 0.5);
        step.control1 = step.control2 = step.to;
    }
}

std::vector<Path> shapeLines(std::string_view words, Point at, const Lettering& style) {
    const double pitch = style.size * style.leading;
    // Half the total height goes above `at`: with two breaks and a pitch of 46 the lines stand at
    // -46, 0 and 46.
    at.y -= pitch * static_cast<double>(std::ranges::count(words, '\n')) / 2;
    std::vector<Path> lines;
    // `<=` gives empty words one empty line, and keeps the empty line after a final break.
    for (size_t start = 0; start <= words.size(); at.y += pitch) {
        size_t end = std::min(words.find('\n', start), words.size());
        lines.push_back(textShape(words.substr(start, end - start), at, style));
        start = end + 1;
    }
    return lines;
}

} // namespace

Path textShape(std::string_view line, Point at, const Lettering& style) {
    if (line.empty() || style.size <= 0)
        return {};
    const double scale = style.size / masterSize;
    // Measured on an H rather than on the line itself, so that accents and descenders do not move
    // the line up or down.
    const double capitalMiddle = glyphs("H", style.face, 0).bounds().centre().y * scale;
    // Spacing is applied at the master size and then shrinks with the glyphs: at size 50 the scale
    // is 0.25, so 2 goes in as 8 and comes out as 2.
    Path path = glyphs(line, style.face, style.spacing / scale).scaled(scale, scale);
    if (style.arch != 0)
        bend(path, style.arch);
    return path.moved(at.x - path.bounds().at(static_cast<int>(style.align) / 2.0, 0).x,
                      at.y - capitalMiddle);
}

Rect text(Canvas& canvas, std::string_view words, Point at, const Lettering& style) {
    const std::vector<Path> lines = shapeLines(words, at, style);
    Path all;
    for (const Path& line : lines)
        all.add(line);
    const double border = style.outline.a == 0      ? 0
                          : style.outlineWidth >= 0 ? style.outlineWidth
                                                    : 0.9 + style.size * 0.06;
    const double depth = border * 0.6;
    const Rect extent = all.bounds().inset(-border);
    // Only ever shrinks: a width of 312 for an extent of 390 gives 0.8, while a wider limit gives
    // 1.
    const double fit = style.width > 0 ? std::min(1.0, style.width / extent.w) : 1;
    const Effect finish{
        .shadow = border * 0.8, .glow = style.glow.a > 0 ? style.size * 0.2 : 0, .glowColor = style.glow};

    canvas.with({.about = at, .turn = style.turn, .scale = fit}, [&] {
        canvas.layer(extent.inset(-depth), finish, [&] {
            if (border > 0) {
                // Half of a stroke falls inside the letters, where the fill hides it, hence twice
                // the border. All borders come before the first fill, or one line's border could
                // cover its neighbour's letters.
                canvas.stroke(all.moved(0, depth), style.outline.darker(0.3), 2 * border);
                canvas.stroke(all, style.outline, 2 * border);
            }
            // Filled one by one, so that the gradient runs its full course on each line.
            for (const Path& line : lines)
                canvas.fill(line, style.fill);
        });
    });
    return all.scaled(fit, fit, at).bounds();
}

Rect title(Canvas& canvas, std::string_view words, Point at, double size, double width, Face face) {
    return text(canvas, words, at,
                {.size = size, .face = face, .fill = gold, .outline = cocoa, .width = width});
}

Rect caption(Canvas& canvas, std::string_view words, Point at, double size, Color color, Align align) {
    return text(canvas, words, at,
                {.size = size,
                 .face = Face::plain,
                 .fill = color,
                 .outline = clear,
                 .align = align,
                 .leading = 1.15});
}

void logo(Canvas& canvas, Point centre, double width) {
    // Everything inside is laid out for a width of 320; a width of 640 doubles it all, borders
    // included.
    canvas.with({.move = centre, .scale = width / 320}, [&] {
        title(canvas, "Larkmoor", {0, -32}, 82, 312);
        text(canvas, "VEDOVO", {8, 40}, {.size = 48, .fill = ice, .outline = 0x0A2044, .spacing = 2});
    });
}

} // namespace baker
