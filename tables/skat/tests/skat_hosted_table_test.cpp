// The game session's hosted Skat tables with a view spy as the own seat and a transport spy for a remote
// seat: the bidding, the declaration, the cards, continue and redeal, give-up and claims, Kontra and Re,
// the session commands, the steps of the timer, the end of a pairing, and refused input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/game_session.h"
#include "club/league_session.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "games/skat/skat_declaration_word.h"
#include "games/skat/skat_game_record.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "tables/skat/skat_session_table.h"
#include "tests/support/fake_services.h"

namespace {

std::string Join(std::initializer_list<long> values, const char* word) {
  std::string s = word;
  for (long v : values) s += " " + std::to_string(v);
  return s;
}

class ViewSpy : public SessionView {
 public:
  void ShowTableState(const SessionTableState& state) override {
    calls.push_back(Join({state.dealer, state.flags}, "state"));
    last = state;
  }
  void RelayedGiveUp(std::int16_t seat, std::int16_t flag) override { calls.push_back(Join({seat, flag}, "giveup")); }
  void RelayedFinishGame(bool yes, std::int16_t seat) override { calls.push_back(Join({yes, seat}, "finish")); }
  void RelayedGameResult(const SessionGameResult& r) override { calls.push_back(Join({r.declarer, r.value}, "result")); }
  void RelayedPairingEnd() override { calls.push_back("pairingend"); }
  void RelayedTrickLead(std::int16_t seat) override { calls.push_back(Join({seat}, "lead")); }
  void RelayedDeclaration(std::int16_t seat, std::int16_t word, std::int16_t c1, std::int16_t c2) override {
    calls.push_back(Join({seat, word}, "declaration"));
  }
  void RelayedCard(std::int16_t seat, std::int16_t card) override { calls.push_back(Join({seat}, "card")); }
  void RelayedContinue() override { calls.push_back("continue"); }
  void RelayedBid(std::int16_t seat, std::int16_t value) override { calls.push_back(Join({seat, value}, "bid")); }
  void RelayedHoldOrPass(std::int16_t seat, bool pass) override { calls.push_back(Join({seat, pass}, "holdpass")); }
  void RelayedKontra(std::int16_t seat) override { calls.push_back(Join({seat}, "kontra")); }
  void CountFinalPlace(std::int16_t place, bool cup) override { calls.push_back(Join({place, cup}, "place")); }
  void ShowFinalRanking(const std::int16_t (&places)[3], const std::string (&names)[3], int kind) override {
    calls.push_back("ranking " + std::to_string(kind) + " " + names[0] + " " + names[1] + " " + names[2] + " " +
                    std::to_string(places[0]) + std::to_string(places[1]) + std::to_string(places[2]));
  }
  void ShowEndDialog(const std::string (&names)[3], int kind) override {
    calls.push_back("end " + std::to_string(kind) + " " + names[0] + " " + names[1] + " " + names[2]);
  }
  bool Saw(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }
  std::vector<std::string> calls;
  SessionTableState last;
};

class TransportSpy : public NetTransport {
 public:
  std::int16_t NotifyBid(std::int32_t c, std::int16_t seat, std::int16_t value) override {
    calls.push_back(Join({c, seat, value}, "bid"));
    return -2;
  }
  std::int16_t NotifyCardPlayed(std::int32_t c, std::int16_t seat, std::int16_t card) override {
    calls.push_back(Join({c, seat}, "card"));
    return -2;
  }
  std::int16_t NotifyMessage(std::int32_t c, std::int16_t kind, std::int32_t data, const std::string& text) override {
    calls.push_back(Join({c, kind, data}, "message") + (text.empty() ? "" : " " + text));
    return -2;
  }
  std::int16_t NotifyDeclaration(std::int32_t c, std::int16_t seat) override {
    calls.push_back(Join({c, seat}, "declaration"));
    return -2;
  }
  bool Saw(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }
  std::vector<std::string> calls;
};

constexpr std::int32_t kRemoteConnection = 5;

class HostedTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    HostFlag = true;
    auto spy = std::make_unique<TransportSpy>();
    transport = spy.get();
    session.SetTransport(std::move(spy));
    session.BindGames(&games);
  }
  void TearDown() override {
    session.Init(nullptr, nullptr, nullptr);
    DestroySessionAndSettings();
  }
  // A league of four with the own player (participant 0) and, with `remote`, a remote player (1) at its
  // table; the table of day 1 (0, 1, 2) opens at the start.
  void Open(bool remote, std::int16_t games = 2, std::int16_t mode = kLeague) {
    SessionState& s = *GlobalSessionState;
    s.sessionMode = mode;
    s.leagueParticipants = 4;
    s.gamesPerPairing = games;
    s.leagueStyleMask = 0;
    s.leagueTableType = 0;
    s.skatRamsch = 0;
    s.serverMode = 1;
    session.Init(nullptr, &s, &view);
    session.ResetSession();
    std::int32_t p = -1;
    ASSERT_EQ(session.Join(0, "Anna", p, 1, 0, true), kJoined);
    session.ownSeat = static_cast<std::int16_t>(p);
    if (remote) { ASSERT_EQ(session.Join(0, "Bert", p, 0, kRemoteConnection, true), kJoined); }
    session.Start(true);
    ASSERT_EQ(session.openTables.Count(), 1);
  }
  OpenTableRecord& Table() { return session.openTables[0]; }
  SkatTableController& Skat() { return static_cast<SkatSessionTable*>(Table().controller)->Skat(); }
  void Limits(std::int16_t a, std::int16_t b, std::int16_t c) {
    Table().controller->SetBidValue(0, a);
    Table().controller->SetBidValue(1, b);
    Table().controller->SetBidValue(2, c);
  }
  std::int16_t FirstLegalCard(std::int16_t seat) {
    for (std::int16_t card = 1; card <= 32; ++card)
      if (Table().controller->MayPlayCard(seat, card)) return card;
    return 0;
  }
  // Steps until the table waits, leaves the phase or `most` steps passed.
  void Step(int most = 20) {
    if (session.openTables.Count() == 0) return;
    const std::uint8_t phase = Table().phase;
    for (int i = 0; i < most && Table().waiting == 0 && Table().phase == phase; ++i) session.StepSkatTable(0);
  }
  // Opens tables of fresh deals until a computer seat can bid 18 or more.
  void OpenWithAComputerGame() {
    for (std::uint32_t seed = 1; seed < 60; ++seed) {
      TestServices().SeedRandom(seed);
      Open(false);
      if (Table().controller->BidValue(1) >= 18 || Table().controller->BidValue(2) >= 18) return;
    }
    FAIL() << "no deal with a computer game";
  }

  TableSessionGames games;
  GameSession session;
  ViewSpy view;
  TransportSpy* transport = nullptr;
};

