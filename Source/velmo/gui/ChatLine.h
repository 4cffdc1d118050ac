#pragma once

#include "velmo/display/render/TextStyle.h"

#include <string>
#include <string_view>

namespace brisq {

struct ChatOptions {
    bool bScrollToEnd = true; ///< Show the line even if the player has scrolled up.
    bool bFindLinks = true;
    int fontType = CHARMAP_WHITE; ///< A CharMap. It alone decides how the line looks.
    std::string tag = {};         ///< Shown in place of the line's first web address.
};

/// Prints a line into the main chat, if there is one yet. The colour is six hexadecimal digits. The chat's controller
/// (`CMessageCtrl`) formats it; its header is for those that own or feed that controller.
void ChatLine(std::string_view text, std::string_view colour, const ChatOptions& options = {});

} // namespace brisq
