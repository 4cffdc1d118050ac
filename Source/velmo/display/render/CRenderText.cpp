#include "velmo/display/render/CRenderText.h"

#include "platform/Browser.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/GlyphSets.h"
#include "velmo/display/render/TextureLayout.h"
#include "velmo/util/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace brisq {

namespace {

constexpr int FADE_FRAMES = 30;
constexpr double UNDERLINE_LIFT = 1; // Above where an underscore lies.
// More than a line of the widest window can show. A server can send names and lines of many thousand characters,
// and laying out all of them, as every change of such a text does, would hold the game up for seconds.
constexpr int MOST_CHARACTERS = 1000;

std::string Drawable(std::string text) {
    return text.size() > MOST_CHARACTERS && utf8::Length(text) > MOST_CHARACTERS ? utf8::Left(text, MOST_CHARACTERS)
                                                                                 : text;
}

} // namespace

CRenderText::CRenderText(std::string text, double x, double y, double sx, double sy, int layer, int align, int fontSet,
                         double angle, int fadeTimer, std::vector<CURLData> links)
    : RenderHandle(layer), str(Drawable(std::move(text))), x(x), y(y), sx(sx), sy(sy), fadeTimer(fadeTimer),
      urlData(std::move(links)), m_align(align), m_fontSet(fontSet), m_angle(angle),
      m_textObject(fontSet == FONT_SET_CHAT) {
    UpdateTextSize();
}

CRenderText::~CRenderText() {
    ReleaseSlot();
}

void CRenderText::AddToRender() {
    Show(false);
}

void CRenderText::AddToRenderEx(int charMap, int textObjectType) {
    if (IsDrawn())
        return;
    m_charMap = charMap;
    m_textObjectType = textObjectType;
    Show(true);
}

void CRenderText::Show(bool asTextObject) {
    if (IsDrawn())
        return;
    if (std::exchange(m_textObject, asTextObject) != asTextObject)
        UpdateTextSize();
    Attach();
    Invalidate();
}

void CRenderText::RemoveFromRender() {
    ReleaseSlot();
    Detach();
    m_alpha = 1;
    bMouseOver = bMouseDown = false;
}

void CRenderText::UpdateText(std::string text, int newFadeTimer, int charMap, int textObjectType) {
    text = Drawable(std::move(text));
    if (text == str)
        return;
    str = std::move(text);
    if (fadeTimer >= 0)
        m_alpha = 1;
    fadeTimer = newFadeTimer;
    m_charMap = charMap;
    m_textObjectType = textObjectType;
    UpdateTextSize();
}

void CRenderText::SetPosition(double newX, double newY) {
    x = newX;
    y = newY;
    Invalidate();
}

void CRenderText::SetPosition(double newX, double newY, int align) {
    m_align = align;
    SetPosition(newX, newY);
}

void CRenderText::Invalidate() {
    m_position = {x, y};
    Changed();
}

void CRenderText::SetScale(double newSx, double newSy) {
    if (newSx == sx && newSy == sy)
        return;
    sx = newSx;
    sy = newSy;
    UpdateTextSize();
}

void CRenderText::SetScaleToFit(double scale, double maxWidth, double leastSqueeze) {
    // The scale goes in steps, so that rounding does not have the same text painted again.
    constexpr double STEP = 1.0 / 64;
    const auto stepped = [](double value) { return STEP * std::max(1.0, std::floor(value / STEP)); };
    const double naturalWidth = sx > 0 ? tw / sx : 0;
    if (naturalWidth * scale <= std::max(maxWidth, 0.0)) {
        SetScale(scale, scale);
        return;
    }
    const double width = maxWidth / naturalWidth, squeeze = width / scale;
    SetScale(stepped(width), squeeze < leastSqueeze ? stepped(scale * squeeze / leastSqueeze) : scale);
}

void CRenderText::UpdateAlpha(double alpha) {
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    Changed();
}

void CRenderText::Process() {
    if (fadeTimer <= 0)
        return;
    if (--fadeTimer == 0) {
        fadeTimer = -1;
        RemoveFromRender();
    } else if (fadeTimer < FADE_FRAMES) {
        UpdateAlpha(double(fadeTimer) / FADE_FRAMES);
    }
}

bool CRenderText::MouseDown(double px, double py) {
    const CURLData* link = LinkAt(px, py);
    bMouseDown = link != nullptr;
    if (link)
        OpenLink(link->url);
    return bMouseDown;
}

void CRenderText::MouseMove(double px, double py) {
    bMouseOver = LinkAt(px, py) != nullptr;
}

const CURLData* CRenderText::LinkAt(double px, double py) const {
    if (!IsDrawn() || py < y || py > y + th)
        return nullptr;
    const double along = px - Bounds().x;
    const auto& spans = LinkSpans();
    for (size_t i = 0; i < urlData.size(); ++i)
        if (along >= Scaled(spans[i].first) && along <= Scaled(spans[i].second))
            return &urlData[i];
    return nullptr;
}