TEST_F(HostedTableTest, TheStartSendsTheTableStateToTheOwnSeat) {
  Open(false);
  EXPECT_EQ(Table().phase, kPhaseBidding);
  ASSERT_FALSE(view.calls.empty());
  EXPECT_EQ(view.calls[0].rfind("state", 0), 0u);
  EXPECT_NE(view.last.flags & kStateNewDealBit, 0);
  // The own seat's table follows the relayed bidding unless it deals (and waits for the second round).
  EXPECT_EQ((view.last.flags & kStateTurnBit) != 0, view.last.dealer != 0) << view.last.dealer;
  // The participants' names from the own seat on.
  EXPECT_EQ(view.last.names[0], "Anna");
  EXPECT_FALSE(view.last.names[1].empty());
  EXPECT_NE(view.last.names[1], view.last.names[2]);
  // The own hand is the table's seat 0 as dealt.
  EXPECT_EQ(view.last.deck[0], Skat().storedDeck[0]);
}

TEST_F(HostedTableTest, AComputerSeatAnswersABidAndTheThirdSeatIsTold) {
  Open(true);
  Limits(0, 0, 30);
  // The own seat bids 18 to seat 2 (position 2: the previous seat), which holds (14).
  session.Bid(0, 2, 18);
  EXPECT_TRUE(view.Saw("holdpass 2 0"));
  EXPECT_EQ(Table().controller->CurrentBid(), 18);
  // The remote seat 1 hears the bid (from its seat 2 places on) and the answer (from the next seat).
  EXPECT_TRUE(transport->Saw("bid 5 2 18"));
  EXPECT_TRUE(transport->Saw("bid 5 1 14"));
  // 40 is beyond seat 2's limit: it passes (16).
  session.Bid(0, 2, 40);
  EXPECT_TRUE(view.Saw("holdpass 2 1"));
  EXPECT_EQ(Table().passed[2], 1);
  EXPECT_EQ(Table().controller->CurrentBid(), 40);
}

