// The claim test's look-aheads on fixed deals: who takes the trick in progress when the computer completes
// it, and whether a Null declarer is forced to take a trick when the computer plays the game out; the
// table is left as it was either way.
#include <gtest/gtest.h>

#include "games/skat/skat_declaration_word.h"
#include "tables/tests/info_table_fixture.h"

namespace {

using info_test::InfoTable;
using skat_test::NaturalCard;

class PlayOut : public InfoTable {
 protected:
  // Seat 1 leads `card` (relayed) in the first trick of the Herz Hand.
  void LeadFirstTrick(const char* card) {
    DeclareHerzHand(false);
    std::int16_t flag = 0, claimSeat = 0;
    table.StartCardPlay(flag, claimSeat);
    ASSERT_TRUE(table.NetworkSeatCard(NaturalCard(card), 1));
  }
  // Seat 0 declares Null Hand; `dealerBefore` 1 makes seat 0 forehand, 2 seat 1.
  void DeclareNullHand(const char* deal, std::int16_t dealerBefore) {
    table.SetComputerSeats(false, false, false);
    Deal(deal, dealerBefore);
    table.currentBid = 18;
    table.BeginGameRecord(0, 1);
    std::int16_t skat1 = 0, skat2 = 0;
    table.GetSkatCards(skat1, skat2);
    ASSERT_TRUE(table.DeclareGame(skat1, skat2, kDeclareNullHand));
    ASSERT_EQ(table.record->gameClass, kSkatClassNull);
    std::int16_t flag = 0, claimSeat = 0;
    table.StartCardPlay(flag, claimSeat);
  }
};

TEST_F(PlayOut, TheTrickInProgressCompletedByTheComputer) {
  struct Case {
    const char* lead;
    bool lostByDeclarer;
  } cases[] = {
      {"KK", false},  // the declarer holds Karo As and 10 over the König
      {"XB", true},   // nobody beats the Kreuz Bube
  };
  for (const Case& c : cases) {
    LeadFirstTrick(c.lead);
    if (HasFatalFailure()) return;
    const TableImage before = Image();
    EXPECT_EQ(table.PlayOutCurrentTrick(*table.record), c.lostByDeclarer) << c.lead;
    EXPECT_TRUE(Same(before, Image())) << c.lead;
    // The seats keep their codes and their human or computer flags.
    EXPECT_EQ(table.playerCode[1], 20);
    EXPECT_EQ(table.computerSeat[0] + table.computerSeat[1] + table.computerSeat[2], 0);
  }
}

TEST_F(PlayOut, NoCardOrACompleteTrickAnswersAtOnce) {
  DeclareHerzHand(false);
  std::int16_t flag = 0, claimSeat = 0;
  table.StartCardPlay(flag, claimSeat);
  const TableImage before = Image();
  EXPECT_FALSE(table.PlayOutCurrentTrick(*table.record));
  EXPECT_TRUE(Same(before, Image()));
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("KK"), 1));
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("K7"), 2));
  ASSERT_TRUE(table.HumanCard(NaturalCard("KT"), claimSeat));
  EXPECT_FALSE(table.PlayOutCurrentTrick(*table.record));
}

TEST_F(PlayOut, ASeatWithASimplePlayersCodeKeepsItDuringTheLookAhead) {
  DeclareHerzHand(false);
  table.SetSeatPlayer(12, 2);
  std::int16_t flag = 0, claimSeat = 0;
  table.StartCardPlay(flag, claimSeat);
  ASSERT_TRUE(table.NetworkSeatCard(NaturalCard("XB"), 1));
  EXPECT_TRUE(table.PlayOutCurrentTrick(*table.record));
  EXPECT_EQ(table.playerCode[2], 12);
}

// Seat 0 holds the five highest Karo and Herz, seat 1 the lower ones: whatever seat 0 leads takes the trick.
constexpr char kHighNullDeal[] =
    "KA KK KD KB KT HA HK HD HB HT / K7 K8 K9 H7 H8 H9 P7 P8 X7 X8 / P9 PT PB PD PK PA X9 XT XB XD / XK XA";
// Seat 0 holds the sevens, eights and nines of three suits and the Kreuz 7; each defender holds Karo,
// Herz and Pik above them.
constexpr char kLowNullDeal[] =
    "K7 K8 K9 H7 H8 H9 P7 P8 P9 X7 / KT KB KD HT HB HD PT PB X8 X9 / KK KA HK HA PD PK PA XT XB XD / XK XA";

TEST_F(PlayOut, ANullDeclarerForcedToTakeATrick) {
  struct Case {
    const char* deal;
    std::int16_t dealerBefore;
    bool declarerTakes;
  } cases[] = {
      {kHighNullDeal, 1, true},  // seat 0 leads and nothing goes under its card
      {kLowNullDeal, 2, false},  // nothing the defenders lead can be undercut
  };
  for (const Case& c : cases) {
    DeclareNullHand(c.deal, c.dealerBefore);
    if (HasFatalFailure()) return;
    const TableImage before = Image();
    EXPECT_EQ(table.PlayOutRemainingTricks(*table.record), c.declarerTakes) << c.deal;
    EXPECT_TRUE(Same(before, Image())) << c.deal;
    EXPECT_EQ(table.TrickNumber(), 1);
  }
}

}  // namespace
