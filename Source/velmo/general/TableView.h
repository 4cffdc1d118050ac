#pragma once

#include "velmo/comms/wire/Forward.h"
#include "velmo/util/CVector.h"

#include <vector>

namespace brisq {

class CButtonRender;

namespace wire {
struct BallRecord;
} // namespace wire

/// What the network shell and the users' registry ask of the table's screen. The game controller holds that screen;
/// these reach it for them, so that nothing beneath the controllers includes a screen's header. Each acts on the
/// screen that the game controller holds now.
namespace table_view {

// The shot.
/// The balls still moved in the last frame.
bool Simulating();
/// No shot is being played or judged.
bool Idle();
/// Plays the shot that the server echoed; false when the table refuses it.
bool StartShot(const wire::StrikeEcho& echo);
/// Cancels the stage that the shot had reached.
void ResetSimStage();
/// The rack's balls, as a report of where they lie.
std::vector<wire::BallRecord> BallRecords();
CVector CueBallPosition();
/// The colour that the cue ball touched first; -1 for none.
int FirstHit();
/// Degrees.
double CueError();
int CalledPocket();
void ReRack(bool turn1P, int ridx, int gameType);

// The cue.
void ShowOpponentCue(const wire::CueMoved& message);
void HideCue();
/// A player at this table has changed cue.
void PlayersCueChanged();
/// Cancels a press on the cloth.
void ResetClick();

// The table's controls.
/// Null when the seat's "SIT" button has not been made.
CButtonRender* SitButton(int seat);
void ToggleBallInHand(bool off);
void ShowEndPracticeButton(bool show);
void SetDrawBallStats(int gameType);
void UpdateTableButtons();
/// Lets the table's tutorial run again, when the table has one.
void EnableTutorial();

} // namespace table_view

} // namespace brisq
