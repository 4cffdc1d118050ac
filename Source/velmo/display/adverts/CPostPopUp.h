#pragma once

#include "velmo/display/widgets/Panel.h"

#include <string>
#include <string_view>

namespace brisq {

/// The pop-up for sharing an achievement. Either button closes it through Main; nothing publishes the post.
class CPostPopUp : public Panel {
public:
    enum ActionType { ACTION_SHARE, ACTION_INVITE };

    CPostPopUp(std::string_view title, std::string_view description, std::string_view postText = {}, int iconType = 0,
               int actionType = ACTION_SHARE);

    std::string post_title, post_message, post_link, post_caption, post_desc, post_picture;

private:
    void AddMessageField(double width);
};

} // namespace brisq
