#pragma once

#include "Main.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/gui/CChatField.h"

#include <functional>
#include <string>
#include <vector>

namespace brisq::test {

/// The messages in the main chat, unwrapped, oldest first.
inline std::vector<std::string> Chat() {
    std::vector<std::string> lines;
    for (const auto& message : Main::commonCtrl->chatEdit->Messages())
        lines.push_back(message.text);
    return lines;
}

/// What `action` adds to the main chat.
inline std::vector<std::string> Printed(const std::function<void()>& action) {
    constexpr const char* MARK = "----";
    ChatLine(MARK, "000000");
    action();
    std::vector<std::string> lines;
    for (const std::string& line : Chat()) {
        lines.push_back(line);
        if (line == MARK)
            lines.clear();
    }
    return lines;
}

} // namespace brisq::test
