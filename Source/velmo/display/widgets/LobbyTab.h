#pragma once

#include "velmo/display/widgets/CButtonRender.h"

#include <functional>
#include <string>
#include <utility>

namespace brisq {

/// Base of the engine-drawn tabs on the lower edge of the lobby's header.
class LobbyTab {
public:
    double x = 0, y = 0; ///< Writing them takes effect with Invalidiate.
    const double m_height;

    double Width() const { return m_button.width; }
    void Invalidiate() { m_button.SetPosition(x, y); }
    void Destroy() { m_button.Destroy(); }

    void MouseDown(double px, double py) {
        if (m_button.MouseDown(px, py))
            m_action();
    }
    void MouseMove(double px, double py) { m_button.MouseMove(px, py); }

protected:
    LobbyTab(std::string label, double width, double height, std::function<void()> action)
        : m_height(height), m_button(std::move(label), width, height, FONT_SIZE, LAYER), m_action(std::move(action)) {}

private:
    static constexpr int FONT_SIZE = 22, LAYER = 7;

    CButtonRender m_button;
    std::function<void()> m_action;
};

} // namespace brisq
