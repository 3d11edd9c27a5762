// The game session's simulation tables of four: games of computer seats played through step by step at
// real Doppelkopf and Schafkopf tables, with the main engines and the V4 build, without a failed self-check
// or a seat that gave no card, their totals added to the caller's.
#include "tables/fourplayer/four_player_session_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "club/four_player_league.h"
#include "club/league_session.h"
#include "club/tests/own_league_of_four.h"
#include "engine/four_player_engine.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/session_binding.h"
#include "tables/skat/skat_session_table.h"
#include "tests/support/fake_services.h"

namespace {

struct Players {
  const char* name;
  std::int32_t kind;
  std::int32_t codes[4];
};

class FourPlayerSimulation : public ::testing::TestWithParam<Players> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    GlobalSessionState->sessionMode = kLeague;
    session.BindGames(&games);
    session.Init(nullptr, GlobalSessionState, GlobalDokoSettings, GlobalSchafSettings, nullptr);
  }
  void TearDown() override {
    session.Init(nullptr, nullptr, nullptr);
    DestroySessionAndSettings();
  }

  TableSessionGames games;
  LeagueSession session;
};

TEST_P(FourPlayerSimulation, PlaysItsGamesThroughAndAddsTheTotals) {
  const Players& p = GetParam();
  FakeServices& services = TestServices();
  services.SeedRandom(59);
  session.SetGameKind(p.kind);
  std::int32_t totals[4] = {1000, 2000, 3000, 4000};
  bool anyPoints = false;
  // A few hundred games in calls of 40, as a game-day change asks for them; the table is made once.
  for (int call = 0; call < 6; ++call) {
    std::int32_t before[4];
    std::copy(std::begin(totals), std::end(totals), before);
    ASSERT_TRUE(session.SimulateFourPlayerGames(p.codes, 40, totals, false));
    SessionTable* table = session.FourPlayerSimulationTable(p.kind);
    ASSERT_NE(table, nullptr);
    void* list = table->ScoreList();
    ASSERT_NE(list, nullptr);
    ScoreSums sums;
    ASSERT_TRUE(games.ReadScoreSums(p.kind, static_cast<const std::uint8_t*>(list), GetBlockSize(list), sums));
    EXPECT_EQ(sums.games, 0) << "the simulation keeps only the totals";
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(totals[s], before[s] + sums.points[s]) << "call " << call << " seat " << s;
      anyPoints = anyPoints || sums.points[s] != 0;
    }
  }
  EXPECT_TRUE(anyPoints);
  EXPECT_EQ(session.selfCheckFaults, 0);
  EXPECT_EQ(session.simulationMisses, 0);
  EXPECT_TRUE(services.alerts.empty()) << services.alerts.front().text;
  EXPECT_TRUE(services.faults.empty()) << services.faults.front();
  // Nobody sees the simulation table, and its last deal was played without waiting.
  auto* controller = dynamic_cast<DokoTableController*>(session.FourPlayerSimulationTable(p.kind)->Controller());
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->showTricks, 0);
  ASSERT_NE(controller->engine, nullptr);
  EXPECT_EQ(controller->engine->image.noWaitingMode, 1);
  // The other game's table was never made.
  EXPECT_EQ(session.FourPlayerSimulationTable(p.kind == kKindDoko ? kKindSchaf : kKindDoko), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FourPlayerSimulation,
    ::testing::Values(Players{"doko_main_engine", kKindDoko, {19, 20, 29, 30}},
                      Players{"doko_all_styles", kKindDoko, {1, 7, 13, 24}},
                      Players{"doko_v4_build", kKindDoko, {31, 36, 41, 44}},
                      Players{"schaf_default", kKindSchaf, {19, 20, 19, 20}},
                      Players{"schaf_all_styles", kKindSchaf, {1, 4, 8, 12}}),
    [](const ::testing::TestParamInfo<Players>& info) { return info.param.name; });

}  // namespace

