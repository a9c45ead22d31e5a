#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

namespace baker {

using Layout = std::unique_ptr<PangoLayout, void (*)(gpointer)>;

/// One line in exactly this face, unhinted. Throws when the face is not installed or lacks a character.
Layout typeset(std::string_view text, const char* family, PangoWeight weight, double size,
               double spacing = 0);

} // namespace baker