void CRenderText::UpdateTextSize() {
    const GlyphSet& glyphs = CRenderEngine::Current().m_glyphs->Get(m_fontSet);
    if (m_textObject)
        m_pictureScale = 1;
    else if (m_fontSet != FONT_SET_DIGITS && !glyphs.HoldsAll(str))
        m_pictureScale = glyphs.height / TextSurface::LINE_HEIGHT;
    else
        m_pictureScale.reset();

    tw = WidthOf(str);
    th = sy * (m_fontSet == FONT_SET_CHAT ? TextSurface::Height(TextSurface::CHAT)
               : m_textObject             ? TextSurface::LINE_HEIGHT
                                          : glyphs.height);
    ReleaseSlot();
    Changed();
}

double CRenderText::WidthOf(std::string_view text) const {
    return Scaled(UnscaledWidthOf(text));
}

double CRenderText::UnscaledWidthOf(std::string_view text) const {
    const CRenderEngine& engine = CRenderEngine::Current();
    if (m_pictureScale)
        return engine.m_textSurface->Measure(text, Lettering());
    return engine.m_glyphs->Get(m_fontSet).Measure(text);
}

double CRenderText::Scaled(double width) const {
    return sx * m_pictureScale.value_or(1) * width;
}

const std::vector<std::pair<double, double>>& CRenderText::LinkSpans() const {
    MeasuredLinks& measured = m_measuredLinks;
    const bool picture = m_pictureScale.has_value();
    const auto sameLinks = std::ranges::equal(measured.indices, urlData, [](const auto& span, const CURLData& link) {
        return span.first == link.sidx && span.second == link.eidx;
    });
    if (measured.text != str || measured.picture != picture || measured.fontSet != m_fontSet ||
        measured.lettering != Lettering() || !sameLinks) {
        measured = {str, picture, m_fontSet, Lettering(), {}, {}};
        for (const CURLData& link : urlData) {
            measured.indices.emplace_back(link.sidx, link.eidx);
            measured.spans.emplace_back(UnscaledWidthOf(utf8::Left(str, link.sidx)),
                                        UnscaledWidthOf(utf8::Left(str, link.eidx)));
        }
    }
    return measured.spans;
}

TextSurface::Lettering CRenderText::Lettering() const {
    return m_textObject && m_fontSet == FONT_SET_CHAT ? TextSurface::CHAT : TextSurface::PLAIN;
}

std::pair<double, double> CRenderText::InkRows() const {
    const auto [top, bottom] = CRenderEngine::Current().m_glyphs->Get(m_fontSet).InkRows(str);
    return {sy * top, sy * bottom};
}

std::vector<CRenderText::Letter> CRenderText::Letters() const {
    std::vector<Letter> letters;
    if (str.empty() || !(sx > 0 && sy > 0))
        return letters;
    if (m_angle != 0) {
        const auto [top, bottom] = InkRows();
        const Point corners[] = {Place(0, top), Place(tw, top), Place(0, bottom), Place(tw, bottom)};
        const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const auto [high, low] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        letters.push_back({0, {left, high, right - left, low - high}});
        return letters;
    }
    const Point corner = Place(0, 0);
    if (m_pictureScale) {
        // The rim reaches a pixel of the painted picture past the letters.
        const double scaleX = sx * *m_pictureScale, scaleY = sy * *m_pictureScale;
        for (const auto& [character, ink] : CRenderEngine::Current().m_textSurface->Letters(str, Lettering()))
            letters.push_back({character, Rect{corner.x + ink.x * scaleX, corner.y + ink.y * scaleY, ink.width * scaleX,
                                               ink.height * scaleY}
                                              .Inflated(scaleX, scaleY)});
        return letters;
    }
    // As EmitGlyphs places them, less the clear pixel about each glyph's picture.
    const GlyphSet& set = CRenderEngine::Current().m_glyphs->Get(m_fontSet);
    const GlyphSet::Strike& strike = set.StrikeFor(std::max(sx, sy));
    const double zoomX = sx / strike.scale, zoomY = sy / strike.scale;
    double pen = 0;
    for (std::string_view rest = str; !rest.empty();) {
        const char32_t character = set.Shown(utf8::Next(rest));
        const GlyphSet::Glyph& glyph = strike.glyphs[character];
        if (glyph.width > 2 && glyph.height > 2)
            letters.push_back({character,
                               {corner.x + pen + (glyph.offsetX + 1) * zoomX, corner.y + (glyph.offsetY + 1) * zoomY,
                                (glyph.width - 2) * zoomX, (glyph.height - 2) * zoomY}});
        pen += sx * set.advances[character].value_or(0);
    }
    return letters;
}

std::optional<double> CRenderText::CapHeight() const {
    std::optional<double> least;
    for (const auto& [character, ink] : Letters())
        if (character >= 'A' && character <= 'Z')
            least = std::min(least.value_or(ink.height), ink.height);
    return least;
}

void CRenderText::ReleaseSlot() {
    for (const TextSurface::Strip& strip : m_strips)
        Engine()->m_textSurface->Release(*strip.slot);
    m_strips.clear();
}

