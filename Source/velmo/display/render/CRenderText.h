#pragma once

#include "velmo/display/render/CURLData.h"
#include "velmo/display/render/RenderHandle.h"
#include "velmo/display/render/TextStyle.h"
#include "velmo/display/render/TextSurface.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brisq {

/// A handle to one line of engine-drawn text. It is not drawn until it is added, and leaves when destroyed.
class CRenderText final : public RenderHandle {
public:
    CRenderText(std::string text, double x, double y, double sx, double sy, int layer, int align = ALIGN_LEFT,
                int fontSet = FONT_SET_LARGE, double angle = 0, int fadeTimer = -1, std::vector<CURLData> links = {});
    ~CRenderText();

    std::string str; ///< Change it with UpdateText.
    double x, y;     ///< The point that the text is aligned to, and its top. Writing takes effect with Invalidate.
    double sx, sy;   ///< Change them with SetScale.
    double tw = 0, th = 0; ///< The size as drawn; always current.
    int fadeTimer;         ///< Frames until the text leaves, fading over the last 30; -1 for never.
    std::vector<CURLData> urlData;
    bool bMouseOver = false, bMouseDown = false; ///< Over a link.

    /// Draws one tile to a character, in the handle's font set.
    void AddToRender();
    /// Draws the text as one text object, in any script.
    void AddToRenderEx(int charMap = CHARMAP_WHITE, int textObjectType = TEXT_OBJECT_SMALL);
    void RemoveFromRender();

    /// Does nothing when the text is the same. The last two arguments are for a text object.
    void UpdateText(std::string text, int newFadeTimer = -1, int charMap = CHARMAP_WHITE,
                    int textObjectType = TEXT_OBJECT_SMALL);
    /// Keeps the alignment.
    void SetPosition(double newX, double newY);
    void SetPosition(double newX, double newY, int align);
    void Invalidate();
    void SetScale(double newSx, double newSy);
    void SetScaleEx(double scale) { SetScale(scale, scale); }
    /// As SetScaleEx, but squeezes a text that would be wider than `maxWidth`: to `leastSqueeze` of its width at
    /// most, and beyond that it also grows lower, so that its letters keep their shape.
    void SetScaleToFit(double scale, double maxWidth, double leastSqueeze = 0);
    void UpdateAlpha(double alpha);

    /// The look that a text object is painted in.
    int CharMap() const { return m_charMap; }

    /// Of the unrotated text, on the stage.
    Rect Bounds() const { return {x - AlignmentShare(m_align) * tw, y, tw, th}; }
    /// How far below its top its letters begin and end, as the glyphs of its font set draw them.
    std::pair<double, double> InkRows() const;
    struct Letter {
        char32_t character; ///< 0 for a rotated line, which gives one box for all.
        Rect ink;
    };
    /// Where each of its letters lies on the stage, rims included, as it is drawn: in its font set's glyphs, or
    /// painted as a picture.
    std::vector<Letter> Letters() const;
    /// The height of its least high capital letter, as drawn; none without capitals.
    std::optional<double> CapHeight() const;
    double Alpha() const { return m_alpha; }
    /// Whether, painted as a picture, it was last drawn without a part of what it shows, for want of room.
    bool CutShort() const { return m_cutShort; }

    /// Counts the fade down; once a frame.
    void Process();

    /// Opens the link under the pointer, and returns whether there was one.
    bool MouseDown(double px, double py);
    void MouseMove(double px, double py);

private:
    void Emit(std::vector<TileBatch::Quad>& quads) override;
    bool IsTextObject() const override { return m_textObject; }
    void PixelScaleChanged() override { ReleaseSlot(); }
    void Evict() override { RemoveFromRender(); }

    void EmitGlyphs(std::vector<TileBatch::Quad>& quads) const;
    void EmitUnderline(std::vector<TileBatch::Quad>& quads, std::pair<double, double> span) const;
    void EmitPicture(std::vector<TileBatch::Quad>& quads, double scale);
    /// Whether the strips hold the text from `from` to `to` along it, before scaling.
    bool Painted(double from, double to) const;
    /// Where a point of the unrotated line, measured from its top-left corner, lies on the stage.
    Point Place(double along, double down) const;
    void Show(bool asTextObject);
    void UpdateTextSize();
    double WidthOf(std::string_view text) const;
    double UnscaledWidthOf(std::string_view text) const;
    /// A width measured before scaling, as drawn.
    double Scaled(double width) const;
    /// Where each of `urlData` begins and ends along the line, before scaling.
    const std::vector<std::pair<double, double>>& LinkSpans() const;
    TextSurface::Lettering Lettering() const;
    void ReleaseSlot();
    const CURLData* LinkAt(double px, double py) const;

    Point m_position;
    int m_align, m_fontSet;
    double m_angle, m_alpha = 1;
    bool m_textObject;
    int m_charMap = CHARMAP_WHITE, m_textObjectType = TEXT_OBJECT_TINY;
    /// Set while the text is painted on the text surface: as a text object, or because its glyphs lack a character.
    std::optional<double> m_pictureScale;
    /// A long line takes long to measure, and a line with links is drawn and pointed at every frame: its links'
    /// spans are kept while the line, its lettering and its links stay as they were measured.
    struct MeasuredLinks {
        std::string text;
        bool picture = false;
        int fontSet = 0;
        TextSurface::Lettering lettering{};
        std::vector<std::pair<int, int>> indices;
        std::vector<std::pair<double, double>> spans;
    };
    mutable MeasuredLinks m_measuredLinks;
    std::vector<TextSurface::Strip> m_strips; ///< Where the text is painted, while it is.
    bool m_cutShort = false;
};

} // namespace brisq
