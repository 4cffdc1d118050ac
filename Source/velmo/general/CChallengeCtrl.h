#pragma once

#include <array>
#include <string_view>

namespace brisq {

/// Talks the player through a practice challenge in the chat. Only "Basics" has a guide so far.
class CChallengeCtrl {
public:
    static constexpr int _BASICS = 0;
    static constexpr std::array<std::string_view, 9> challenges_list{
        "Basics",     "Fine Tuner",        "Spin",      "Break Building", "Safety Play",
        "Using Side", "Throwing the Ball", "Red Black", "The Line Up"};

    void SetChallenge(int index);
    /// Once a frame at a table.
    void Process();

private:
    enum class Stage { TITLE, ASK_FOR_CLICK, WAIT_FOR_CLICK, DONE };

    void ProcessBasics();

    int challengeIdx = -1;
    Stage stage = Stage::TITLE;
};

} // namespace brisq
