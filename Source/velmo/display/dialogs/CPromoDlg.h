#pragma once

#include "velmo/display/widgets/Panel.h"

#include <functional>
#include <string>
#include <string_view>

namespace brisq {

/// The lobby's promotion: a packaged picture with a button to the web shop. It can be dragged, and ends its own drag.
class CPromoDlg : public Panel {
public:
    /// Its cross calls `close`.
    CPromoDlg(std::string_view image, std::function<void()> close);

    /// The value of `key` in a JSON-like reply, just as it stands. Empty unless both a "," and a "}" follow.
    static std::string GetRequestData(std::string_view data, std::string_view key);
    /// The quoted value of `key`, without its quotes; escapes are not understood. Empty when there is none.
    static std::string GetSteamData(std::string_view data, std::string_view key);
};

} // namespace brisq
