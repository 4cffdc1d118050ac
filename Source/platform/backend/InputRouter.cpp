#include "platform/backend/InputRouter.h"

#include "platform/Application.h"
#include "platform/Browser.h"
#include "platform/Stage.h"
#include "platform/backend/HitTest.h"
#include "platform/backend/Pixels.h"
#include "platform/backend/TextBox.h"

namespace brisq::backend {
namespace {

InputRouter* current = nullptr;

std::shared_ptr<TextField> AsField(const std::shared_ptr<DisplayObject>& object) {
    return std::dynamic_pointer_cast<TextField>(object);
}

Point PointerInParent(const DisplayObject& object) {
    return object.Parent() ? object.Parent()->MousePosition() : current->Pointer();
}

} // namespace

InputRouter::InputRouter(Stage& stage) : m_stage(stage) {
    current = this;
}

InputRouter::~InputRouter() {
    current = nullptr;
}

InputRouter* InputRouter::Current() {
    return current;
}

InputRouter::Path InputRouter::PathFrom(DisplayObject& target) {
    Path path;
    for (DisplayObject* object = &target; object; object = object->Parent())
        path.push_back(object->shared_from_this());
    return path;
}

void InputRouter::Send(Event event, const Path& path) const {
    if (path.empty())
        return;
    const Point local = path.front()->GlobalToLocal(m_pointer);
    event.target = path.front().get();
    event.stageX = m_pointer.x;
    event.stageY = m_pointer.y;
    event.localX = local.x;
    event.localY = local.y;
    for (const auto& object : path)
        object->DispatchEvent(event);
}

InputRouter::Path InputRouter::UpdateHover() {
    DisplayObject* target = FindPointerTarget(m_stage, m_pointer);
    Path path = PathFrom(target ? *target : m_stage);
    SetHover(path);
    return path;
}

// The old path is the remembered one, so that a panel still hears of the pointer leaving a child that is gone.
void InputRouter::SetHover(const Path& path) {
    const bool sameTarget = !m_hover.empty() && !path.empty() && m_hover.front().lock() == path.front();
    Path old;
    for (const auto& hovered : m_hover)
        if (auto object = hovered.lock())
            old.push_back(std::move(object));
    m_hover.assign(path.begin(), path.end());

    if (!sameTarget)
        Send({Event::MOUSE_OUT}, old);
    for (const auto& object : old)
        if (std::ranges::count(path, object) == 0)
            Send({Event::ROLL_OUT}, {object});
    for (auto object = path.rbegin(); object != path.rend(); ++object)
        if (std::ranges::count(old, *object) == 0)
            Send({Event::ROLL_OVER}, {*object});
    if (!sameTarget)
        Send({Event::MOUSE_OVER}, path);
}

void InputRouter::MouseMove(Point position) {
    m_pointer = position;
    FollowDrag();
    if (const auto field = Focus(); field && field == m_pressed.lock()) {
        field->m_box->SelectAt(field->MousePosition(), true);
        RevealCaret(*field);
    }
    Send({Event::MOUSE_MOVE}, UpdateHover());
}

void InputRouter::MouseDown(MouseButton button) {
    const Path path = UpdateHover();
    if (button == MouseButton::RIGHT)
        return Send({Event::RIGHT_MOUSE_DOWN}, path);

    m_pressed = path.front();
    const auto field = AsField(path.front());
    m_pressedLink = field ? field->m_box->LinkAt(field->MousePosition()) : "";
    const bool takesFocus = field && (field->input || field->selectable);
    if (takesFocus)
        field->m_box->SelectAt(field->MousePosition(), false);
    SetFocus(takesFocus ? field : nullptr);
    Send({Event::MOUSE_DOWN}, path);
}

void InputRouter::MouseUp(MouseButton button) {
    const Path path = UpdateHover();
    if (button == MouseButton::RIGHT)
        return Send({Event::RIGHT_MOUSE_UP}, path);

    const auto pressed = std::exchange(m_pressed, {}).lock();
    Send({Event::MOUSE_UP}, path);
    if (pressed != path.front() || !pressed->OnStage())
        return;
    const auto field = AsField(pressed);
    if (field && !m_pressedLink.empty() && field->m_box->LinkAt(field->MousePosition()) == m_pressedLink)
        OpenLink(m_pressedLink);
    Send({Event::CLICK}, path);
}

void InputRouter::MouseWheel(int delta) {
    const Path path = UpdateHover();
    if (const auto field = AsField(path.front()))
        field->SetScrollV(field->ScrollV() - delta);
    Send({.type = Event::MOUSE_WHEEL, .delta = delta}, path);
}

void InputRouter::MouseLeave() {
    if (m_pressed.expired())
        SetHover({});
}

Cursor InputRouter::CursorShape() const {
    if (const auto field = m_hover.empty() ? nullptr : AsField(m_hover.front().lock())) {
        if (field->input)
            return Cursor::TEXT;
        if (!field->m_box->LinkAt(field->MousePosition()).empty())
            return Cursor::HAND;
    }
    const bool overButton = std::ranges::any_of(m_hover, [](const auto& hovered) {
        const auto sprite = std::dynamic_pointer_cast<Sprite>(hovered.lock());
        return sprite && sprite->buttonMode && sprite->visible && sprite->OnStage();
    });
    return overButton ? Cursor::HAND : Cursor::ARROW;
}

void InputRouter::StartDrag(Sprite& sprite, std::optional<Rect> bounds) {
    const Point pointer = PointerInParent(sprite);
    m_drag = {sprite.weak_from_this(), {pointer.x - sprite.x, pointer.y - sprite.y}, bounds};
}

void InputRouter::FollowDrag() const {
    const auto sprite = m_drag.sprite.lock();
    if (!sprite)
        return;
    const Point pointer = PointerInParent(*sprite);
    sprite->MoveTo(pointer.x - m_drag.grip.x, pointer.y - m_drag.grip.y);
    if (m_drag.bounds) {
        const Rect box = Matrix{}.Apply(*m_drag.bounds); // Turns a negative width or height around.
        sprite->MoveTo(Limit(sprite->x, box.x, box.Right()), Limit(sprite->y, box.y, box.Bottom()));
    }
}

void InputRouter::SetFocus(const std::shared_ptr<TextField>& field) {
    const auto old = Focus();
    if (old == field)
        return;
    m_focus = field;
    if (old) {
        old->m_box->SetFocused(false);
        old->DispatchEvent({Event::FOCUS_OUT});
    }
    if (const auto now = Focus(); now && now == field) {
        now->m_box->SetFocused(true);
        now->DispatchEvent({Event::FOCUS_IN});
    }
}

void InputRouter::OnLeftStage(const DisplayObject& object) {
    const auto within = [&](const DisplayObject* inner) {
        while (inner && inner != &object)
            inner = inner->Parent();
        return inner != nullptr;
    };
    if (within(m_drag.sprite.lock().get()))
        StopDrag();
    if (within(Focus().get()))
        SetFocus(nullptr);
}

InputRouter::Path InputRouter::KeyPath() const {
    const auto field = Focus();
    return field && field->OnStage() ? PathFrom(*field) : PathFrom(m_stage);
}

void InputRouter::KeyDown(const Event& key) {
    Send(key, KeyPath());

    // A listener may have moved the focus, and then the key belongs to the new field.
    const auto field = AsField(KeyPath().front());
    if (!field)
        return;
    const bool changed = field->m_box->HandleKey(key);
    if (field->input)
        RevealCaret(*field);
    if (changed) {
        field->KeepAnchoredEdge();
        field->DispatchEvent({Event::CHANGE});
    }
}

void InputRouter::KeyUp(const Event& key) {
    Send(key, KeyPath());
}

void InputRouter::RevealCaret(TextField& field) {
    const int before = field.ScrollV();
    field.m_box->RevealCaret();
    if (field.ScrollV() != before)
        field.DispatchEvent({Event::SCROLL});
}

void InputRouter::OnFrame() {
    if (const auto field = Focus())
        field->m_box->Blink();
}

} // namespace brisq::backend
