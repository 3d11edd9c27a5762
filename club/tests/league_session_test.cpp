// The league session at tables of four: the reservation round of a hosted Doppelkopf table against a view
// spy, the own seat's commands, a finished table booked, and the end of a series of four.
#include "club/league_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "club/four_player_league.h"
#include "club/tests/fake_session_games.h"
#include "club/tests/own_league_of_four.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "tests/support/fake_services.h"

namespace {

class DecisionSpy : public SessionView {
 public:
  void ShowSeatDecision(std::int16_t seat, std::int16_t code, std::int16_t state) override {
    decisions.push_back({seat, code, state});
  }
  void RelayedContinue() override { ++continues; }
  struct Decision {
    std::int16_t seat, code, state;
    bool operator==(const Decision&) const = default;
  };
  std::vector<Decision> decisions;
  int continues = 0;
};

class LeagueOfFour : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    HostFlag = true;
    session.BindGames(&games);
  }
  void TearDown() override {
    session.Init(nullptr, nullptr, nullptr);
    DestroySessionAndSettings();
  }
  // A Doppelkopf league of four with the own player at its one table, seat 0.
  void Open() {
    StartOwnDokoLeague(session, &view, 4);
    ASSERT_EQ(session.openTables.Count(), 1);
  }
  FakeSessionTable& Table() { return *static_cast<FakeSessionTable*>(session.openTables[0].controller); }
  // A league of the game whose tables of four are all simulated.
  void ComputerLeague(std::int32_t game) {
    SessionState& s = *GlobalSessionState;
    s.sessionMode = kLeague;
    session.Init(nullptr, &s, GlobalDokoSettings, GlobalSchafSettings, nullptr);
    session.SetGameKind(game);
  }

  FakeSessionGames games;
  LeagueSession session;
  DecisionSpy view;
};

TEST_F(LeagueOfFour, TheReservationRoundTellsEachComputerDecisionAndWaitsForTheHuman) {
  Open();
  FakeSessionTable& t = Table();
  t.answers[1] = 0;
  t.answers[2] = 1;
  t.answers[3] = 0;
  // The dealer is seat 0: seats 1, 2, 3 answer, then the human's seat stops the round.
  EXPECT_EQ(session.RunReservationRound(0), -2);
  const std::vector<DecisionSpy::Decision> first = {{1, 0, 1}, {2, 1, 1}, {3, 0, 1}};
  EXPECT_EQ(view.decisions, first);
  EXPECT_EQ(session.RunReservationRound(0), -2);  // waiting: nothing again
  EXPECT_EQ(view.decisions.size(), 3u);
  // The own seat answers "Gesund": the next step ends the round with 65 for the human.
  session.ContinueOwnTable(0);
  EXPECT_EQ(session.openTables[0].waiting, 0);
  session.StepSkatTable(0);
  EXPECT_EQ(view.decisions.back(), (DecisionSpy::Decision{-1, 65, 1}));
  EXPECT_EQ(session.openTables[0].phase, kPhaseDeclaration);
  EXPECT_EQ(session.openTables[0].continued[0], 0);
  EXPECT_EQ(session.openTables[0].continued[1], 1);
}

TEST_F(LeagueOfFour, DecisionCodesByRoundState) {
  struct Case {
    std::int16_t state;
    std::int16_t answer;
    std::int16_t word;
    std::int16_t poor;
    std::int16_t code;
  };
  const Case cases[] = {
      {2, 0x4002, 0, -1, 2}, {2, 4, 0, -1, 3},    {2, 1, 0, -1, 69},   {4, 0x10, 0, -1, 2},
      {4, 0x2000, 0, -1, 3}, {8, 0x2000, 0, -1, 66}, {8, 2, 0, -1, 69}, {32, 0, 0, 1, 67},
      {32, 0, 2, 3, 2},      {32, 0, 3, 3, 3},   {32, 0, 5, 3, 68},   {128, 7, 0, -1, 69},
  };
  for (const Case& c : cases) {
    Open();
    FakeSessionTable& t = Table();
    t.roundState = c.state;
    t.answers[1] = c.answer;
    t.words[1] = c.word;
    t.poorSeat = c.poor;
    view.decisions.clear();
    session.RunReservationRound(0);
    ASSERT_FALSE(view.decisions.empty());
    EXPECT_EQ(view.decisions[0], (DecisionSpy::Decision{1, c.code, c.state})) << "state " << c.state;
  }
}

