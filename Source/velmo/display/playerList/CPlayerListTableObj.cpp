#include "velmo/display/playerList/CPlayerListTableObj.h"

#include "Main.h"
#include "velmo/display/playerList/CPlayerListObj.h"
#include "velmo/util/Utf8.h"

namespace brisq {

namespace {

constexpr int NAME_LIMIT = 7;
constexpr double TEXT_SCALE = 0.7;

} // namespace

CPlayerListTableObj::CPlayerListTableObj(std::string_view name, int rating, bool host, double x, double y)
    : avatar(CPlayerListObj::NO_PICTURE, height, height, 5),
      player_tf((host ? "*" : "") + utf8::Shorten(name, NAME_LIMIT), 0, 0, TEXT_SCALE, TEXT_SCALE, 3, ALIGN_LEFT,
                FONT_SET_SMALL),
      rating_tf(std::to_string(rating), 0, 0, TEXT_SCALE, TEXT_SCALE, 4, ALIGN_LEFT, FONT_SET_SMALL) {
    avatar.SetPosition(x, y);
    player_tf.SetPosition(x + avatar.width + 4, y + (height - player_tf.th) / 2);
    rating_tf.SetPosition(player_tf.x + player_tf.tw + 5 * Main::gameScaleX, player_tf.y);
    avatar.AddToRender();
    player_tf.AddToRender();
    rating_tf.AddToRender();
}

} // namespace brisq
