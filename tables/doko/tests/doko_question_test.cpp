// The questions before the first trick, answered through the panel as a person answers them, with the
// Doppelkopf controller deciding: forced solos of a computer and of the human, the human or a computer as
// dealer, the voluntary solo a reserving human must play, the solo list and its beeps, the poverty taken by
// the human with its exchange, and a poverty nobody takes.
#include <algorithm>

#include "engine/four_player_engine.h"
#include "engine/tests/engine_fixture.h"
#include "frame/rooms.h"
#include "tables/doko/tests/doko_view_fixture.h"

namespace doko_view_test {
namespace {

constexpr std::int32_t kEndAfterGames = 8;  // the rules' game end after a number of games

// Hands by what they hold in the normal game.
const char* const kOrdinary = "HT XD PD HB KA HA PT PA XT HK PK XK";  // five trumps
const char* const kBothKreuzDamen = "HT HT XD XD PD PD HD HD KD KD XB HK";
const char* const kPoorThreeTrumps = "K9 K9 KK XK XK X9 X9 PK P9 P9 H9 H9";
const char* const kTenTrumps = "HT XD PD HD XB PB HB KB KA KT XA HA";
const char* const kSevenTrumps = "HD KD KD XB PB KB KT XA PT PA XT HK";
// Seat 1 holds both Kreuz Damen and little else: its marriage.
const char* const kMarriage = "XD XD K9 XK XK X9 P9 PK H9 H9 HK PT";
// A human with one trump and two seats weak in trumps: nobody takes the human's poverty.
const char* const kPoorOneTrump = "K9 XA XA XT XT XK XK PA PA PT PT PK";
const char* const kNineTrumps = "HT XD PD XB PB HB KB KA KT X9 HA H9";
const char* const kEightTrumps = "HT XD HD KD XB PB HB KK X9 HA HK P9";

std::vector<std::string> Entries(FakeControls& controls, int item) { return controls.controls[item].entries; }

bool Lists(const std::vector<std::string>& entries, const std::string& text) {
  return std::find(entries.begin(), entries.end(), text) != entries.end();
}

class DokoQuestionsAtTheTable : public DokoViewTest {
 protected:
  DokoQuestionsAtTheTable() { OpenTable(0); }
  // Seat 0, 1 and 2 hold the hands given, seat 3 the rest of the deck.
  void DealHands(const std::string& seat0, const std::string& seat1, const std::string& seat2, std::int16_t dealer) {
    DealCards(DokoDealOfThree(seat0, seat1, seat2), dealer);
  }
  bool Alerted(int index, std::size_t from = 0) const {
    for (std::size_t i = from; i < services.alerts.size(); ++i)
      if (services.alerts[i].list == 1600 && services.alerts[i].index == index) return true;
    return false;
  }
  void ChooseFromList(const std::string& text) {
    const std::vector<std::string> entries = Entries(controls, kDokoSoloList);
    const auto found = std::find(entries.begin(), entries.end(), text);
    ASSERT_NE(found, entries.end()) << text;
    controls.SetComboValue(kDokoPanel, kDokoSoloList, static_cast<std::int32_t>(found - entries.begin()) + 1);
    view.Command(kDokoDone);
  }
};

TEST_F(DokoQuestionsAtTheTable, ForcedSolosOfAComputerAndOfTheHuman) {
  rules.compulsorySolos = 1;
  rules.compulsorySoloCount = 1;
  rules.gameEndMode = kEndAfterGames;
  rules.endAfterGames = 1;
  rules.throwIn = 1;
  rules.trumpPoverty = 1;
  // The dealer 0: seat 1 leads and plays its forced solo; the view presses "Weiter" itself.
  DealHands(kOrdinary, kTenTrumps, kSevenTrumps, 0);
  EXPECT_TRUE(Alerted(105));
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_EQ(table.DeclarerSeat(), 1);
  // The dealer 3: the human leads and chooses its solo from a list without the throw-in and the poverty.
  std::fill(std::begin(table.solosPlayed), std::end(table.solosPlayed), 0);
  DealHands(kPoorThreeTrumps, kTenTrumps, kSevenTrumps, 3);
  EXPECT_EQ(view.tableState, kStateAfterBidding);
  const std::vector<std::string> entries = Entries(controls, kDokoSoloList);
  EXPECT_TRUE(Lists(entries, "Damensolo"));
  EXPECT_FALSE(Lists(entries, "Trumpfarmut"));
  EXPECT_FALSE(Lists(entries, "Schmeissen (Könige & 9)"));
  // Holding both Kreuz Damen, the human is offered no marriage either: a forced solo is a solo.
  std::fill(std::begin(table.solosPlayed), std::end(table.solosPlayed), 0);
  DealHands(kBothKreuzDamen, kPoorThreeTrumps, "XA XA XT XT PA PA PT PT HA HA KA KA", 3);
  ASSERT_EQ(view.tableState, kStateAfterBidding);
  ASSERT_TRUE(table.HoldsBothClubQueens(0));
  const std::vector<std::string> withQueens = Entries(controls, kDokoSoloList);
  EXPECT_TRUE(Lists(withQueens, "Damensolo"));
  EXPECT_FALSE(Lists(withQueens, "Hochzeit"));
}

TEST_F(DokoQuestionsAtTheTable, TheHumanDealerGoesOnAloneAComputerDealerWaitsForWeiter) {
  DealHands(kOrdinary, kTenTrumps, kSevenTrumps, 1);
  ASSERT_TRUE(controls.Usable(kDokoHealthy));
  view.Command(kDokoHealthy);
  EXPECT_EQ(view.tableState, kStateDeal);
  EXPECT_TRUE(controls.Usable(kDokoContinue));
  EXPECT_FALSE(controls.Usable(kDokoHealthy));
  view.Command(kDokoContinue);
  EXPECT_EQ(view.tableState, kStateCardPlay);

  DealHands(kOrdinary, kTenTrumps, kSevenTrumps, 0);
  view.Command(kDokoHealthy);
  EXPECT_EQ(view.tableState, kStateCardPlay);
  // A normal game is named "Rufspiel" in the status line.
  toolbox.drawn.clear();
  view.Paint({});
  EXPECT_TRUE(Drawn("Rufspiel"));
}

TEST_F(DokoQuestionsAtTheTable, AReservingHumanWithoutAWayOutMustPlayASolo) {
  rules.trumpPoverty = 1;
  struct Case {
    const char* name;
    const char* hand;
    const char* seat2;
    bool mayDecline;
  };
  const Case cases[] = {
      {"an ordinary hand", "HT PD HB KA KK HA PT PA PA XT XA HK", "HA HB HD HT K9 KA KB KD KT P9 PB PD", false},
      {"a poverty", "K9 KK KK XA XA XT XT X9 PA PA PK P9", "HD HT HB KA KB KD KT PB PD XB HA HK", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seat 1's marriage is the second reservation: the voluntary-solo question follows, the human first.
    DealHands(c.hand, kMarriage, c.seat2, 3);
    view.Command(kDokoReservation);
    if (view.tableState == kStateDeal) view.Command(kDokoContinue);
    ASSERT_EQ(table.phase, kPhaseVoluntarySolo);
    ASSERT_EQ(view.tableState, kStateAfterBidding);
    EXPECT_TRUE(controls.Usable(kDokoYes));
    EXPECT_EQ(controls.Usable(kDokoNo), c.mayDecline);
  }
}

TEST_F(DokoQuestionsAtTheTable, TheSoloListBeepsWithoutAChoiceAndNamesTheGermanSolos) {
  DealHands(kOrdinary, kTenTrumps, kSevenTrumps, 0);
  view.Command(kDokoReservation);
  ASSERT_EQ(view.tableState, kStateAfterBidding);
  EXPECT_FALSE(Lists(Entries(controls, kDokoSoloList), "Hochzeit")) << "one Kreuz Dame";
  // "***" and "Farbsolo" without a suit box: a beep and the question stays.
  for (const char* choice : {"***", "Farbsolo"}) {
    SCOPED_TRACE(choice);
    const int beeps = services.beeps;
    ChooseFromList(choice);
    EXPECT_EQ(services.beeps, beeps + 1);
    EXPECT_EQ(view.tableState, kStateAfterBidding);
  }
  // With a suit the solo is played, the suit as trump.
  controls.Check(kDokoPanel, kDokoKaro + 2, true);
  ChooseFromList("Farbsolo");
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_EQ(table.DeclarerSeat(), 0);
  EXPECT_EQ(table.engine->image.gameKind.trumpSuit, 2);

  // A German-suited deck names the solos of its cards and keeps the marriage and the suit solo.
  AltSuitNamesFlag = true;
  DealHands(kBothKreuzDamen, kPoorThreeTrumps, "XA XA XT XT PA PA PT PK HA HA HK KA", 0);
  view.Command(kDokoReservation);
  AltSuitNamesFlag = false;
  const std::vector<std::string> entries = Entries(controls, kDokoSoloList);
  for (const char* name : {"Hochzeit", "Farbsolo", "Untersolo", "Obersolo", "Fleischloser"})
    EXPECT_TRUE(Lists(entries, name)) << name;
  EXPECT_FALSE(Lists(entries, "Bubensolo"));
}

TEST_F(DokoQuestionsAtTheTable, TheHumanTakesAPovertyAndGivesBackPlainCardsFirst) {
  rules.trumpPoverty = 1;
  rules.trumpPovertyMax = 3;
  // Seat 2 is poor; the human (ten trumps and two plain Asse) leads and is asked first.
  DealHands(kTenTrumps, kSevenTrumps, kPoorThreeTrumps, 3);
  if (view.tableState == kStateDeal) view.Command(kDokoHealthy);
  if (view.tableState == kStateDeal) view.Command(kDokoContinue);
  ASSERT_EQ(table.phase, kPhasePoverty);
  ASSERT_TRUE(controls.Usable(kDokoYes));
  view.Command(kDokoYes);
  ASSERT_EQ(view.tableState, kStatePushingCards);
  ASSERT_EQ(view.ExchangeCount(), 3);
  EXPECT_FALSE(controls.Usable(kDokoAnswerContinue));
  auto position = [&](const char* name) {
    const SeatCards cards = view.OwnCards();
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (cards[i] == Card(name) && std::find(view.exchangeSelection.begin(), view.exchangeSelection.end(),
                                              static_cast<std::int16_t>(i)) == view.exchangeSelection.end())
        return static_cast<std::int16_t>(i + 1);
    ADD_FAILURE() << name << " not in the hand";
    return std::int16_t{0};
  };
  // A trump or a received card while plain cards remain: refused with a beep.
  for (std::int16_t refused : {position("HT"), std::int16_t{13}}) {
    const int beeps = services.beeps;
    view.PlayCardAt(0, 0, refused, false);
    EXPECT_EQ(services.beeps, beeps + 1) << refused;
  }
  view.PlayCardAt(0, 0, position("XA"), false);
  view.PlayCardAt(0, 0, position("HA"), false);
  EXPECT_FALSE(controls.Usable(kDokoAnswerContinue)) << "two of three";
  view.PlayCardAt(0, 0, 13, false);  // the plain cards are gone: a received trump goes back
  EXPECT_TRUE(controls.Usable(kDokoAnswerContinue));
  view.Command(kDokoAnswerContinue);
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_NE(table.engine->image.gameKind.flags & kKindPoverty, 0);
  EXPECT_EQ(table.povertyTaker, 0);
}

TEST_F(DokoQuestionsAtTheTable, APovertyNobodyTakesIsDealtAgainOrPlayedOn) {
  rules.trumpPoverty = 1;
  rules.trumpPovertyMax = 3;
  for (std::int16_t playOn : {0, 1}) {
    SCOPED_TRACE(playOn);
    rules.nobodyTakesPlayOn = playOn;
    const std::size_t alerts = services.alerts.size();
    DealHands(kPoorOneTrump, kNineTrumps, kEightTrumps, 0);
    view.Command(kDokoReservation);
    ChooseFromList("Trumpfarmut");
    EXPECT_TRUE(Alerted(118, alerts));
    if (playOn == 0) {
      ASSERT_EQ(view.tableState, kStateGameEnd);
      toolbox.drawn.clear();
      view.Paint({});
      // The person at the table announced it: "Sie sagten ...", not "Spieler Ich sagte ...".
      EXPECT_TRUE(Drawn("Sie sagten Trumpfarmut an, aber niemand nahm sie."));
      EXPECT_FALSE(Drawn("Spieler "));
      EXPECT_FALSE(Drawn("Augen: "));
    } else {
      EXPECT_EQ(view.tableState, kStateCardPlay);
      EXPECT_EQ(table.engine->image.gameKind.flags & kKindPoverty, 0);
    }
  }
}

TEST_F(DokoQuestionsAtTheTable, ARelayedAnswerCountsOnlyForTheQuestionAskedNow) {
  DealHands(kOrdinary, kTenTrumps, kSevenTrumps, 1);
  ASSERT_EQ(table.phase, kPhaseReservation);
  const std::size_t alerts = services.alerts.size();
  // A peer's "Ja" to the voluntary-solo question while the reservations are asked: refused, no box.
  view.RelayAnswer(2, 2, kPhaseVoluntarySolo);
  EXPECT_EQ(table.AnswerOf(2), kAnswerNone);
  EXPECT_EQ(table.phase, kPhaseReservation);
  EXPECT_EQ(services.alerts.size(), alerts);
  view.RelayAnswer(2, 2, kPhaseReservation);
  EXPECT_EQ(table.AnswerOf(2), kAnswerReservation);
}

}  // namespace
}  // namespace doko_view_test
