#pragma once

#include "platform/TileBatch.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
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

    /// At scale 1.
    double Measure(std::string_view text, Lettering lettering = PLAIN) const;

    /// A slot with the picture in it: of the given type or a wider one if possible. Null when all are in use.
    Slot* Acquire(const Picture& picture, int type);
    void Release(Slot& slot);

    static int Capacity(int type);
    int CountInUse(int type) const;
    int CountPainted(int type) const;

private:
    Slot* FindFree(int type, double width);
    void Paint(Slot& slot, const Picture& picture, double width);

    TileBatch& m_texture;
    std::vector<Slot> m_slots;
    uint64_t m_releases = 0;
    mutable std::array<std::array<std::optional<double>, 256>, 2> m_latinWidths;
};

} // namespace brisq
