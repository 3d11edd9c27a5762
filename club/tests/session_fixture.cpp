/*
 * Sets up and takes down the session for the tests that share this fixture, and gives them rows
 * with chosen sums. The run's settings must exist before a session is made on them and must
 * outlast its use of them.
 */
#include "club/tests/session_fixture.h"

#include "frame/game_settings.h"
#include "frame/services.h"

int SpySession::CountTold(std::int32_t data) const {
  int n = 0;
  for (const Told& t : told)
    if (t.kind == kMessageText && t.data == data) ++n;
  return n;
}

void SessionTest::SetUp() {
  ASSERT_TRUE(CreateSessionAndSettings(1024));
  session.BindGames(&games);
}

void SessionTest::TearDown() {
  // The session is a member and outlives TearDown, so it lets go of the settings before they are
  // destroyed.
  session.Init(nullptr, nullptr, nullptr);
  DestroySessionAndSettings();
}

void SessionTest::MakeSession(std::int16_t mode, std::int32_t participants, std::int16_t games, bool start) {
  SessionState& s = Settings();
  s.sessionMode = mode;
  s.leagueParticipants = static_cast<std::int16_t>(participants);
  s.gamesPerPairing = games;
  // The settings are filled in first, because Init and ResetSession set the session up from them.
  session.Init(nullptr, &s, nullptr);
  session.ResetSession();
  if (start) session.Start(true);
}

// Each value serves as both point sum and rating sum. The row owns the new list, and a list it
// already held is freed.
void SessionTest::GiveSums(PairingRecord& row, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t games) {
  auto* list = static_cast<std::uint8_t*>(Services().AllocateMemory(kFakeScoreListSize));
  ScoreSums sums;
  sums.games = games;
  sums.points[0] = sums.ratings[0] = a;
  sums.points[1] = sums.ratings[1] = b;
  sums.points[2] = sums.ratings[2] = c;
  WriteFakeScoreList(list, sums);
  if (row.scoreList != nullptr) Services().FreeMemory(row.scoreList);
  row.scoreList = list;
}
