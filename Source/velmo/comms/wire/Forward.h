#pragma once

/// The server messages, for headers that only name them.
namespace brisq::wire {

struct AccessToken;
struct AccountChanged;
struct AllTimeRanks;
struct AvatarChanged;
// The message that carries a physics::BallState, and no mistaken declaration of that one.
struct BallState; // NOLINT(bugprone-forward-declaration-namespace)
struct BetNotice;
struct BlockResult;
struct ClothChanged;
struct CueBallPlaced;
struct CueChanged;
struct CueMoved;
struct DailyBoard;
struct DailyResults;
struct FriendsRatings;
struct GameOver;
struct InstantMessage;
struct InvitesReward;
struct JoinRefused;
struct LoginResult;
struct PlayerTurn;
struct RatingUpdate;
struct ReRack;
struct RoomLine;
struct SearchStatus;
struct SeatResult;
struct ShotCancelled;
struct SitRefused;
struct StartPressed;
struct StrikeEcho;
struct TableDetails;
struct TableExit;
struct TableGroup;
struct TableInvite;
struct TableJoin;
struct TableSecurity;
struct TableSit;
struct TableStand;
struct TimeUp;
struct TourneyData;
struct UserDetails;
struct UserGroup;
struct UserLogin;
struct UserLogout;
struct UserPresent;
struct WeeklyRanks;

} // namespace brisq::wire
