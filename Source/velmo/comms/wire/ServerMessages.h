#pragma once

#include "velmo/comms/wire/GameMessages.h"
#include "velmo/comms/wire/ShopMessages.h"
#include "velmo/comms/wire/TableMessages.h"
#include "velmo/comms/wire/UserMessages.h"

namespace brisq::wire {

/// Everything that the client acts on, once any Bounce is unwrapped.
using ServerMessages =
    Catalogue<LoginResult, AccessToken, UserLogin, UserLogout, UserPresent, UserGroup, RoomLine, InstantMessage,
              RatingUpdate, SearchStatus, InvitesReward, AccountChanged, AvatarChanged, BlockResult, TableJoin,
              TableExit, TableSit, TableStand, JoinRefused, SitRefused, TableDetails, TableGroup, TableInvite,
              TableSecurity, StrikeEcho, BallState, CueBallPlaced, CueMoved, PlayerTurn, StartPressed, GameOver, ReRack,
              BetNotice, TimeUp, ShotCancelled, CueChanged, ClothChanged, AllTimeRanks, WeeklyRanks, DailyBoard,
              DailyResults, FriendsRatings, TourneyData>;

} // namespace brisq::wire
