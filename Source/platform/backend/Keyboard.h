#pragma once

#include <SDL.h>

#include <optional>

namespace brisq {
class Application;
}

namespace brisq::backend {

/// SDL reports a keystroke and the character that it types as two events. This joins them into one key-down.
class Keyboard {
public:
    explicit Keyboard(Application& application) : m_application(application) {}

    /// Takes every event, in order.
    void Handle(const SDL_Event& event);
    /// Delivers a keystroke that is still waiting for its character.
    void Flush();

private:
    void Type(const char* text);

    Application& m_application;
    std::optional<SDL_Keysym> m_pending;
};

} // namespace brisq::backend