TEST_F(HostedTableTest, AskedToSayOnAComputerSaysTheNextValueOrPasses) {
  Open(false);
  Limits(0, 20, 0);
  session.Bid(0, 1, 14);
  EXPECT_TRUE(view.Saw("bid 1 18"));
  EXPECT_EQ(Table().waiting, 1);
  session.Bid(0, 1, 14);
  EXPECT_TRUE(view.Saw("bid 1 20"));
  session.Bid(0, 1, 14);  // 22 is beyond its limit: it passes (17)
  EXPECT_TRUE(view.Saw("bid 1 17"));
  EXPECT_EQ(Table().passed[1], 1);
  // The own seat passes: no answer.
  const std::size_t before = view.calls.size();
  session.Bid(0, 2, 17);
  EXPECT_EQ(Table().passed[0], 1);
  EXPECT_EQ(view.calls.size(), before);
}

TEST_F(HostedTableTest, RefusedInputChangesNothingAndTellsNobody) {
  Open(true);
  Limits(0, 30, 30);
  const std::size_t views = view.calls.size();
  const std::size_t remotes = transport->calls.size();
  session.Bid(0, 3, 18);    // no such position
  session.Bid(0, -1, 18);   // nor this
  session.Bid(0, 1, 15);    // not a value
  session.Bid(0, 1, 19);    // not on the ladder
  session.Bid(0, 2, 18);
  const std::size_t afterBid = view.calls.size();
  session.Bid(0, 2, 18);    // not above the current bid
  session.Declare(0, kDeclareGrand, 1, 2);   // the table is in the bidding
  session.PlayCard(0, 1);   // and no card is played now
  session.Redeal(0);
  session.Bid(99, 1, 20);   // nobody's table
  EXPECT_EQ(view.calls.size(), afterBid);
  EXPECT_GT(afterBid, views);
  EXPECT_EQ(Table().phase, kPhaseBidding);
  EXPECT_EQ(Table().controller->CurrentBid(), 18);
  EXPECT_EQ(transport->calls.size() - remotes, 2u);  // the one accepted bid and its answer
  EXPECT_TRUE(TestServices().alerts.empty());
}