TEST_F(LeagueOfFour, WeiterResolvesTheRoundAndExchangesThePovertyCards) {
  Open();
  FakeSessionTable& t = Table();
  t.stateAfterStep = 16;
  session.ContinueOwnTable(64);
  EXPECT_EQ(t.resolved, 1);
  EXPECT_EQ(view.continues, 1);  // every other seat is a computer seat

  t.stateAfterStep = 32;
  t.stepResult = 2;
  session.ContinueOwnTable(64);
  EXPECT_EQ(t.exchanged, 1);
  EXPECT_EQ(t.resolved, 2);
  t.stepResult = 3;  // nobody takes the poverty: played out only by the rule
  session.ContinueOwnTable(64);
  EXPECT_EQ(t.resolved, 2);
  t.exchangeGame = true;
  session.ContinueOwnTable(64);
  EXPECT_EQ(t.resolved, 3);
  // Without the host flag the command only beeps.
  HostFlag = false;
  const int steps = t.steps;
  session.ContinueOwnTable(64);
  EXPECT_EQ(t.steps, steps);
}

TEST_F(LeagueOfFour, AFinishedTableOfFourIsBookedIntoTheStandings) {
  Open();
  OpenTableRecord& table = session.openTables[0];
  void* list = AllocBlock(kFakeScoreListSize);
  ScoreSums sums;
  sums.games = 2;
  sums.points[0] = 10;
  sums.points[1] = 10;
  sums.points[2] = 5;
  sums.points[3] = 20;
  WriteFakeScoreList(static_cast<std::uint8_t*>(list), sums);
  Table().SetScoreList(list);
  session.BookFinishedTable(table);
  const PairingRecord& row = session.pairingList[table.pairingRow];
  EXPECT_EQ(row.done, 1);
  const std::uint8_t places[4] = {2, 1, 0, 3};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(row.placesByPoints[s], places[s]);
  ASSERT_EQ(session.standings.Count(), 4);
  EXPECT_EQ(session.standings[0].participant, 3);
  EXPECT_EQ(session.standings[0].gamePointsByPoints, 3);
  EXPECT_EQ(session.standings[0].points, 20);
  EXPECT_EQ(session.standings[3].participant, 2);
}

// Flag 0 asks the three-person game's rule; a series of four ends by its game's end rule at the single
// table only: in a league or a cup its pairing decides.
TEST_F(LeagueOfFour, TheSeriesOfFourEndsByTheRulesOfItsGameAtTheSingleTableOnly) {
  Open();
  GlobalDokoSettings->gameEndMode = 4;
  GlobalDokoSettings->targetPoints = 600;
  GlobalSchafSettings->gameEndMode = 8;
  GlobalSchafSettings->endAfterGames = 3;
  GlobalSessionState->gameEndMode = 8;
  GlobalSessionState->endAfterGames = 3;
  void* list = AllocBlock(kFakeScoreListSize);
  struct Case {
    std::int16_t mode;
    std::int16_t game;
    std::int32_t games;
    std::int32_t total;
    bool ended;
  };
  const Case cases[] = {
      {kPlainTable, kKindDoko, 1, 599, false}, {kPlainTable, kKindDoko, 1, 600, true},
      {kPlainTable, kKindSchaf, 2, 600, false}, {kPlainTable, kKindSchaf, 3, 0, true},
      {kPlainTable, 0, 3, 0, true},            {kLeague, kKindDoko, 3, 600, false},
      {kCup, kKindDoko, 3, 600, false},        {kLeague, kKindSchaf, 3, 600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " game " << c.game << " games " << c.games);
    session.mode = c.mode;
    ScoreSums sums;
    sums.games = c.games;
    sums.points[2] = c.total;
    WriteFakeScoreList(static_cast<std::uint8_t*>(list), sums);
    EXPECT_EQ(session.IsFourPlayerPairingEnded(list, c.game), c.ended);
  }
  // An end rule that never ends, and no list.
  session.mode = kPlainTable;
  GlobalDokoSettings->gameEndMode = 1;
  EXPECT_FALSE(session.IsFourPlayerPairingEnded(list, kKindDoko));
  EXPECT_FALSE(session.IsFourPlayerPairingEnded(nullptr, kKindDoko));
  FreeBlock(list);
}

