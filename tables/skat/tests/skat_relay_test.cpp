// What a peer relays to the Skat table of a network game: a bid, a declaration
// and a card that the table refuses are neither shown nor booked, and leave the
// game as it was; the same kinds of input that the table takes are shown.
#include <cstring>
#include <vector>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "club/game_session_link.h"
#include "players/skat/skat_engine.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace skat_view_test {
namespace {

class SkatRelays : public SkatViewTest {
 protected:
  void SetUp() override {
    OpenTable(0);
    services.SeedRandom(7);
    table.dealer = 2;  // the deal moves it on to seat 0: seat 1 is forehand and leads
    view.Command(kSkatDeal);
    ASSERT_EQ(view.tableState, kStateDeal);
    // From here on the peers drive the table.
    session.serverMode = 1;
    view.SetRemoteDriven(true);
  }

  // Everything a refused relay must leave alone.
  struct TableState {
    std::vector<std::uint8_t> record;
    std::int16_t currentBid, declarationWord, engineBid, v4Bid, bBid, gameUnderWay;
    int tableState, played;
    std::size_t drawn, events, waits;
    std::uint8_t passed[3];
    bool operator==(const TableState &) const = default;
  };
  TableState State() const {
    TableState s{};
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(table.record);
    s.record.assign(bytes, bytes + sizeof(SkatGameRecord));
    s.currentBid = table.currentBid;
    s.declarationWord = table.declarationWord;
    s.engineBid = table.engine->skat.currentBid;
    s.v4Bid = table.v4Facade->Engine()->skat.currentBid;
    s.bBid = table.bFacade->Engine()->skat.currentBid;
    s.gameUnderWay = table.gameUnderWay;
    s.tableState = view.tableState;
    s.played = 0;
    for (std::uint8_t mask : table.record->playedMaskB) s.played += mask != 0;
    s.drawn = toolbox.drawn.size();
    s.events = world.events.size();
    s.waits = frame.waits.size();
    for (int seat = 0; seat < 3; ++seat) s.passed[seat] = view.passed[static_cast<std::size_t>(seat)];
    return s;
  }

