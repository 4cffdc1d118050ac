#include "platform/backend/Keyboard.h"

#include "platform/Application.h"
#include "platform/Event.h"

#include <glib.h>

#include <utility>

namespace brisq::backend {
namespace {

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, KEY_BACKSPACE},
    {SDLK_TAB, KEY_TAB},
    {SDLK_RETURN, KEY_ENTER},
    {SDLK_KP_ENTER, KEY_ENTER},
    {SDLK_LSHIFT, KEY_SHIFT},
    {SDLK_RSHIFT, KEY_SHIFT},
    {SDLK_LCTRL, KEY_CONTROL},
    {SDLK_RCTRL, KEY_CONTROL},
    {SDLK_ESCAPE, KEY_ESCAPE},
    {SDLK_SPACE, KEY_SPACE},
    {SDLK_PAGEUP, KEY_PAGE_UP},
    {SDLK_PAGEDOWN, KEY_PAGE_DOWN},
    {SDLK_END, KEY_END},
    {SDLK_HOME, KEY_HOME},
    {SDLK_LEFT, KEY_ARROW_LEFT},
    {SDLK_UP, KEY_ARROW_UP},
    {SDLK_RIGHT, KEY_ARROW_RIGHT},
    {SDLK_DOWN, KEY_ARROW_DOWN},
    {SDLK_DELETE, KEY_DELETE},
};

/// 0 for a key that has no code, such as punctuation, which is known by its character alone.
int KeyCodeOf(const SDL_Keysym& key) {
    for (const auto& [symbol, code] : NAMED_KEYS)
        if (symbol == key.sym)
            return code;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return key.sym;
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
        return KEY_F1 + (key.sym - SDLK_F1);
    // On a layout of another script, Ctrl+C is still where the Latin C would be.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    return 0;
}

int ControlCharacterOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_KP_ENTER)
        return KEY_ENTER;
    return key.sym < SDLK_SPACE || key.sym == SDLK_DELETE ? key.sym : 0;
}

} // namespace

void Keyboard::Handle(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT)
        return Type(event.text.text);
    if (event.type == SDL_TEXTEDITING)
        return;
    Flush();
    if (event.type == SDL_KEYDOWN) {
        m_pending = event.key.keysym;
    } else if (event.type == SDL_KEYUP) {
        const SDL_Keysym& key = event.key.keysym;
        m_application.KeyUp(KeyCodeOf(key), key.sym & SDLK_SCANCODE_MASK ? ControlCharacterOf(key) : key.sym);
    }
}

void Keyboard::Flush() {
    if (const auto key = std::exchange(m_pending, std::nullopt))
        m_application.KeyDown(KeyCodeOf(*key), ControlCharacterOf(*key), key->mod & KMOD_CTRL, key->mod & KMOD_SHIFT);
}

// An input method may deliver several characters, and without any keystroke.
void Keyboard::Type(const char* text) {
    if (!g_utf8_validate(text, -1, nullptr))
        return;
    // AltGr counts as Ctrl+Alt on some systems; Ctrl alone makes a short cut and types nothing.
    if (m_pending && (m_pending->mod & KMOD_CTRL) && !(m_pending->mod & KMOD_ALT))
        return Flush();
    for (; *text; text = g_utf8_next_char(text)) {
        const SDL_Keysym key = std::exchange(m_pending, std::nullopt).value_or(SDL_Keysym{});
        m_application.KeyDown(KeyCodeOf(key), static_cast<int>(g_utf8_get_char(text)), false, key.mod & KMOD_SHIFT);
    }
}

} // namespace brisq::backend