// In a league of four hosted here the own table's series is over once it holds the pairing's games (two in
// this league): only for the league's game, and only where this program hosts it.
TEST_F(LeagueOfFour, TheOwnPairingIsPlayedWithItsGames) {
  Open();
  void* list = AllocBlock(kFakeScoreListSize);
  ScoreSums sums;
  sums.games = 1;
  WriteFakeScoreList(static_cast<std::uint8_t*>(list), sums);
  EXPECT_FALSE(session.IsOwnPairingPlayed(list, kKindDoko));
  sums.games = 2;
  WriteFakeScoreList(static_cast<std::uint8_t*>(list), sums);
  EXPECT_TRUE(session.IsOwnPairingPlayed(list, kKindDoko));
  EXPECT_FALSE(session.IsOwnPairingPlayed(list, kKindSchaf)) << "not the league's game";
  EXPECT_FALSE(session.IsOwnPairingPlayed(nullptr, kKindDoko));
  HostFlag = false;
  EXPECT_FALSE(session.IsOwnPairingPlayed(list, kKindDoko)) << "not hosted here";
  HostFlag = true;
  session.mode = kPlainTable;
  EXPECT_FALSE(session.IsOwnPairingPlayed(list, kKindDoko)) << "no pairing at the single table";
  FreeBlock(list);
}

// The computer participants' masks are those of the game's settings: a league's pair in a league, the other
// pair in every other mode; a Skat session asks the session settings. With the defaults (the second style
// only) every computer participant of a league with a person plays code 2.
TEST_F(LeagueOfFour, TheAllowedPlayerMasksAreThoseOfTheGameAndTheMode) {
  Open();
  ASSERT_GT(session.nameList.Count(), session.humanCount);
  for (int j = session.humanCount; j < session.nameList.Count(); ++j) EXPECT_EQ(session.nameList[j].playerCode, 2) << j;
  DokoSettings& doko = *GlobalDokoSettings;
  SchafSettings& schaf = *GlobalSchafSettings;
  SessionState& s = *GlobalSessionState;
  doko.leaguePlayerMasks[0] = 0x11;
  doko.leaguePlayerMasks[1] = 0x12;
  doko.otherPlayerMasks[0] = 0x21;
  doko.otherPlayerMasks[1] = 0x22;
  schaf.leaguePlayerMasks[0] = 0x31;
  schaf.leaguePlayerMasks[1] = 0x32;
  schaf.otherPlayerMasks[0] = 0x41;
  schaf.otherPlayerMasks[1] = 0x42;
  s.leagueStyleMask = 0x51;
  s.leagueTableType = 0x52;
  s.cupStyleMask = 0x61;
  s.cupTableType = 0x62;
  struct Case {
    std::int32_t kind;
    std::int16_t mode;
    std::uint32_t mask1, mask2;
  };
  const Case cases[] = {
      {kKindDoko, kLeague, 0x11, 0x12},  {kKindDoko, kPlainTable, 0x21, 0x22}, {kKindDoko, kCup, 0x21, 0x22},
      {kKindSchaf, kLeague, 0x31, 0x32}, {kKindSchaf, kCup, 0x41, 0x42},       {0, kLeague, 0x51, 0x52},
      {0, kCup, 0x61, 0x62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " mode " << c.mode);
    session.SetGameKind(c.kind);
    session.mode = c.mode;
    std::uint32_t mask1 = 0;
    std::uint32_t mask2 = 0;
    session.GetAllowedPlayerMasks(mask1, mask2);
    EXPECT_EQ(mask1, c.mask1);
    EXPECT_EQ(mask2, c.mask2);
  }
}

TEST_F(LeagueOfFour, SimulatedGamesAddTheirTotalsAndEachFailedSelfCheckIsShown) {
  ComputerLeague(kKindDoko);
  const std::int32_t codes[4] = {19, 20, 29, 30};
  std::int32_t totals[4] = {1, 2, 3, 4};
  ASSERT_TRUE(session.SimulateFourPlayerGames(codes, 0, totals, false));
  ASSERT_NE(games.lastTable, nullptr);
  FakeSessionTable& t = *games.lastTable;
  t.stateAfterStep = 16;
  ASSERT_TRUE(session.SimulateFourPlayerGames(codes, 3, totals, false));
  EXPECT_FALSE(t.showTricks) << "nobody sees the simulated table";
  EXPECT_TRUE(t.withoutWaiting);
  EXPECT_EQ(t.dealsWithoutWaiting, t.deals) << "every deal plays without waiting";
  EXPECT_EQ(t.resolved, 3);
  EXPECT_EQ(t.scored, 3);
  EXPECT_EQ(session.selfCheckFaults, 0);
  const std::int32_t added[4] = {11, 12, 13, 4};
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(totals[seat], added[seat]) << seat;

  // A round state the simulation does not know: the debug box, and that game is not scored.
  FakeServices& services = TestServices();
  t.stateAfterStep = 7;
  ASSERT_TRUE(session.SimulateFourPlayerGames(codes, 2, totals, false));
  EXPECT_EQ(t.scored, 3);
  EXPECT_EQ(session.selfCheckFaults, 2);
  ASSERT_FALSE(services.alerts.empty());
  EXPECT_EQ(services.alerts.back().title, "Test ausgabe");
  EXPECT_EQ(services.alerts.back().text, " wrong commando : 1");
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(totals[seat], added[seat]) << seat;

  // A trick with no card of seats 0 and 2: one box each, and the game is still scored.
  t.stateAfterStep = 16;
  t.cardsPerHand = 1;
  t.trickCards[1] = 5;
  t.trickCards[3] = 32;
  ASSERT_TRUE(session.SimulateFourPlayerGames(codes, 1, totals, false));
  EXPECT_EQ(t.scored, 4);
  EXPECT_EQ(session.selfCheckFaults, 4);
  EXPECT_EQ(services.alerts.back().text, " wrong card sp 2 : 0");

  // A game kind other than 1 and 2 plays nothing and changes nothing.
  session.SetGameKind(0);
  const int made = games.tablesMade;
  EXPECT_FALSE(session.SimulateFourPlayerGames(codes, 5, totals, false));
  EXPECT_EQ(games.tablesMade, made);
  EXPECT_EQ(t.scored, 4);
}