namespace {

// The own view as the session tells it: the table states it was sent.
class OwnView : public SessionView {
 public:
  void ShowTableState(const SessionTableState& state) override { states.push_back(state); }
  void RelayedPairingEnd() override { ++pairingEnds; }
  std::vector<SessionTableState> states;
  int pairingEnds = 0;
};

// A pairing library whose one table seats the own player (participant 0) third at the league's only table.
class LibraryFrame : public SessionFrameLink {
 public:
  std::vector<std::uint8_t> PairingTable(std::uint32_t, std::int16_t id) override {
    if (id != 204) return {};
    std::vector<std::uint8_t> table(8, 0);
    for (const std::int16_t value : {1, 1, 2, 0, 3}) {
      table.push_back(static_cast<std::uint8_t>(value & 0xFF));
      table.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return table;
  }
};

class OwnTableOfFour : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    HostFlag = true;
    ASSERT_TRUE(table.Setup(GlobalSessionState, GlobalDokoSettings, false, true));
    table.SetComputerSeats(false, true, true, true);
    games.BindOwnTable(1, &table);
    session.BindGames(&games);
  }
  void TearDown() override {
    session.Init(nullptr, nullptr, nullptr);
    // The table's engines write back into the rules they were given: they go before the settings do.
    heldTable_.reset();
    HostFlag = false;
    DestroySessionAndSettings();
  }
  void Start(std::int16_t players) {
    StartOwnDokoLeague(session, &view, players);
  }
  // The games the person played at the view: the series' count and totals.
  void Played(std::int32_t games, const std::int32_t (&totals)[4]) {
    FourPlayerScoreHeader h = ReadFourPlayerScoreHeader(static_cast<const std::uint8_t*>(table.scoreList));
    h.entryCount = games;
    std::copy(std::begin(totals), std::end(totals), h.totals);
    WriteFourPlayerScoreHeader(static_cast<std::uint8_t*>(table.scoreList), h);
  }
  std::int16_t CodeAt(std::int16_t seat) {
    std::int16_t code = 0;
    table.GetSeatPlayer(code, seat);
    return code;
  }

  std::unique_ptr<DokoTableController> heldTable_ = std::make_unique<DokoTableController>();
  DokoTableController& table = *heldTable_;  // the own view's
  TableSessionGames games;
  LeagueSession session;
  OwnView view;
};

