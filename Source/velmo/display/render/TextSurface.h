#pragma once

#include "platform/TextLine.h"
#include "platform/TileBatch.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brisq {

/// The part of the engine's texture where text objects are painted, one to a slot, at the size they are shown in the
/// picture's pixels. Each picture takes only the room it needs, on a shelf of pictures about as high as itself, so that
/// a stage drawn at a larger scale paints its letters at their full size in the same texture. At scale 1, where every
/// slot's picture fits a cell of its type's width and 40 rows, each slot paints in a cell of its own, laid out by type
/// in rows: a text then lies where its slot puts it, whatever the texts before it were, and smoothing, which rounds by
/// the place in the texture, draws a screen of the default window the same each time.
/// A freed slot keeps its picture, so that a list which is rebuilt paints only its new lines, until its room is needed.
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
        Rect area; ///< Where its picture lies in the texture, with a clear last row and column; empty without one.
        Rect cell; ///< Its own room, which its picture takes at scale 1 where nothing else lies in it.
        bool inUse = false;
        uint64_t freedAt = 0;
        std::optional<Picture> picture;
        Rect painted;                      ///< The part of `area` that holds the picture.
        double squeezeX = 1, squeezeY = 1; ///< Below 1 where the picture had to be painted smaller to fit.
        bool shrunk = false;               ///< Painted smaller than its slot holds, for want of room on the surface.
    };

    explicit TextSurface(TileBatch& texture);

    /// The picture's pixels to a stage pixel. A slot holds what it holds at scale 1 at this scale too; a change drops
    /// the pictures of every slot that is not in use.
    void SetPixelScale(double scale);

    /// Each character's ink in a picture, at scale 1 from its top-left corner, without the rim. A text is laid out
    /// for this once, and its letters kept: labels and rows that are placed again ask for them at each placement.
    std::vector<TextLine::Letter> Letters(std::string_view text, Lettering lettering) const;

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
    /// The rows of the surface on shelves that hold a picture in use: what a screen needs, without the pictures kept.
    int RowsInUse() const;

private:
    /// A row of the surface, as wide as it is, with pictures side by side.
    struct Shelf {
        int top = 0, height = 0;
        std::vector<std::pair<int, int>> used; ///< Where each picture begins, and how wide it is, from left to right.
    };

    /// The widest and highest picture that a slot holds without squeezing it, with its margins.
    double SlotWidth(int type) const;
    double SlotHeight() const;
    double WidestSlot() const { return SlotWidth(int(m_typeCount) - 1); }
    double CharacterWidth(char32_t character, Lettering lettering) const;
    /// Those of its characters together, which is how strips are cut.
    double CharacterWidths(std::string_view text, Lettering lettering) const;
    Slot* FindFree(int type, double width);
    /// A free slot that holds the beginning of `text` painted as `picture` is: the longest such beginning.
    Slot* FindKeptStrip(const Picture& picture, std::string_view text);
    /// At the size that the slot holds, or where there is no room for that even once every kept picture is dropped,
    /// as small as at scale 1. False, and the slot left empty, where there is no room for that either.
    bool Paint(Slot& slot, const Picture& picture, double width);
    /// Room for a picture of this size, from free room or from pictures that slots only keep, the longest kept first;
    /// `onHigherShelves` lets it lie beside higher pictures too, which leaves rows unused below it.
    std::optional<Rect> Place(int width, int height, bool onHigherShelves = false);
    std::optional<Rect> FindRoom(int width, int height, bool onHigherShelves);
    /// The slot's cell, at scale 1 or below, where no other picture lies in it.
    std::optional<Rect> TakeCell(const Slot& slot);
    /// Drops the slot's picture and frees its room.
    void Vacate(Slot& slot);

    TileBatch& m_texture;
    std::vector<Slot> m_slots;
    std::vector<Shelf> m_shelves; ///< From the top down, over the whole surface; one without pictures is free.
    size_t m_typeCount = 0;
    double m_pixelScale = 1;
    uint64_t m_releases = 0;
    mutable std::array<std::array<std::optional<double>, 256>, 2> m_latinWidths;
    mutable std::array<std::unordered_map<char32_t, double>, 2> m_otherWidths;
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    struct KeptLetters {
        std::unordered_map<std::string, std::vector<TextLine::Letter>, TextHash, std::equal_to<>> texts;
        size_t count = 0; ///< Of their letters together.
    };
    mutable std::array<KeptLetters, 2> m_letters;
};

} // namespace brisq