// A simulated Schafkopf game that everybody passed (its kind has 0x8000: Ramsch, Leaster, or the deal dealt
// again) ends after its bidding: no card is played, nothing is booked, and the next game is dealt. A game
// decided early (a Betteln the soloist took the first trick of) still plays every trick and is booked.
TEST_F(LeagueOfFour, SimulatedSchafkopfGamesThatEverybodyPassedEndUnscored) {
  ComputerLeague(kKindSchaf);
  const std::int32_t codes[4] = {19, 20, 19, 20};
  std::int32_t totals[4] = {};
  ASSERT_TRUE(session.SimulateFourPlayerGames(codes, 0, totals, false));
  ASSERT_NE(games.lastTable, nullptr);
  FakeSessionTable& t = *games.lastTable;
  t.cardsPerHand = 8;
  const std::int16_t trick[4] = {1, 9, 17, 25};
  std::copy(std::begin(trick), std::end(trick), t.trickCards);
  for (const std::int32_t kind : {0x8001, 0x8000}) {
    SCOPED_TRACE(kind);
    t.kindFlags = kind;
    const int deals = t.deals;
    const int resolved = t.biddingsResolved;
    ASSERT_TRUE(session.SimulateFourPlayerGames(codes, 3, totals, false));
    EXPECT_EQ(t.deals, deals + 3) << "each game is dealt";
    EXPECT_EQ(t.biddingsResolved, resolved + 3);
    EXPECT_EQ(t.tricks, 0) << "no card played";
    EXPECT_EQ(t.scored, 0) << "nothing booked";
  }
  for (std::int32_t total : totals) EXPECT_EQ(total, 0);

  t.kindFlags = 0x80;
  t.decidedAfter = 1;
  ASSERT_TRUE(session.SimulateFourPlayerGames(codes, 1, totals, false));
  EXPECT_EQ(t.tricks, 8) << "every trick";
  EXPECT_EQ(t.scored, 1);
  EXPECT_EQ(totals[0], 10);
  EXPECT_EQ(session.selfCheckFaults, 0);
}

// A table of four opens with every field but its seats 0 and calls the cursor hook with 1; the table's state
// (the phase of its first deal) comes when the seats are told.
class CursorSpySession : public LeagueSession {
 public:
  struct Call {
    std::int16_t how;
    int phase;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;

 protected:
  void CursorMoved(std::int16_t how) override {
    const int last = openTables.Count() - 1;
    calls.push_back({how, last >= 0 ? openTables[last].phase : -1});
  }
};

TEST_F(LeagueOfFour, ATableOfFourOpensAtPhaseZeroAndCallsTheCursorHook) {
  CursorSpySession spy;
  spy.BindGames(&games);
  StartOwnDokoLeague(spy, &view, 4);
  ASSERT_EQ(spy.openTables.Count(), 1);
  EXPECT_EQ(spy.calls, (std::vector<CursorSpySession::Call>{{1, 0}}));
  EXPECT_EQ(spy.openTables[0].phase, kPhaseBidding) << "the seats were told the deal";
  spy.Init(nullptr, nullptr, nullptr);
}

TEST_F(LeagueOfFour, NoCupAtTablesOfFour) {
  SessionState& s = *GlobalSessionState;
  s.sessionMode = kCup;
  s.leagueParticipants = 8;
  session.Init(nullptr, &s, GlobalDokoSettings, GlobalSchafSettings, nullptr);
  session.SetGameKind(kKindSchaf);
  session.ResetSession();
  EXPECT_EQ(session.pairingList.Count(), 0);
}

}  // namespace
