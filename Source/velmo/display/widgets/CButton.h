#pragma once

#include "platform/Sprite.h"
#include "velmo/display/widgets/Label.h"

namespace brisq {

/// A rounded display-list button with a label. Its owner listens for CLICK or MOUSE_DOWN on it.
class CButton : public Sprite {
public:
    explicit CButton(std::string_view label, double width = 90, double height = 30, double fontSize = 20);

    bool _bActive = true, _bMouseOver = false;

    /// Stretches the button to another size and relabels it.
    void Init(std::string_view label, double width = 90, double height = 30, double fontSize = 22);
    void UpdateLabel(std::string_view label);
    const std::string& LabelText() const { return _label->Text(); }
    /// Centres the label.
    void Resize();
    void SetActive(bool active);

    void AddEventListeners();
    void RemoveEventListenres();

private:
    void SetHover(bool over);

    std::shared_ptr<Sprite> _spr, _bmp_active, _bmp_mouseover;
    std::shared_ptr<Label> _label;
};

} // namespace brisq