  // The bidding ends with seat 1 as declarer at 18, as a peer names it.
  void Seat1DeclaresAt18() {
    table.currentBid = 18;
    view.RelayedDeclaration(-1, -1, 0, 1);
    ASSERT_EQ(table.record->declarer, 1);
  }
  // A card of seat 1's dealt hand and of the Skat.
  std::int16_t Seat1Card(int place) const { return table.deck[10 + place]; }
  std::int16_t SkatCard(int which) const { return table.deck[kSkatPlace1 + which]; }
};

TEST_F(SkatRelays, ABidTheTableRefusesIsNotShown) {
  table.currentBid = 20;
  const TableState before = State();
  struct Case {
    const char *why;
    std::int16_t seat, value;
  };
  const Case refused[] = {
      {"the bid standing", 1, 20},  {"lower", 1, 18},   {"no value of the ladder", 2, 21},
      {"above the ladder", 2, 999}, {"no seat", 3, 22}, {"no seat", -1, 22},
  };
  for (const Case &c : refused) {
    view.RelayedBid(c.seat, c.value);
    EXPECT_TRUE(State() == before) << c.why << " " << c.value;
  }

  // The next value of the ladder is taken and shown at the seat.
  view.RelayedBid(1, 22);
  EXPECT_EQ(table.currentBid, 22);
  EXPECT_GT(toolbox.drawn.size(), before.drawn);
  EXPECT_EQ(world.SeatsOf(1022), std::vector<int>{1});  // the bid's call at seat 1
}

TEST_F(SkatRelays, ADeclarationTheTableRefusesLeavesTheGameAsItWas) {
  Seat1DeclaresAt18();
  struct Case {
    const char *why;
    std::int16_t seat, card1, card2, word;
  };
  const Case refused[] = {
      {"no game", 1, Seat1Card(0), SkatCard(0), 0},
      {"all passed is not declared", 1, Seat1Card(0), SkatCard(0), kDeclareAllPassed},
      {"a card of seat 2", 1, Seat1Card(0), table.deck[20], kDeclareGrand},
      {"one card twice", 1, Seat1Card(0), Seat1Card(0), kDeclareGrand},
      {"Hand lays the Skat away", 1, Seat1Card(0), SkatCard(0), kDeclareGrand | kDeclareHand},
      // Refused for another seat, it must not make that seat the declarer
      // either.
      {"seat 2 laying away seat 1's cards", 2, Seat1Card(0), Seat1Card(1), kDeclareGrand},
      {"seat 0's Hand game with seat 1's cards", 0, Seat1Card(0), Seat1Card(1), kDeclareGrand | kDeclareHand},
  };
  const TableState before = State();
  for (const Case &c : refused) {
    view.RelayedDeclaration(c.card1, c.card2, c.word, c.seat);
    EXPECT_TRUE(State() == before) << c.why;
    EXPECT_EQ(table.record->declarer, 1) << c.why;
  }

  // Seat 1's Grand, laying the Skat away as it lies, is played.
  view.RelayedDeclaration(SkatCard(0), SkatCard(1), kDeclareGrand, 1);
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_EQ(table.declarationWord, kDeclareGrand);
  EXPECT_EQ(table.record->gameClass, kSkatClassGrand);
}

TEST_F(SkatRelays, ACardTheTableRefusesIsNotShown) {
  Seat1DeclaresAt18();
  view.RelayedDeclaration(SkatCard(0), SkatCard(1), kDeclareGrand, 1);
  ASSERT_EQ(view.tableState, kStateCardPlay);
  ASSERT_EQ(table.record->leader, 1);
  SeatCards seat1{}, seat2{};
  table.GetSeatCards(seat1, 1);
  table.GetSeatCards(seat2, 2);

  const TableState before = State();
  struct Case {
    const char *why;
    std::int16_t card, seat;
  };
  const Case refused[] = {
      {"out of turn", seat2[0], 2},
      {"not the leader's card", seat2[0], 1},
      {"no card", 0, 1},
      {"no card of the deck", 33, 1},
      {"no seat", seat1[0], 5},
      {"laid away", SkatCard(0), 1},
  };
  for (const Case &c : refused) {
    view.RelayedCard(c.card, c.seat);
    EXPECT_TRUE(State() == before) << c.why;
  }
  // The leader's own card is taken and shown in the trick.
  view.RelayedCard(seat1[0], 1);
  EXPECT_NE(table.record->trickCard[1], 0);
  EXPECT_GT(toolbox.drawn.size(), before.drawn);
}

}  // namespace
}  // namespace skat_view_test

namespace skat_view_test {
namespace {

// A cup session whose last ended pairing is, or is not, the final.
class CupLink : public GameSessionLink {
 public:
  bool Exists() override { return true; }
  std::int16_t ModeWord() override { return kSessionCup; }
  bool IsCupFinal() override { return final; }
  void HandleMessage(std::int16_t kind, std::int32_t code) override { messages.push_back(kind * 1000 + code); }
  bool final = false;
  std::vector<int> messages;
};

TEST_F(SkatRelays, TheEndOfACupPairingShowsTheRankingOnlyAfterTheFinal) {
  CupLink link;
  InstallGameSessionLink(&link);
  const std::size_t alerts = services.alerts.size();
  view.RelayedPairingEnd();  // a pairing of an earlier round
  EXPECT_TRUE(link.messages.empty());
  ASSERT_EQ(services.alerts.size(), alerts + 1);
  EXPECT_EQ(services.alerts.back().index, 104);
  link.final = true;
  view.RelayedPairingEnd();
  EXPECT_EQ(link.messages, std::vector<int>{2133});
  EXPECT_EQ(services.alerts.size(), alerts + 1);
  InstallGameSessionLink(nullptr);
}

}  // namespace
}  // namespace skat_view_test
