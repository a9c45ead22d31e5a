/*
 * Lays out text through Pango in one exact face, or throws rather than let another font stand in.
 * All layouts share one context, made on the first call and kept until the program ends.
 */
#include "kit/Typesetter.h"

#include <fmt/core.h>

#include <stdexcept>

namespace baker {
namespace {

PangoContext* makeContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Hinting and rounding would snap glyphs and their advances to whole pixels; without them the
    // spacing keeps its proportions at any size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

} // namespace

Layout typeset(std::string_view text, const char* family, PangoWeight weight, double size, double spacing) {
    static PangoContext* const context = makeContext();
    // Pango would otherwise quietly choose a substitute for an unknown family.
    if (!pango_font_map_get_family(pango_context_get_font_map(context), family))
        throw std::runtime_error(fmt::format("the font {} is not installed", family));

    // The layout owns its reference from here on, so the throw below releases it.
    Layout layout(pango_layout_new(context), g_object_unref);
    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes ownership of each attribute. The size is absolute, not in points, and in
    // Pango units, so 20 is passed as 20480. With fallback off, a missing character is counted as
    // an unknown glyph instead of being borrowed from another font.
    for (PangoAttribute* attribute :
         {pango_attr_family_new(family), pango_attr_weight_new(weight),
          pango_attr_size_new_absolute(pango_units_from_double(size)),
          pango_attr_letter_spacing_new(pango_units_from_double(spacing)), pango_attr_fallback_new(false)})
        pango_attr_list_insert(attributes, attribute);
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error(fmt::format("the font {} cannot write \"{}\"", family, text));
    return layout;
}

} // namespace baker
