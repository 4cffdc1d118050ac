#pragma once

namespace brisq {

class DisplayObject;

struct Event {
    enum Type {
        // Go to the object under the pointer and bubble up to the stage.
        MOUSE_DOWN,
        MOUSE_UP,
        MOUSE_MOVE,
        MOUSE_OVER,
        MOUSE_OUT,
        MOUSE_WHEEL,
        RIGHT_MOUSE_DOWN,
        RIGHT_MOUSE_UP,
        CLICK,
        // Go to each object that the pointer enters or leaves, its children counting as part of it.
        ROLL_OVER,
        ROLL_OUT,
        // Go to the focused text field, if any, and bubble up to the stage.
        KEY_DOWN,
        KEY_UP,
        // Text fields.
        FOCUS_IN,
        FOCUS_OUT,
        CHANGE,
        SCROLL,
        // Any display object; ENTER_FRAME reaches its listeners on stage or off, in the order they were added.
        ADDED_TO_STAGE,
        REMOVED_FROM_STAGE,
        ENTER_FRAME,
        // The stage.
        RESIZE,
        FULL_SCREEN,
        ACTIVATE,
        DEACTIVATE,
    };

    Type type;
    DisplayObject* target = nullptr;        ///< Where the event started.
    DisplayObject* currentTarget = nullptr; ///< Whose listener is running.
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0; ///< In the target's coordinates.
    int delta = 0;                 ///< Wheel notches, positive away from the user.
    int keyCode = 0;               ///< A Key; letters and digits have the code of their upper-case character.
    int charCode = 0;              ///< The Unicode character typed, 0 for a key that carries none.
    bool ctrlKey = false, shiftKey = false;
};

/// Backspace, tab, enter, escape and delete (127) also carry their control character.
enum Key {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_SHIFT = 16,
    KEY_CONTROL = 17,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_PAGE_UP = 33,
    KEY_PAGE_DOWN = 34,
    KEY_END = 35,
    KEY_HOME = 36,
    KEY_ARROW_LEFT = 37,
    KEY_ARROW_UP = 38,
    KEY_ARROW_RIGHT = 39,
    KEY_ARROW_DOWN = 40,
    KEY_DELETE = 46,
    KEY_F1 = 112,
    KEY_F11 = 122,
};

} // namespace brisq
