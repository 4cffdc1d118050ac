#include "support/Club.h"
#include "velmo/physics/Racks.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace brisq::test {

namespace {

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

} // namespace

/// Frames of 15 reds over bad lines, between clients of uneven speed, with a watcher who comes and goes.
class MatchSoak : public Club {
protected:
    bool OneIn(unsigned chances) { return random() % chances == 0; }

    void PlayFrame() {
        const auto framesBefore = ann.Sees().frames;
        while (ann.Sees().inPlay && ann.Sees().frames == framesBefore) {
            ASSERT_LT(ann.Sees().shots, 1000);
            for (Member* member : members)
                member->speed = OneIn(10) ? 0.5 : 1;
            TakeTurn();
        }
    }

    void TakeTurn() {
        Member& player = OnTurn();
        if (player.view.foulDialog && OneIn(2)) {
            ++decisions;
            PutBackIn(OneIn(2) ? "Miss Rule" : "Put opponent in Play");
        } else if (player.view.timeUpDialog && OneIn(2)) {
            ++decisions;
            PutBackIn("Yes");
        } else if (OneIn(80)) {
            ++timeUps;
            player.PlayOn(); // The clock waits for an answer to a question that is open.
            Run(1);
            const Standing before = ann.Sees();
            SkipShotClock();
            UntilAgreed("a time-up", [&] { return ann.Sees() != before; });
        } else {
            PlayVisit(player);
        }
    }

    /// One shot, or more where the player hurries on without waiting for the others.
    void PlayVisit(Member& player) {
        if (player.view.ballInHand)
            player.PlaceCueBall(2960 + random() % 150, 800 + random() % 400);
        for (bool hurry = true; hurry;) {
            const Standing before = player.Sees();
            player.Strike(OneIn(8) ? Intent::WILD : Intent::SCORE);
            if (OneIn(20))
                LetWatcherReturn();
            const Standing& now = player.Sees();
            Until("a verdict",
                  [&] { return !player.view.unjudged && (now.shots != before.shots || now.frames != before.frames); });

            const int opponent = 1 - player.view.seat;
            fouls += now.scores[opponent] > before.scores[opponent];
            hurry = now.shots > before.shots && now.turn == before.turn && now.ballOn != -1 && OneIn(3);
            hurried += hurry;
        }
        UntilAgreed("a shot");
    }

    void LetWatcherReturn() {
        ++joins;
        wes.Leave();
        Until("the watcher's exit", [&] { return wes.view.tableIdx == -1; });
        Run(random() % 60 / 10.0);
        wes.Join(0, -1);
        Until("the watcher", [&] { return wes.view.tableIdx == 0; });
    }

    std::mt19937 random{static_cast<uint32_t>(FromEnvironment("BRISQ_SOAK_SEED", 1))};
    int fouls = 0, decisions = 0, timeUps = 0, hurried = 0, joins = 0;
};

// Best built optimised. Run it with --gtest_also_run_disabled_tests; BRISQ_SOAK_FRAMES and BRISQ_SOAK_SEED vary it.
TEST_F(MatchSoak, DISABLED_NoClientDiffersStallsOrCrashes) {
    SitDown();
    SetUpTable(physics::GAME_15_REDS, 3);
    Watch();
    framesPerRound = [this] { return 2 + int(random() % 15); };
    for (Member* member : members)
        member->line->Roughen(random());

    const int frames = FromEnvironment("BRISQ_SOAK_FRAMES", 200);
    int matches = 0;
    for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
        if (!ann.Sees().inPlay) {
            ++matches;
            PressStart();
        }
        PlayFrame();
    }
    EXPECT_EQ(results, frames);
    fmt::print("{} frames in {} matches; {} shots, {} of them hurried and {} reported by both; {} fouls, {} time-ups, "
               "{} put back in; {} joins by the watcher\n",
               results, matches, strikes, hurried, reportPairs, fouls, timeUps, decisions, joins);
}

} // namespace brisq::test