void CRenderText::Emit(std::vector<TileBatch::Quad>& quads) {
    m_cutShort = false;
    if (str.empty() || !(sx > 0 && sy > 0))
        return;
    if (m_pictureScale)
        EmitPicture(quads, *m_pictureScale);
    else
        EmitGlyphs(quads);
    for (const auto& [from, to] : LinkSpans())
        EmitUnderline(quads, {Scaled(from), Scaled(to)});
}

/// The middle column of the underscore's glyph, stretched along the link.
void CRenderText::EmitUnderline(std::vector<TileBatch::Quad>& quads, std::pair<double, double> span) const {
    const GlyphSet::Strike& strike = Engine()->m_glyphs->Get(FONT_SET_SMALL).StrikeFor(1);
    const GlyphSet::Glyph& glyph = strike.glyphs['_'];
    const auto [from, to] = span;
    // The underscore is the small glyphs', which stand on the plain letters' baseline.
    const double drop = TextSurface::Baseline(Lettering()) - TextSurface::Baseline(TextSurface::PLAIN);
    const Point corner = Place(from, std::round((glyph.offsetY / strike.scale - UNDERLINE_LIFT + drop) * sy));
    quads.push_back(MakeQuad({glyph.x + glyph.width / 2, glyph.y, 0.5, glyph.height},
                             {corner.x, corner.y, to - from, glyph.height / strike.scale}, m_angle, m_alpha));
}

void CRenderText::EmitGlyphs(std::vector<TileBatch::Quad>& quads) const {
    const GlyphSet& set = Engine()->m_glyphs->Get(m_fontSet);
    const GlyphSet::Strike& strike = set.StrikeFor(std::max(sx, sy) * Engine()->PixelScale());
    const double zoomX = sx / strike.scale, zoomY = sy / strike.scale;
    double pen = 0;
    for (std::string_view rest = str; !rest.empty();) {
        const char32_t character = set.Shown(utf8::Next(rest));
        const GlyphSet::Glyph& glyph = strike.glyphs[character];
        if (glyph.width > 0) {
            const Point corner = Place(pen + glyph.offsetX * zoomX, glyph.offsetY * zoomY);
            quads.push_back(MakeQuad({glyph.x, glyph.y, glyph.width, glyph.height},
                                     {corner.x, corner.y, glyph.width * zoomX, glyph.height * zoomY}, m_angle,
                                     m_alpha));
        }
        pen += sx * set.advances[character].value_or(0);
    }
}

void CRenderText::EmitPicture(std::vector<TileBatch::Quad>& quads, double scale) {
    // Of a clipped text only what the clip shows is painted, and of any text no more than a window could show, in as
    // many slots as that takes: a long one keeps the shape of its letters.
    // The picture is painted in the picture's pixels, which may be smaller than the stage's.
    constexpr double MOST_SHOWN = 2 * TextureLayout::TEXT.width;
    const double zoom = sx * scale, pixels = Engine()->PixelScale();
    double from = 0, to = std::numeric_limits<double>::infinity();
    if (const auto& clip = Clip(); clip && m_angle == 0) {
        const double left = Place(0, 0).x;
        from = std::max(0.0, (clip->x - left) / zoom);
        to = (clip->Right() - left) / zoom;
    }
    to = std::min(to, from + MOST_SHOWN / (zoom * pixels));
    if (!Painted(from, to)) {
        ReleaseSlot();
        const int charMap = m_textObject ? m_charMap : CHARMAP_WHITE;
        m_strips = Engine()->m_textSurface->AcquireText({str, charMap, zoom * pixels, sy * scale * pixels, Lettering()},
                                                        m_textObjectType, from, to);
    }
    m_cutShort = from < to && from * zoom < tw && !Painted(from, to);
    for (const TextSurface::Strip& strip : m_strips) {
        const TextSurface::Slot& slot = *strip.slot;
        const Rect& source = slot.painted;
        // Each strip starts on a whole pixel, as the text does, which keeps it sharp.
        const Point corner = Place(std::round(zoom * pixels * strip.offset) / pixels, 0);
        quads.push_back(MakeQuad(
            source, {corner.x, corner.y, source.width / slot.squeezeX / pixels, source.height / slot.squeezeY / pixels},
            m_angle, m_alpha));
    }
}

bool CRenderText::Painted(double from, double to) const {
    if (m_strips.empty())
        return false;
    const TextSurface::Strip &first = m_strips.front(), &last = m_strips.back();
    return (first.begin == 0 || first.offset <= from) && (last.end == str.size() || last.offset + last.width >= to);
}

Point CRenderText::Place(double along, double down) const {
    const double start = -AlignmentShare(m_align) * tw;
    if (m_angle == 0) { // Upright text starts on a whole pixel of the picture, which keeps it sharp.
        const double pixels = IsDrawn() ? Engine()->PixelScale() : 1;
        const auto whole = [pixels](double at) { return std::round(at * pixels) / pixels; };
        return {whole(m_position.x + start) + along, whole(m_position.y) + down};
    }
    const double cos = std::cos(m_angle), sin = std::sin(m_angle);
    return {m_position.x + (start + along) * cos - down * sin, m_position.y + (start + along) * sin + down * cos};
}

} // namespace brisq
