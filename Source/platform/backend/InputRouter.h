#pragma once

#include "platform/Event.h"
#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisq {
class Sprite;
class Stage;
class TextField;
enum class MouseButton;
enum class Cursor;
} // namespace brisq

namespace brisq::backend {

/// Turns pointer and key input into the events of a stage, and keeps what is hovered, pressed, dragged and focused.
class InputRouter {
public:
    explicit InputRouter(Stage& stage);
    InputRouter(const InputRouter&) = delete;
    ~InputRouter();
    /// Null while there is no application.
    static InputRouter* Current();

    void MouseMove(Point position);
    void MouseDown(MouseButton button);
    void MouseUp(MouseButton button);
    void MouseWheel(int delta);
    void MouseLeave();
    void KeyDown(const Event& key);
    void KeyUp(const Event& key);
    void OnFrame();
    void OnLeftStage(const DisplayObject& object);

    Point Pointer() const { return m_pointer; }
    Cursor CursorShape() const;

    void StartDrag(Sprite& sprite, std::optional<Rect> bounds);
    void StopDrag() { m_drag = {}; }

    std::shared_ptr<TextField> Focus() const { return m_focus.lock(); }
    void SetFocus(const std::shared_ptr<TextField>& field);

private:
    /// A target and its ancestors, fixed and kept alive before any handler runs.
    using Path = std::vector<std::shared_ptr<DisplayObject>>;

    struct Drag {
        std::weak_ptr<DisplayObject> sprite;
        Point grip; ///< From the sprite's position to the pointer, in its parent's coordinates.
        std::optional<Rect> bounds;
    };

    static Path PathFrom(DisplayObject& target);
    Path KeyPath() const;
    Path UpdateHover();
    void SetHover(const Path& path);
    void Send(Event event, const Path& path) const;
    void FollowDrag() const;
    static void RevealCaret(TextField& field);

    Stage& m_stage;
    Point m_pointer;
    std::vector<std::weak_ptr<DisplayObject>> m_hover;
    std::weak_ptr<DisplayObject> m_pressed;
    std::string m_pressedLink;
    Drag m_drag;
    std::weak_ptr<TextField> m_focus;
};

} // namespace brisq::backend