// The own seat passes at once; the computers bid, one declares, and the game is played to its end, the
// own seat's cards and continues given as its view would.
TEST_F(HostedTableTest, AGameIsPlayedThroughTheSeatOperationsAndTheSteps) {
  OpenWithAComputerGame();
  // Whatever the own seat's place in the bidding, it passes when it is its turn.
  for (int i = 0; i < 30 && Table().phase == kPhaseBidding; ++i) {
    Step();
    if (Table().waiting != 0 && Table().phase == kPhaseBidding) session.Bid(0, 1, 17);
  }
  ASSERT_EQ(Table().phase, kPhaseDeclaration);
  const std::int16_t declarer = Table().controller->Declarer();
  EXPECT_NE(declarer, 0);
  Step();
  ASSERT_EQ(Table().phase, kPhaseCardPlay);
  EXPECT_TRUE(view.Saw("declaration " + std::to_string(declarer) + " " +
                       std::to_string(Table().controller->DeclarationWord())));
  int tricks = 0;
  for (int i = 0; i < 200 && Table().phase == kPhaseCardPlay; ++i) {
    Step();
    if (Table().phase != kPhaseCardPlay) break;
    if (Table().continued[0] == 0) {
      // The trick is taken away: the own seat presses "Weiter".
      ++tricks;
      session.Continue(0);
    } else if (Table().waiting != 0) {
      session.PlayCard(0, FirstLegalCard(0));
    }
  }
  EXPECT_EQ(Table().phase, kPhaseGameEnd);
  EXPECT_GE(tricks, 1);
  EXPECT_TRUE(view.Saw("continue"));
  session.Continue(0);
  Step();
  ASSERT_FALSE(view.calls.empty());
  bool result = false;
  for (const std::string& c : view.calls) result = result || c.rfind("result " + std::to_string(declarer), 0) == 0;
  EXPECT_TRUE(result);
  EXPECT_EQ(Table().controller->ScoreListGames(), 1);
  // The redeal of the own seat starts the next game and sends the new deal.
  view.calls.clear();
  session.Redeal(0);
  Step(1);
  EXPECT_EQ(Table().phase, kPhaseBidding);
  ASSERT_FALSE(view.calls.empty());
  EXPECT_EQ(view.calls[0].rfind("state", 0), 0u);
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(HostedTableTest, AComputerOnlyTablePlaysATrickPerStep) {
  Open(false);
  // Seat the own player elsewhere: the table is played by its computer seats alone.
  Table().computerSeats[0] = 1;
  Table().controller->SetComputerSeats({1, 1, 1, 1});
  Limits(30, 0, 0);
  Skat().SetSeatPlayer(20, 0);
  int steps = 0;
  while (Table().phase != kPhaseCardPlay && steps < 20) {
    session.StepSkatTable(0);
    ++steps;
  }
  ASSERT_EQ(Table().phase, kPhaseCardPlay);
  const int trickBefore = Skat().record->trickNumber;
  session.StepSkatTable(0);
  EXPECT_EQ(Skat().record->trickNumber, trickBefore + 1);
  EXPECT_EQ(Table().waiting, 0);
}

TEST_F(HostedTableTest, AllPassedGoesToTheGameEndAndOnAfterContinueAndRedeal) {
  Open(false);
  Limits(0, 0, 0);
  for (int i = 0; i < 30 && Table().phase == kPhaseBidding; ++i) {
    Step();
    if (Table().waiting != 0 && Table().phase == kPhaseBidding) session.Bid(0, 1, 17);
  }
  ASSERT_EQ(Table().phase, kPhaseDeclaration);
  session.StepSkatTable(0);
  ASSERT_EQ(Table().phase, kPhaseGameEnd);
  EXPECT_EQ(Table().allPassed, 1);
  session.StepSkatTable(0);
  EXPECT_EQ(Table().controller->ScoreListGames(), 1);
  EXPECT_EQ(Table().phase, kPhaseBidding);  // continue and ready are given for every seat
}

TEST_F(HostedTableTest, GivingUpAndARefusedClaimEndTheGame) {
  Open(true);
  session.NewGame(0, false);  // before any game record: the own seat is the declarer that gives up
  EXPECT_EQ(Table().phase, kPhaseGameEnd);
  EXPECT_EQ(Table().continued[1], 1);

  session.Redeal(0);
  session.Redeal(1);
  Step(3);
  ASSERT_EQ(Table().phase, kPhaseBidding);
  Limits(0, 0, 30);
  for (int i = 0; i < 30 && Table().phase == kPhaseBidding; ++i) {
    Step();
    if (Table().waiting != 0 && Table().phase == kPhaseBidding) {
      session.Bid(0, 1, 17);
      session.Bid(1, 1, 17);
    }
  }
  Step();
  ASSERT_EQ(Table().phase, kPhaseCardPlay);
  // The remote seat says no to a claim: the game ends by the claim of the seat after it.
  session.SessionCommand(1, kCommandAnswer, 0, true);
  EXPECT_EQ(Table().phase, kPhaseGameEnd);
  EXPECT_EQ(Table().declarerMark, 2);
  EXPECT_TRUE(view.Saw("finish 0 1"));
}

TEST_F(HostedTableTest, KontraAndTextsReachTheOtherHumans) {
  Open(true);
  Table().phase = kPhaseCardPlay;
  session.SessionCommand(0, kCommandKontraRe, 0, false);
  EXPECT_TRUE(transport->Saw("message 5 5 2"));
  session.SessionCommand(1, kCommandText, 0, true, "Hallo");
  EXPECT_TRUE(transport->Saw("message 5 6 0 Hallo"));
}

TEST_F(HostedTableTest, ATextFromAParticipantWithoutATableReachesEveryHuman) {
  Open(true);
  session.ClearOpenTables();
  session.SessionCommand(1, kCommandText, 0, true, "Servus");
  EXPECT_TRUE(transport->Saw("message 5 6 0 Servus"));
}

TEST_F(HostedTableTest, LeavingTheTableOfTheThreePersonGameResetsAndRestarts) {
  Open(false, 2, kPlainTable);
  Table().phase = kPhasePairingFinished;
  session.SessionCommand(0, kCommandLeaveTable, 1, false);
  ASSERT_EQ(session.openTables.Count(), 1);
  EXPECT_EQ(Table().phase, kPhaseBidding);
  EXPECT_EQ(session.started, 1);
}

TEST_F(HostedTableTest, APairingEndBooksTheRowThePlacesAndTheStandings) {
  Open(false, 1);
  Limits(0, 0, 0);
  for (int i = 0; i < 60 && Table().phase != kPhasePairingFinished; ++i) {
    Step();
    if (Table().waiting == 0) continue;
    if (Table().phase == kPhaseBidding) session.Bid(0, 1, 17);
    if (Table().phase == kPhaseGameEnd) {
      session.Continue(0);
      session.Redeal(0);
    }
  }
  ASSERT_EQ(Table().phase, kPhasePairingFinished);
  EXPECT_TRUE(view.Saw("pairingend"));
  const PairingRecord& row = session.pairingList[Table().pairingRow];
  EXPECT_EQ(row.done, 1);
  ASSERT_NE(row.scoreList, nullptr);
  int booked = 0;
  for (const StandingsRow& r : session.standings) booked += r.pairings;
  EXPECT_EQ(booked, 3);
  // The own seat leaves: the table closes on the next step.
  session.MarkSeatLeft(0, 0);
  EXPECT_TRUE(session.StepSkatTable(0));
}

TEST_F(HostedTableTest, TheScoreListIsTurnedToTheSeatOfTheAsker) {
  Open(true);
  // Participant 1 sits at seat 1: its list comes turned once.
  void* block = nullptr;
  EXPECT_EQ(session.QueryTableScoreList(1, block), 1);
  ASSERT_NE(block, nullptr);
  FreeBlock(block);
  EXPECT_EQ(session.QueryTableScoreList(0, block), 0);
  FreeBlock(block);
  EXPECT_EQ(session.QueryTableScoreList(3, block), -1);
  EXPECT_EQ(block, nullptr);
}

TEST_F(HostedTableTest, TheEndOfTheCupAndOfTheLeagueReachTheViewWithTheirKindsAndNames) {
  Open(false);
  // The league is over: the best three of the standings.
  session.standings[0].participant = 3;
  session.standings[1].participant = 0;
  session.standings[2].participant = 2;
  session.ShowOwnMessage(kMessageText, kTextLeagueOver, {});
  EXPECT_TRUE(view.Saw("place 1 0"));
  EXPECT_TRUE(view.Saw("end 2 " + session.NameOf(3) + " Anna " + session.NameOf(2)));
  // The cup's final: the first schedule entry's names by their places.
  session.mode = kCup;
  PairingRecord& final = session.pairingList[0];
  final.placesByPoints[0] = 1;
  final.placesByPoints[1] = 0;
  final.placesByPoints[2] = 2;
  session.ShowOwnMessage(kMessageText, kTextCupOver, {});
  EXPECT_TRUE(view.Saw("place 1 1"));
  EXPECT_TRUE(view.Saw("ranking 8 Anna " + session.NameOf(1) + " " + session.NameOf(2) + " 102"));
}

}  // namespace

