#pragma once

namespace brisq {

enum TextAlign { ALIGN_LEFT, ALIGN_RIGHT, ALIGN_CENTER };

/// How much of a text's width lies to the left of the point that it is aligned to.
constexpr double AlignmentShare(int align) {
    return align == ALIGN_RIGHT ? 1 : align == ALIGN_CENTER ? 0.5 : 0;
}

/// The glyphs of text that is drawn one tile to a character.
enum FontSet {
    FONT_SET_LARGE = 0,
    FONT_SET_SMALL = 1, ///< Narrow, 26 high.
    FONT_SET_MEDIUM = 2,
    FONT_SET_DIGITS = 3,
    FONT_SET_CHAT = 999, ///< The small glyphs, 24 high; as a text object, the chat's letters.
};

/// The look of text that is drawn as one text object.
enum CharMap {
    CHARMAP_WHITE,
    CHARMAP_ALPHA,
    CHARMAP_BLACK,
    CHARMAP_GREEN,
    CHARMAP_BLUE,
    CHARMAP_PURPLE,
    CHARMAP_ORANGE,
    CHARMAP_RED,
    CHARMAP_SERVER,
    CHARMAP_SYSTEM,

    CHARMAP_ON_LIGHT = 16, ///< Added to another, for its deeper shade that reads well on a light ground.
};

/// The slot that a text object asks for: 170, 256 or 1024 pixels wide.
enum TextObjectType { TEXT_OBJECT_TINY, TEXT_OBJECT_SMALL, TEXT_OBJECT_LARGE };

} // namespace brisq
