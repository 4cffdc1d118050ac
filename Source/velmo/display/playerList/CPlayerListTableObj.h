#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <string_view>

namespace brisq {

/// One line of a table's roster: a small portrait, the name, starred for the host, and the rating.
class CPlayerListTableObj {
public:
    static constexpr double height = 32;

    CPlayerListTableObj(std::string_view name, int rating, bool host, double x, double y);

private:
    CRenderSprite avatar;
    CRenderText player_tf, rating_tf;
};

} // namespace brisq
