#include "velmo/rules/Commentary.h"

#include <fmt/format.h>

namespace brisq::rules {

namespace {

std::string BallName(int colour) {
    constexpr const char* NAMES[] = {"the cue ball", "a red",    "the yellow", "the green",
                                     "the brown",    "the blue", "the pink",   "the black"};
    return colour >= physics::CUE_BALL && colour <= physics::BLACK ? NAMES[colour] : "the wrong ball";
}

std::string Offence(const Verdict& verdict) {
    switch (verdict.foul) {
    case Foul::NO_BALL_HIT:
        return "hit no ball";
    case Foul::WRONG_BALL_FIRST:
        return "hit " + BallName(verdict.foulBall) + " first";
    case Foul::WRONG_BALL_POTTED:
    case Foul::CUE_BALL_POTTED:
        return "potted " + BallName(verdict.foulBall);
    case Foul::OFF_THE_TABLE:
        return "forced " + BallName(verdict.foulBall) + " off the table";
    case Foul::TIME_UP:
        return "ran out of time";
    case Foul::NONE:
        break;
    }
    return {};
}

} // namespace

std::vector<std::string> Commentary(const Verdict& verdict, size_t striker, const std::array<std::string, 2>& names) {
    std::vector<std::string> lines;
    const std::string &name = names[striker], &opponent = names[1 - striker];

    if (verdict.foul != Foul::NONE) {
        lines.push_back(fmt::format("Foul: {} {}. {} points {}.", name, Offence(verdict), verdict.points,
                                    verdict.next.practice ? "away" : "to " + opponent));
    }
    const int timeFouls = verdict.next.players[striker].timeFouls;
    if (timeFouls >= MAX_TIME_FOULS)
        lines.push_back(fmt::format("{} has run out of time {} times in a row.", name, timeFouls));
    else if (timeFouls == MAX_TIME_FOULS - 1 && !verdict.frameOver)
        lines.push_back(fmt::format("Warning: one more time foul in a row and {} loses the frame.", name));
    if (verdict.blackRespotted)
        lines.push_back(fmt::format("Scores are level. The black is re-spotted and {} plays from hand.", opponent));
    return lines;
}

} // namespace brisq::rules