namespace {

class SeatDecisions : public SessionView {
 public:
  void ShowSeatDecision(std::int16_t seat, std::int16_t code, std::int16_t state) override { seats.push_back(seat); }
  std::vector<std::int16_t> seats;
};

// A hosted Doppelkopf table of four with its real controller: the reservation round asks the three computer
// seats after the dealer and waits at the own seat.
TEST(HostedTableOfFour, TheReservationRoundAsksTheComputerSeatsAndWaitsForTheHuman) {
  ASSERT_TRUE(CreateSessionAndSettings(1024));
  HostFlag = true;
  TableSessionGames games;
  SeatDecisions view;
  {
    LeagueSession session;
    session.BindGames(&games);
    SessionState& s = *GlobalSessionState;
    s.sessionMode = kLeague;
    s.leagueParticipants = 4;
    s.gamesPerPairing = 2;
    s.serverMode = 1;
    session.Init(nullptr, &s, GlobalDokoSettings, GlobalSchafSettings, &view);
    session.SetGameKind(1);
    session.ResetSession();
    std::int32_t p = -1;
    ASSERT_EQ(session.Join(0, "Anna", p, 1, 0, true), kJoined);
    session.ownSeat = static_cast<std::int16_t>(p);
    session.Start(true);
    ASSERT_EQ(session.openTables.Count(), 1);
    const std::int16_t dealer = session.openTables[0].controller->Dealer();
    session.StepSkatTable(0);
    std::vector<std::int16_t> expected;
    for (int k = 1; k <= 4; ++k) {
      const auto seat = static_cast<std::int16_t>((dealer + k) % 4);
      if (seat == 0) break;
      expected.push_back(seat);
    }
    EXPECT_EQ(view.seats, expected);
    EXPECT_EQ(session.openTables[0].phase, kPhaseBidding);
    session.Init(nullptr, nullptr, nullptr);
  }
  DestroySessionAndSettings();
}

}  // namespace
