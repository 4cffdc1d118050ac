#include "velmo/display/widgets/Label.h"

namespace brisq {

Label::Label(std::string_view text, const TextFormat& format, double left, double top) : TextField(format) {
    mouseEnabled = selectable = false;
    SetAutoSize(AutoSize::LEFT);
    SetText(text);
    MoveTo(left, top);
}

} // namespace brisq
