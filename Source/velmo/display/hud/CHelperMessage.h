#pragma once

#include "platform/Sprite.h"

#include <string_view>

namespace brisq {

class Label;

/// A one-line hint on a translucent box.
class CHelperMessage : public Sprite {
public:
    explicit CHelperMessage(std::string_view message);

    void Resize();

private:
    void Layout(double verticalScale);

    std::shared_ptr<Label> access_tf;
};

} // namespace brisq
