#pragma once

#include "platform/TextLine.h"
#include "platform/TileBatch.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brisq {

/// The part of the engine's texture where text objects are painted, one to a slot, at the size they are shown.
/// A freed slot keeps its picture, so that a list which is rebuilt paints only its new lines.
class TextSurface {
public:
    /// The letters that text objects are painted in, bold and narrow in both.
    enum Lettering {
        PLAIN, ///< 20 pixels high, on a line of 26.
        /// For the chat and the lists' rows: 17 pixels high, so that a line's letters, accents and descenders keep
        /// within the 20 pixels by which the chat's lines lie apart. That line is the top of a picture 24 high.
        CHAT,
    };
    static constexpr double LINE_HEIGHT = 26; ///< Of the plain letters.
    static constexpr double FONT_SIZE = 20;   ///< Of the plain letters in pixels.

    /// The height of a picture at scale 1.
    static double Height(Lettering lettering);
    /// From the top of the picture, at scale 1.
    static double Baseline(Lettering lettering);

    struct Picture {
        std::string text;
        int charMap = 0;
        double scaleX = 1, scaleY = 1;
        Lettering lettering = PLAIN;

        bool operator==(const Picture&) const = default;
    };

    struct Slot {
        int type = 0;
        Rect area;
        bool inUse = false;
        uint64_t freedAt = 0;
        std::optional<Picture> picture;
        Rect painted;                      ///< The part of `area` that holds the picture.
        double squeezeX = 1, squeezeY = 1; ///< Below 1 where the picture had to be painted smaller to fit.
    };

    explicit TextSurface(TileBatch& texture);

    /// Each character's ink in a picture, at scale 1 from its top-left corner, without the rim.
    static std::vector<TextLine::Letter> Letters(std::string_view text, Lettering lettering);

    /// At scale 1.
    double Measure(std::string_view text, Lettering lettering = PLAIN) const;

    /// One slot's share of a text that is painted in several: bytes `begin` to `end`, which begin `offset` from the
    /// text's start and are `width` wide, at scale 1.
    struct Strip {
        Slot* slot = nullptr;
        size_t begin = 0, end = 0;
        double offset = 0, width = 0;
    };
    /// Slots that hold the picture's text at its full size from `from` to `to` along it, at scale 1: one that holds
    /// all of it where there is one, and otherwise strips side by side, the first beginning at or before `from`, as
    /// many as are free. Empty when none is free or nothing lies between the two.
    std::vector<Strip> AcquireText(const Picture& picture, int type, double from, double to);

    /// A slot with the picture in it: of the given type or a wider one if possible. Null when all are in use.
    Slot* Acquire(const Picture& picture, int type);
    void Release(Slot& slot);

    static int Capacity(int type);
    int CountInUse(int type) const;
    int CountPainted(int type) const;

private:
    double CharacterWidth(char32_t character, Lettering lettering) const;
    /// Those of its characters together, which is how strips are cut.
    double CharacterWidths(std::string_view text, Lettering lettering) const;
    Slot* FindFree(int type, double width);
    /// A free slot that holds the beginning of `text` painted as `picture` is: the longest such beginning.
    Slot* FindKeptStrip(const Picture& picture, std::string_view text);
    void Paint(Slot& slot, const Picture& picture, double width);

    TileBatch& m_texture;
    std::vector<Slot> m_slots;
    uint64_t m_releases = 0;
    mutable std::array<std::array<std::optional<double>, 256>, 2> m_latinWidths;
    mutable std::array<std::unordered_map<char32_t, double>, 2> m_otherWidths;
};

} // namespace brisq
