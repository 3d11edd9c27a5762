// The cards at the Schafkopf table: the doublings the computer seats make before their first card, the
// human's doublings by its side and order, and the human's card under the called-suit rules.
#include "engine/tests/engine_fixture.h"
#include "games/schaf/tests/schaf_table_fixture.h"

namespace {

// Herz trumps; seat 0 calls the Pik As (seat 2). Seat 1 holds six trumps with two Damen, seat 0 six with
// the Kreuz and Pik Damen.
constexpr std::string_view kCardPlayHands[4] = {"XD PD XB PB HA HT P7 K8", "HD KD HB KB HK H9 X7 P8",
                                        "PA P9 H8 H7 XA XT KA KT", "X8 X9 XK PK PT K7 K9 KK"};

class SchafCardPlayTest : public SchafTableTest {
 protected:
  // Seat 0's Rufspiel, the Pik As called; seat 0 leads.
  void Rufspiel(bool humanSeat0) {
    Deal({kCardPlayHands[0], kCardPlayHands[1], kCardPlayHands[2], kCardPlayHands[3]}, 3, !humanSeat0);
    table.humanKind = GameKindRecord{kHerz, kKindRufspiel};
    Engine().image.seats[0].SetKind(table.humanKind);
    Engine().image.seats[0].row[kRowChoiceMade] = 1;
    Answers(humanSeat0 ? 16 : 2, 1, 1, 1);
    table.SetCall(0, SchafBidEntry{kPik, 0, kCalledRankAce});
    ASSERT_TRUE(table.SettleGame());
  }
  const AnnouncementList& Doublings() { return Engine().image.announcements; }
};

// The player's hand as the display settings lay it out: Herz and the Ober and Unter are trumps, Karo (the
// Schellen) a plain suit, which "Karo" puts on its side of the plain suits; without "mit Kartensortierung"
// the hand lies as dealt.
TEST_F(SchafCardPlayTest, TheHandLiesAsTheDisplaySettingsAsk) {
  struct Case {
    int sortLeft, diamondsLeft, sortCards;
    const char* hand;
  } cases[] = {
      {0, 1, 1, "K7 KA P7 PA X7 XA HA XD"},
      {0, 0, 1, "X7 XA P7 PA K7 KA HA XD"},
      {1, 1, 1, "XD HA KA K7 PA P7 XA X7"},
      {1, 0, 1, "XD HA XA X7 PA P7 KA K7"},
      {0, 1, 0, "KA K7 PA P7 XA X7 HA XD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sortLeft << c.diamondsLeft << c.sortCards);
    session.sortLeft = static_cast<std::int16_t>(c.sortLeft);
    session.diamondsLeft = static_cast<std::int16_t>(c.diamondsLeft);
    session.sortCards = static_cast<std::int16_t>(c.sortCards);
    Deal({"KA K7 PA P7 XA X7 HA XD", "K8 K9 KB KD KK KT P8 P9", "PB PD PK PT X8 X9 XB XK",
          "XT H7 H8 H9 HB HD HK HT"});
    EXPECT_EQ(HandText(table.deck, kPlacesPerSeat), c.hand);
  }
}

TEST_F(SchafCardPlayTest, ComputerSeatsDoubleBeforeTheirFirstCard) {
  Rufspiel(false);
  EXPECT_TRUE(table.PollComputerDoublings(0));
  ASSERT_EQ(Doublings().count, 2);
  EXPECT_EQ(Doublings().entries[0].seat, 1);
  EXPECT_EQ(Doublings().entries[0].level, kLevelKontra);
  EXPECT_EQ(Doublings().entries[1].seat, 0);
  EXPECT_EQ(Doublings().entries[1].level, kLevelRe);
  // Asked again, nobody adds a level.
  EXPECT_FALSE(table.PollComputerDoublings(0));

  // Seat 1 has played its first card: it says nothing any more, and no Re follows.
  Rufspiel(false);
  ASSERT_TRUE(Engine().PlayCard(0, Card("HA"), kReasonHumanCard));
  ASSERT_TRUE(Engine().PlayCard(1, Card("H9"), kReasonHumanCard));
  EXPECT_FALSE(table.PollComputerDoublings(2));
  EXPECT_EQ(Doublings().count, 0);

  // Nothing in Ramsch or a Hochzeit.
  for (std::int32_t kind : {std::int32_t{kKindAllPassed | kKindRufspiel}, std::int32_t{kKindHochzeit}}) {
    Rufspiel(false);
    Engine().image.gameKind.flags = kind;
    EXPECT_FALSE(table.PollComputerDoublings(0)) << kind;
  }
}

// The computer card: the table asks for the doublings first.
TEST_F(SchafCardPlayTest, TheComputerCardAsksForTheDoublingsFirst) {
  Rufspiel(false);
  bool announced = false;
  bool changed = false;
  bool claim = false;
  ASSERT_TRUE(table.ComputerCard(0, announced, changed, claim));
  EXPECT_TRUE(announced);
  EXPECT_EQ(Doublings().count, 2);
  EXPECT_NE(Engine().image.play.trickCards[0], 0);
  EXPECT_EQ(table.MissCount(), 0);
}

// The human doubles by its side, in the order Kontra, Re, Supra, Resupra, before its first card.
TEST_F(SchafCardPlayTest, TheHumansDoublingsByItsSideAndOrder) {
  Rufspiel(true);
  EXPECT_FALSE(table.HumanAnnounces(kLevelRe)) << "no Re before a Kontra";
  EXPECT_FALSE(table.HumanAnnounces(kLevelKontra)) << "the caller's side";
  table.PollComputerDoublings(0);
  ASSERT_EQ(Doublings().count, 1);
  EXPECT_FALSE(table.HumanAnnounces(kLevelSupra)) << "the other side's";
  EXPECT_FALSE(table.HumanAnnounces(kLevelResupra)) << "before Supra";
  EXPECT_TRUE(table.HumanAnnounces(kLevelRe));
  EXPECT_EQ(Doublings().count, 2);
  EXPECT_EQ(table.HumanCard(Card("HA"), 0), 1);
  EXPECT_FALSE(table.HumanAnnounces(kLevelResupra)) << "after its first card";
}

// The human's card: the called-suit rules refuse with their codes and book nothing.
TEST_F(SchafCardPlayTest, TheHumansCardUnderTheCalledSuitRules) {
  Rufspiel(true);
  rules.callerMayNotLeadCalledSuit = 1;
  EXPECT_EQ(table.HumanCard(Card("P7"), 0), kCardCallerMayNotLeadCalledSuit);
  EXPECT_EQ(Engine().image.play.trickCards[0], 0);
  EXPECT_EQ(table.HumanCard(Card("K8"), 0), kCardLegal);
  EXPECT_EQ(std::string(HandText(table.deck, kPlacesPerSeat)).find("K8"), std::string::npos);
}

}  // namespace
