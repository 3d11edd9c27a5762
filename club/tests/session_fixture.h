// A game session on the test services with the settings of the run, and a spy that records what the
// session tells its participants.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/game_session.h"
#include "club/tests/fake_session_games.h"
#include "frame/session_state.h"

class SpySession : public GameSession {
 public:
  struct Told {
    std::int32_t participant;
    std::int16_t kind;
    std::int32_t data;
    std::string text;
  };
  void NotifyMessage(std::int32_t p, std::int16_t kind, std::int32_t data, const std::string& text) override {
    told.push_back({p, kind, data, text});
    GameSession::NotifyMessage(p, kind, data, text);
  }
  int CountTold(std::int32_t data) const;
  std::vector<Told> told;
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  SessionState& Settings() { return *GlobalSessionState; }
  // Settings of a league or cup of n participants with g games per pairing, the session reset and, with
  // start, started.
  void MakeSession(std::int16_t mode, std::int32_t participants, std::int16_t games, bool start = true);
  // The row's score list holding only these sums.
  static void GiveSums(PairingRecord& row, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t games = 0);

  FakeSessionGames games;
  SpySession session;
};
