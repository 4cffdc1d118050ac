#pragma once

#include "platform/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class Label;

/// The packs that the web shop sells, with a badge on each that the player lacks. Any of them opens the web shop.
class CPurchasePacks : public Sprite {
public:
    CPurchasePacks();

    std::shared_ptr<Label> processingText; ///< For an owner to place while the page waits.

    /// Lays the tiles out and renews the badges.
    void Init();
    /// Enters or leaves the waiting state, which Process ends after three seconds.
    void ItemClicked(bool clicked);
    /// Waits on, as far on as the page that this one replaces waited, and with its text where that showed it.
    void WaitOnFrom(const CPurchasePacks& old);
    void Process();

    /// What stands between the first <tag> and the first </tag>; empty when there is no such pair.
    static std::string GetTag(std::string_view text, std::string_view tag);

private:
    void OnOrderClick();

    std::vector<std::shared_ptr<Sprite>> m_tiles;
    bool bItemClicked = false;
    int iItemClickedDelay = 0, processingTextDotCount = 0;
};

} // namespace brisq
