#pragma once

#include "platform/Sprite.h"

#include <array>

namespace brisq {

class Label;

/// A display-list strip of four tabs that choose the player list's sort key.
class CListTab : public Sprite {
public:
    /// What its layout is made from.
    struct Size {
        int width = 0, height = 0;
        double labelSize = 0;
        bool operator==(const Size&) const = default;
    };
    /// At the stage's present scale.
    static Size Fitting();

    explicit CListTab(Size size = Fitting());

    const Size size;

private:
    struct Tab {
        std::shared_ptr<Sprite> plate;
        std::shared_ptr<Label> label;
    };

    void Highlight(size_t key, uint32_t otherLabels);

    std::array<Tab, 4> m_tabs; ///< By CPlayerList::Sort.
};

} // namespace brisq
