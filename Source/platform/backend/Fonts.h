#pragma once

#include "platform/TextFormat.h"
#include "platform/backend/Handle.h"

#include <pango/pango.h>

#include <string>
#include <string_view>

namespace brisq::backend {

class Canvas;

using Font = Handle<PangoFontDescription, pango_font_description_free>;
using Layout = Handle<PangoLayout, g_object_unref>;
using Attributes = Handle<PangoAttrList, pango_attr_list_unref>;

void RegisterFace(std::string_view name, std::string_view pattern);
Font FontOf(const TextFormat& format);

/// Its measures do not depend on the scale that it is painted at.
Layout NewLayout(std::string_view validText, const TextFormat& format);

/// Adds a run's outlines to the canvas's path, with the baseline moved onto the pixel grid. Filling outlines, unlike
/// Cairo's glyph cache, places glyphs at fractions of a pixel, which keeps the spacing of small text even.
void TraceGlyphs(Canvas& canvas, const PangoGlyphItem& run, double x, double baseline);

/// Puts a replacement character for every byte that is NUL or not UTF-8.
std::string ValidUtf8(std::string_view text);
std::string Utf8Of(char32_t character);

} // namespace brisq::backend
