#pragma once

#include "platform/Sprite.h"
#include "support/Client.h"
#include "velmo/comms/wire/ShopMessages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brisq::test {

/// Where a pop-up stands on the stage; none while it is hidden or off the stage.
std::optional<Rect> Shown(const DisplayObject* popUp);

/// The first visible object of this class in the pop-up, that passes the test.
template <class T>
const T* FindIn(const DisplayObject& object, const std::function<bool(const T&)>& test = {}) {
    if (!object.visible)
        return nullptr;
    if (const auto* match = dynamic_cast<const T*>(&object); match && (!test || test(*match)))
        return match;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->Children())
            if (const T* found = FindIn<T>(*child, test))
                return found;
    return nullptr;
}

/// Of the first image button in the pop-up, which is its cross.
std::optional<Rect> CrossOf(const DisplayObject* popUp);
std::optional<Rect> ButtonOf(const DisplayObject* popUp, const std::string& label);

/// One of the pop-ups of the lobby or of a table, with the steps that open and close it.
struct PopUp {
    const char* name;
    bool atTable;
    std::function<void(Client&)> open;
    std::function<std::optional<Rect>()> area;  ///< Where it stands on the stage; none once it is closed.
    std::function<std::optional<Rect>()> close; ///< The control that closes it.
    int framesToClose = 8;
    int framesToOpen = 8;
};

/// A page of twenty ranked players.
wire::RankList FullPage(int myRank);

/// Every pop-up: those of the lobby, then those of a table, where the player sits and Alice watches.
const std::vector<PopUp>& PopUps();

} // namespace brisq::test
