#pragma once

#include "platform/Sprite.h"

namespace brisq {

class Label;

/// The plate "Level N required" beside a locked item. It starts hidden and lets the pointer through.
class CLevelRequired : public Sprite {
public:
    explicit CLevelRequired(int level);

    /// The plate keeps its size.
    void SetLevel(int level);
    void Resize() { visible = false; }

private:
    std::shared_ptr<Label> access_tf;
};

} // namespace brisq
