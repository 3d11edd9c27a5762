// The money a game value is worth under the stake settings of the session (ComputeStake), and what a
// player is asked before leaving a room of the pub (AskLeaveRoom).
#pragma once

#include <cstdint>

constexpr std::int32_t kNoStakeRule = -2;  // a session mode without a stake rule

struct StakeFacts {
  bool playsForNothing = false;  // the games are settled in money one by one: no room stake
  std::int16_t sessionMode = 1;
  std::int16_t leagueParticipants = 0;
  std::int32_t leagueRounds = 0;
  std::int32_t gameEndMode = 0;
  int roomType = 0;
  std::int16_t stakeTimesFive = 0;
  std::int16_t surchargeBits = 0;
  std::int16_t surchargePercent[7] = {};
};
// The stake of a game value; kNoStakeRule for a session mode without a stake rule.
std::int32_t ComputeStake(std::int32_t gameValue, const StakeFacts& facts);

// What to ask before leaving a room: nothing and go, nothing and stay, or a question of list 1400.
struct LeaveRoomQuestion {
  bool ask = false;
  bool answerWithoutAsking = false;  // when not asked: may the player leave?
  int index = 0;                     // list 1400 item of the question
};
struct LeaveRoomFacts {
  int roomType = 0;
  int tableState = 0;
  bool playsForNothing = false;
  bool roomGameFinished = false;  // the game session says the table's game is finished (rooms 7 and 8)
};
LeaveRoomQuestion LeaveRoomDecision(const LeaveRoomFacts& facts);
