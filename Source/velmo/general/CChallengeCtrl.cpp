#include "velmo/general/CChallengeCtrl.h"

#include "Main.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/gui/ChatLine.h"

namespace brisq {

void CChallengeCtrl::SetChallenge(int index) {
    challengeIdx = index;
    stage = Stage::TITLE;
}

void CChallengeCtrl::Process() {
    if (challengeIdx == -1)
        return;
    if (const CTable* table = Main::tableCtrl->ShownTable(); table && table->IsPractice())
        ProcessBasics();
}

void CChallengeCtrl::ProcessBasics() {
    const auto say = [this](const std::string& line, Stage next) {
        ChatLine(line, "119911");
        stage = next;
    };
    const Cue& cue = *game::TheConsole()->cue;
    if (stage == Stage::TITLE)
        say("Challenge - " + std::string(challenges_list[_BASICS]), Stage::ASK_FOR_CLICK);
    else if (stage == Stage::ASK_FOR_CLICK)
        say("Click on the 'White' (left mouse button)", Stage::WAIT_FOR_CLICK);
    else if (stage == Stage::WAIT_FOR_CLICK && cue.ball_select == 0 && cue.select == Cue::AIM_CHOSEN)
        say("Great! Now Right Mouse Click to Cancel / Reset the shot!", Stage::DONE);
}

} // namespace brisq