TEST_F(OwnTableOfFour, ThePairingIsPlayedAtTheViewAndBookedWithItsGames) {
  Start(8);
  ASSERT_EQ(session.openTables.Count(), 1);
  OpenTableRecord& own = session.openTables[0];
  ASSERT_TRUE(own.controller->PlaysAtOwnView());
  ASSERT_EQ(own.participants[0], session.ownSeat);
  // The view learns who sits at it; its computer seats play with the participants' codes, also after the
  // settings were applied again.
  ASSERT_EQ(view.states.size(), 1u);
  EXPECT_EQ(view.states[0].seats, 4);
  EXPECT_EQ(view.states[0].names[0], "Anna");
  EXPECT_EQ(view.states[0].names[3], session.NameOf(own.participants[3]));
  table.AfterNewSession();
  for (std::int16_t seat = 1; seat < 4; ++seat) {
    const int e = session.FindNameListEntry(own.participants[seat]);
    ASSERT_GE(e, 0);
    EXPECT_EQ(CodeAt(seat), session.nameList[e].playerCode) << seat;
  }
  EXPECT_EQ(CodeAt(0), GlobalDokoSettings->playerCodes[0]) << "the person's seat keeps its own code";

  // One game of two: nothing is booked; the second: the pairing is, and the view keeps its series.
  SessionBinding binding(session);
  const std::int32_t totals[4] = {30, -10, -10, -10};
  Played(1, totals);
  session.Tick();
  EXPECT_EQ(session.pairingList[own.pairingRow].done, 0);
  EXPECT_FALSE(binding.AwaitsOwnPairing(kKindDoko)) << "the pairing runs";
  EXPECT_FALSE(binding.IsSeriesOver(table.scoreList, kKindDoko));
  Played(2, totals);
  EXPECT_TRUE(binding.IsSeriesOver(table.scoreList, kKindDoko)) << "the view's series ends with the pairing";
  session.Tick();
  const PairingRecord& row = session.pairingList[own.pairingRow];
  EXPECT_EQ(row.done, 1);
  const std::uint8_t places[4] = {3, 2, 1, 0};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(row.placesByPoints[s], places[s]) << s;
  EXPECT_EQ(session.standings[0].participant, session.ownSeat);
  EXPECT_EQ(session.standings[0].points, 30);
  EXPECT_EQ(view.pairingEnds, 1);
  // The table deals no game of its own now: the next pairing comes with the game day.
  EXPECT_TRUE(binding.AwaitsOwnPairing(kKindDoko));
  EXPECT_FALSE(binding.AwaitsOwnPairing(kKindSchaf)) << "not the league's game";
  ASSERT_NE(table.scoreList, nullptr);
  EXPECT_EQ(ReadFourPlayerScoreHeader(static_cast<const std::uint8_t*>(table.scoreList)).entryCount, 2);
  // The view begins a series of its own after the pairing's end: the booked pairing keeps its list.
  table.NewScoreList();

  // The next game day: the other table of day 1 is simulated, and the own player sits at its next pairing
  // at once, its series begun afresh.
  const std::int32_t dayOne = session.currentGameDay;
  session.SessionCommand(session.ownSeat, kCommandNextGameDay, 0, false);
  EXPECT_EQ(session.currentGameDay, dayOne + 1);
  for (const PairingRecord& r : session.pairingList) {
    if (r.gameDay == dayOne) {
      EXPECT_EQ(r.done, 1);
    }
  }
  ASSERT_EQ(session.openTables.Count(), 1);
  EXPECT_TRUE(session.openTables[0].controller->PlaysAtOwnView());
  EXPECT_EQ(session.pairingList[session.openTables[0].pairingRow].gameDay, dayOne + 1);
  EXPECT_EQ(view.states.size(), 2u);
  EXPECT_EQ(ReadFourPlayerScoreHeader(static_cast<const std::uint8_t*>(table.scoreList)).entryCount, 0);
  EXPECT_EQ(session.selfCheckFaults, 0);
  // Day 1's results show the own pairing with its sums.
  void* results = nullptr;
  session.QueryGameDayResults(session.ownSeat, results, dayOne);
  ASSERT_NE(results, nullptr);
  const GameDayResult first = ReadGameDayResult(static_cast<const std::uint8_t*>(results) + kGameDayHeaderSize);
  FreeBlock(results);
  EXPECT_EQ(first.names[0], std::string("Anna"));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(first.pointSums[s], totals[s]) << s;

  // When the session lets the table go, the view plays on as a table of its own: the settings' players and
  // names.
  table.hostedSeatNames[1] = view.states[1].names[1];
  session.ClearOpenTables();
  EXPECT_TRUE(table.hostedSeatNames[1].empty());
  EXPECT_EQ(CodeAt(1), GlobalDokoSettings->playerCodes[1]);
}

TEST_F(OwnTableOfFour, ALeagueOfFoursRowListsAreCheckedAsTablesOfFourCheckTheirs) {
  // A row's list as a game file brings it back: the header and its entries, or less than they promise.
  table.NewScoreList();
  const std::int32_t totals[4] = {12, 0, -4, -8};
  Played(0, totals);
  const auto* list = static_cast<const std::uint8_t*>(table.scoreList);
  const std::size_t size = GetBlockSize(table.scoreList);
  EXPECT_TRUE(games.ScoreListSound(kKindDoko, list, size));
  EXPECT_TRUE(games.ScoreListSound(kKindSchaf, list, kFourPlayerListHeaderBytes));
  EXPECT_FALSE(games.ScoreListSound(kKindDoko, list, kFourPlayerListHeaderBytes - 1));
  Played(3, totals);
  EXPECT_FALSE(games.ScoreListSound(kKindDoko, list, kFourPlayerListHeaderBytes)) << "three entries promised";
}

TEST_F(OwnTableOfFour, APairingTableThatSeatsTheOwnPlayerElsewhereIsTurnedToIt) {
  LibraryFrame frame;
  session.BindFrame(&frame);
  Start(4);
  ASSERT_EQ(session.pairingList.Count(), 1);
  const PairingRecord& row = session.pairingList[0];
  const std::int32_t turned[4] = {0, 3, 1, 2};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(row.participants[s], turned[s]) << s;
  EXPECT_EQ(row.computerSeats[0], 0);
  EXPECT_EQ(row.computerSeats[1], 1);
  ASSERT_EQ(session.openTables.Count(), 1);
  EXPECT_EQ(session.openTables[0].participants[0], 0);
  session.BindFrame(nullptr);
}

}  // namespace
