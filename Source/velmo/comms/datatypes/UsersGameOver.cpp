// What a finished frame does to a user's record, and what is said about it.
#include "velmo/comms/datatypes/Users.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/display/render/TextStyle.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/PopUpView.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace brisq {

namespace {

constexpr int BIG_BREAK = 50, CENTURY = 100, MAXIMUM_BREAK = 147;
constexpr const char* ACHIEVEMENT_COLOUR = "DD4400";

/// In full screen the player is asked first, since sharing means leaving it.
struct ShareOffer {
    popup_view::Share type;
    int value;
    std::string question, caption, text;
    const char* picture = "/images/screenshots/title1200x630.jpg";
};

void Offer(const ShareOffer& offer) {
    if (!Main::EXTERNAL_INTERFACE)
        return;
    if (!popup_view::FullScreen())
        return ExternalInterface::Call("FBShare", {offer.caption, offer.text, Main::settings.website + offer.picture});
    popup_view::AskToShare(offer.type, offer.value, offer.question);
}

void CelebrateLevel(int level) {
    if (level == game::ACCESS_LEVEL_BET)
        ChatLine("Congratulations, you can now access Betting Control.", "AA9966");
    else if (level == game::ACCESS_LEVEL_COLORPICKER)
        ChatLine("Congratulations, you can now access Text Colours.", "AA9966");
    Offer({popup_view::Share::LEVEL_UP, level, fmt::format("Congrats! You have reached level {}!", level), "Level Up!",
           fmt::format("Congratulations! You have reached level {} on Brisq Pool", level),
           "/images/screenshots/scr1.jpg"});
}

void CelebratePlay(const wire::SeatResult& result, bool newBestStreak) {
    const int streak = result.highestStreak;
    const int highBreak = result.highestBreak;
    if (newBestStreak && highBreak >= BIG_BREAK) {
        Offer({popup_view::Share::WIN_STREAK, streak, fmt::format("High Break & New Win Streak +{}.", streak),
               "High Break & Highest Win Streak!",
               fmt::format("Well Done, you have a high break of {} and set a new best Win Streak + {}", highBreak,
                           streak)});
    } else if (newBestStreak) {
        Offer({popup_view::Share::WIN_STREAK, streak, fmt::format("New Win Streak +{}.", streak), "Highest Win Streak!",
               fmt::format("Well Done, you set a new best Win Streak + {}", streak)});
    } else if (highBreak >= BIG_BREAK) {
        Offer({popup_view::Share::HIGH_BREAK, streak, fmt::format("High Break of {}", highBreak), "High Break!",
               fmt::format("Well Done, you have a high break of {}", highBreak)});
    }
}

void CountBigBreak(User& user, int points) {
    const std::array counters{&user._50s, &user._60s, &user._70s, &user._80s, &user._90s, &user._100s};
    int& counter = *counters[(std::min(points, CENTURY) - BIG_BREAK) / 10];
    counter = SaturatingAdd(counter, 1);
    if (points >= MAXIMUM_BREAK)
        user._147s = SaturatingAdd(user._147s, 1);
}

void Record(User& user, const wire::SeatResult& result) {
    user.highestRating = std::max(user.highestRating, result.rating);
    user.highestBreak = std::max(user.highestBreak, result.highestBreak);
    user.highestStreak = std::max(user.highestStreak, result.highestStreak);
    user.ratingOld = std::exchange(user.rating, result.rating);
    user.vcashOld = std::exchange(user.vcash, result.vcash);
    user.ratingProv = result.ratingProv;
    user.streak = result.streak;
    user.wins = result.wins;
    user.losses = result.losses;
    user.level = result.level;
    user.level_progress = result.level_progress;
    user.biopos = result.bio_pos;
    user.biobreak = result.bio_break;
    user.bioshottime = result.bio_shottime;
    user.biosafety = result.bio_safety;
}

} // namespace

void Users::UpdateGameOver(int tableIdx, const wire::SeatResult& result) {
    User* user = FindEver(result.uid);
    if (!user)
        return;
    const bool myself = Myself(result.uid);
    const bool levelUp = user->level < result.level && tableIdx == common::MyTableIdx();
    const bool newBestStreak = user->highestStreak < result.highestStreak;
    Record(*user, result);

    if (result.highestBreak >= BIG_BREAK) {
        CountBigBreak(*user, result.highestBreak);
        ChatLine(fmt::format("{} made a break of {}", user->name, result.highestBreak), ACHIEVEMENT_COLOUR,
                 {.bFindLinks = false, .fontType = CHARMAP_SERVER});
    }
    if (levelUp)
        ChatLine(fmt::format("{} has reached level {}!", user->name, result.level), ACHIEVEMENT_COLOUR);
    if (myself && levelUp)
        CelebrateLevel(result.level);
    if (myself)
        CelebratePlay(result, newBestStreak);
    if (myself)
        popup_view::UpdateLevelBadge();
}

} // namespace brisq
