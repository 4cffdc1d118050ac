#pragma once

#include "platform/Sprite.h"

namespace brisq {

class Label;

/// The plate "Level N required" beside a locked item. It starts hidden and lets the pointer through.
class CLevelRequired : public Sprite {
public:
    /// Sized by `scale`, the height scale of what it stands beside.
    CLevelRequired(int level, double scale);

    /// The plate keeps its size.
    void SetLevel(int level);
    void Resize() { visible = false; }

private:
    std::shared_ptr<Label> access_tf;
};

} // namespace brisq
