#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace brisq {

class DisplayObject;
class RenderHandle;

namespace test {

/// One thing that the screen draws, as the player sees it.
struct Drawn {
    enum class Kind {
        BITMAP,      ///< A display-list picture.
        VECTOR,      ///< A sprite's own vector drawing, beneath its children.
        TEXT,        ///< A display-list text field.
        TILE,        ///< An engine-drawn image tile.
        ENGINE_TEXT, ///< An engine-drawn line of text.
    };

    Kind kind;
    /// On the stage: the picture, the drawing's shapes, the text field's box, the tile or the text's line box.
    Rect bounds;
    /// The part of the stage that it is drawn within, if a mask or a clip limits it.
    std::optional<Rect> clip;
    /// For texts, on the stage: where the letters' ink lies as laid out, which may reach past `bounds`. Empty for a
    /// text without letters.
    Rect ink;
    /// For texts, on the stage: each letter's ink.
    std::vector<Rect> letters;
    /// For texts, on the stage: the height of the least high capital letter; none without capitals.
    std::optional<double> capHeight;
    /// For engine texts: whether a part of it that shows was left undrawn, for want of room to paint it.
    bool cutShort = false;
    std::string text;
    /// Who draws it. For the display list, the classes from the stage down, each with its index among its
    /// siblings, such as "Stage/Sprite#1/CBetSetDlg#3/CButton#2/Sprite#0/Label#1"; a button's label is added in
    /// brackets to the button. For the engine, "engine[layer]/" and the tile's image or the text.
    std::string path;
    /// Its own alpha times its owners'.
    double alpha = 1;
    /// Whether a press on it reaches something that acts: a text field for typing, a sprite that listens for presses
    /// or shows the hand, an engine tile with a hover or off image.
    bool pressable = false;
    /// For the display list: what a press on it acts on, such as the button that it is a part of.
    const DisplayObject* control = nullptr;
    /// The engine's layer, or -1 for the display list.
    int layer = -1;
    /// Exactly one of the two is set.
    const DisplayObject* object = nullptr;
    const RenderHandle* handle = nullptr;
    /// For the display list: the owners from the stage down, the object itself last.
    std::vector<const DisplayObject*> owners;

    /// What is seen of it: `bounds` within `clip`.
    Rect Visible() const;
    /// Whether it paints this point of the stage: a drawing's shapes other than transparent ones, a text's letters,
    /// or the area of a picture or tile.
    bool Shows(Point point) const;
    /// A line for a failure message: the kind, the path, the text and the bounds.
    std::string Describe() const;
};

/// Everything that is drawn on the stage now, from the bottom up: the display list depth first, each sprite's own
/// drawing before its children, and the engine's tiles and texts layer by layer where the engine stands in it.
/// Leaves out what is hidden, fully transparent, of no size, or a mask.
std::vector<Drawn> TakeInventory();

/// Whether `owner` is `thing` or one of its owners: it draws `thing` as a part of itself.
bool IsPartOf(const Drawn& thing, const DisplayObject* owner);

} // namespace test
} // namespace brisq
