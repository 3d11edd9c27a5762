// The questions before the first trick at the Doppelkopf table, asked as the view asks them: the human's
// reservation alone or with others, the marriage of a human who declines both solos, the poverty of a
// computer or of the human taken and untaken, the forced compulsory solo; and during play the claim in an
// open Hochzeit, giving up, and the Supersau hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/tests/engine_fixture.h"
#include "games/doko/tests/doko_table_fixture.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tests/support/fake_services.h"

namespace {


// Hands by what they hold in the normal game.
const std::string kPoorSeat = "K9 K9 KK XK XK X9 X9 PK P9 P9 H9 H9";      // three trumps, nothing else
const std::string kPoorOneTrump = "K9 XA XA XT XT XK XK PA PA PT PT PK";  // one trump
const std::string kManyTrumps = "HT HT XD XD PD PD HD HD KD KD XB HK";    // both Kreuz Damen, 11 trumps
const std::string kSixTrumps = "XB PB HB KB KA KT XA PT PA XT HA HK";
const std::string kTenTrumps = "HT XD PD HD XB PB HB KB KA KT XA HA";
const std::string kSevenTrumps = "HD KD KD XB PB KB KT XA PT PA XT HK";

// Deals of the tests: seat 0, 1 and 2 (seat 3 gets the rest).
struct Hands {
  std::string seat0, seat1, seat2;
  std::string Deal() const { return DokoDealOfThree(seat0, seat1, seat2); }
};
// The human holds both Kreuz Damen, seat 2 is poor, the others hold ordinary cards.
const Hands kHumanMarriagePoorSeat2{kManyTrumps, kSixTrumps, kPoorSeat};
// Seat 2 is poor, seat 1 takes (ten trumps and three make 13).
const Hands kPoorSeat2WithTaker{kSevenTrumps, kTenTrumps, kPoorSeat};
// Seat 2 is poor, the human holds eleven trumps: seats 1 and 3 hold six each and decline.
const Hands kPoorSeat2NoTaker{"HT HT XD PD PD HD HD KD KD XB PB HK", "XD XB HB KB KA KT XA PT PA XT HA HA", kPoorSeat};
// The human is poor, seat 1 takes.
const Hands kPoorHumanWithTaker{kPoorSeat, kTenTrumps, kSevenTrumps};
// The human holds one trump; the others hold nine, eight and eight with few Damen: nobody takes.
const Hands kPoorHumanNoTaker{kPoorOneTrump, "HT XD PD XB PB HB KB KA KT X9 HA H9", "HT XD HD KD XB PB HB KK X9 HA HK P9"};
// Seat 1 holds both Kreuz Damen and little else: its marriage.
const Hands kMarriageSeat1{"HT PD HD KD XB PB KA KT XA PA HA PK", "XD XD K9 XK XK X9 P9 PK H9 H9 HK PT",
                           "HT PD HD KD XB HB KB KK XA XT PA HA"};

class DokoQuestions : public DokoTableTest {
 protected:
  // Every seat says what its hand says: the human `humanAnswer`, the computers by their evaluation.
  void AnswerReservations(std::uint8_t humanAnswer) {
    table.SetAnswer(0, humanAnswer);
    for (std::int16_t seat = 1; seat < 4; ++seat) table.SeatGameKind(seat);
  }
  std::vector<std::int16_t> FirstList() {
    const EnginePlayState& play = Engine().image.play;
    return {play.firstTeam[0], play.firstTeam[1]};
  }
  // A normal game: nobody is listed yet, and the seats holding a Kreuz Dame are the Re party.
  void ExpectKreuzDamenParties() {
    EXPECT_EQ(FirstList(), (std::vector<std::int16_t>{-1, -1}));
    for (std::int16_t seat = 0; seat < 4; ++seat) {
      SCOPED_TRACE(seat);
      const bool kreuzDame = (Engine().image.seats[seat].row[kRowRankMasks + 2] & 0xC0) != 0;
      EXPECT_EQ(Engine().image.seats[seat].row[kRowOwnParty], kreuzDame ? 1 : 0);
    }
  }
  // Compulsory solos, one for each seat, in a series of 24 games: the human has played its solo.
  void OweOneCompulsorySoloEachButTheHuman() {
    rules.compulsorySolos = 1;
    rules.compulsorySoloCount = 1;
    rules.gameEndMode = 8;
    rules.endAfterGames = 24;
    table.solosPlayed[0] = 1;
  }
  // The human declares its poverty, as the view's solo choice does, and a computer seat that takes it
  // exchanges; the questions close. The taker, -1 when nobody takes (nothing is exchanged then).
  std::int16_t HumanPovertyTaken() {
    table.povertySeat = 0;
    table.povertyTrumps = Engine().CopyTopTrumps(0, table.povertyCards);
    std::int16_t taker = -1;
    table.FindPovertyTaker(taker);
    if (taker < 0) return taker;
    Engine().image.gameKind = {kKaro, kKindNormal};
    std::int16_t returned = -1;
    table.ExchangePovertyCards(returned, taker);
    table.phase = kPhasePoverty;
    table.SettleGameKind();
    return taker;
  }
  std::int32_t Kind() { return Engine().image.gameKind.flags & kFourPlayerKindMask; }
  int TrumpsOf(std::int16_t seat) { return Engine().image.seats[seat].row[kRowClassCounts + kTrumpClass]; }
  int CardsOf(std::int16_t seat) {
    return static_cast<int>(std::count_if(table.deck + kPlacesPerSeat * seat, table.deck + kPlacesPerSeat * (seat + 1),
                                          [](std::uint8_t c) { return c != 0; }));
  }
};

TEST_F(DokoQuestions, TheHumansReservationAloneLetsItChooseWithOthersTheSoloQuestionsCome) {
  struct Case {
    const char* name;
    std::int16_t poverty;     // seat 2's poor hand is a reservation only with the poverty rule
    std::int16_t compulsory;  // compulsory solos on
    std::int16_t phase;
  };
  const Case cases[] = {
      {"only the human reserves: it chooses the game", 0, 1, kPhaseHumanSolo},
      {"two reservations with compulsory solos: the compulsory-solo question", 1, 1, kPhaseCompulsorySolo},
      {"two reservations without: the voluntary-solo question", 1, 0, kPhaseVoluntarySolo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules.trumpPoverty = c.poverty;
    rules.compulsorySolos = c.compulsory;
    Deal(kHumanMarriagePoorSeat2.Deal());
    AnswerReservations(kAnswerReservation);
    EXPECT_EQ(table.CountAnswers(), c.poverty != 0 ? 2 : 1);
    table.ReservationStep(0);
    EXPECT_EQ(table.phase, c.phase);
  }
}

TEST_F(DokoQuestions, AHumanWhoDeclinesBothSolosWithBothKreuzDamenPlaysAMarriage) {
  rules.trumpPoverty = 1;
  rules.compulsorySolos = 1;
  Deal(kHumanMarriagePoorSeat2.Deal());
  ASSERT_TRUE(table.HoldsBothClubQueens(0));
  AnswerReservations(kAnswerReservation);
  table.ReservationStep(0);
  ASSERT_EQ(table.phase, kPhaseCompulsorySolo);
  table.SetAnswer(0, kAnswerNo);
  EXPECT_EQ(table.SeatGameKind(0), kKindHochzeit) << "after the first Nein";
  table.ReservationStep(0);
  ASSERT_EQ(table.phase, kPhaseVoluntarySolo);
  table.SetAnswer(0, kAnswerNo);
  EXPECT_EQ(table.SeatGameKind(0), kKindHochzeit) << "after the second Nein";
  table.ReservationStep(0);
  ASSERT_EQ(table.phase, kPhaseHumanSolo) << "the human is met before the poor seat: it chooses";
  table.SetHumanKind(0, kKindHochzeit);
  table.SettleGameKind();
  EXPECT_EQ(Kind(), kKindHochzeit);
  EXPECT_EQ(table.DeclarerSeat(), 0);
  EXPECT_EQ(table.solosPlayed[0], 0) << "a marriage is no solo";
}

TEST_F(DokoQuestions, AComputersPovertyTakenOrNot) {
  struct Case {
    const char* name;
    const Hands& hands;
    std::int16_t playOn;  // nobodyTakesPlayOn
    std::int16_t taker;   // -1 nobody
    bool played;
  };
  const Case cases[] = {
      {"seat 1 with ten trumps takes", kPoorSeat2WithTaker, 0, 1, true},
      {"nobody takes and the game is played on", kPoorSeat2NoTaker, 1, -1, true},
      {"nobody takes and the cards are dealt again", kPoorSeat2NoTaker, 0, -1, false},
  };
  rules.trumpPoverty = 1;
  rules.trumpPovertyMax = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules.nobodyTakesPlayOn = c.playOn;
    Deal(c.hands.Deal());
    AnswerReservations(kAnswerNone);
    EXPECT_EQ(table.ReservationStep(0), 0);
    ASSERT_EQ(table.phase, kPhasePoverty);
    EXPECT_EQ(table.povertySeat, 2);
    EXPECT_EQ(table.povertyTrumps, 3);
    EXPECT_EQ(HandText(table.povertyCards, 3), "KK K9 K9") << "its trumps, the highest first";
    EXPECT_EQ(table.CountAnswers(), 0);
    EXPECT_EQ(table.AnswerOf(2), 0) << "the poor seat answers nothing";
    EXPECT_EQ(Kind(), kKindNormal);
    // The view: the human declines, then the computers are asked.
    table.SetAnswer(0, kAnswerNo);
    std::int16_t taker = -1;
    table.FindPovertyTaker(taker);
    EXPECT_EQ(taker, c.taker);
    if (taker >= 0) {
      std::int16_t returned = -1;
      std::int16_t reported = -1;
      table.ExchangePovertyCards(returned, reported);
      EXPECT_EQ(reported, taker);
      table.SettleGameKind();
      EXPECT_EQ(FirstList(), (std::vector<std::int16_t>{2, taker}));
      EXPECT_NE(Engine().image.gameKind.flags & kKindPoverty, 0);
      EXPECT_EQ(Engine().image.povertyGame, 1) << "the engine knows it plays a poverty game";
      EXPECT_EQ(CardsOf(2), 12);
      EXPECT_EQ(CardsOf(taker), 12);
      EXPECT_EQ(TrumpsOf(2), returned) << "the poor seat holds only the trumps given back";
      continue;
    }
    EXPECT_EQ(table.ReservationStep(0), 3);
    if (c.played) {
      EXPECT_EQ(table.povertySeat, -1);
      table.SettleGameKind();
      EXPECT_EQ(Kind(), kKindNormal);
      EXPECT_EQ(Engine().image.gameKind.flags & kKindPoverty, 0);
      EXPECT_EQ(Engine().image.povertyGame, 0) << "a normal game of the Kreuz Damen";
      ExpectKreuzDamenParties();
      continue;
    }
    // Dealt again: the entry of the unplayed deal counts nothing and starts no Bock game.
    rules.bockFlags = 0x3E;
    const std::int32_t before = ScoreListEntries(table.scoreList);
    table.GameEndScoring(0, 0);
    FourPlayerScoreEntry entry;
    ASSERT_TRUE(ReadScoreListEntry(table.scoreList, before, entry));
    EXPECT_EQ(std::vector<std::int16_t>(entry.seatValues, entry.seatValues + 4), (std::vector<std::int16_t>{0, 0, 0, 0}));
    EXPECT_EQ(table.bockGamesLeft, 0);
    rules.bockFlags = 0;
  }
}

TEST_F(DokoQuestions, TheHumansPovertyTakenOrNot) {
  rules.trumpPoverty = 1;
  rules.trumpPovertyMax = 3;
  // The human is poor and seat 1 takes.
  Deal(kPoorHumanWithTaker.Deal());
  ASSERT_TRUE(table.HasTrumpPoverty(0));
  ASSERT_EQ(HumanPovertyTaken(), 1);
  EXPECT_EQ(FirstList(), (std::vector<std::int16_t>{0, 1}));
  EXPECT_EQ(CardsOf(0), 12);

  // Nobody takes (every other seat is weak in trumps) and the game is played on: a normal game of the
  // Kreuz Damen, not the poor seat alone against three.
  rules.nobodyTakesPlayOn = 1;
  Deal(kPoorHumanNoTaker.Deal());
  ASSERT_EQ(HumanPovertyTaken(), -1);
  table.phase = kPhasePoverty;
  table.SettleGameKind();
  EXPECT_EQ(Kind(), kKindNormal);
  EXPECT_EQ(table.povertyTaker, -1);
  ExpectKreuzDamenParties();
}

TEST_F(DokoQuestions, TheHumanTakerGivesBackOnlyCardsItHolds) {
  rules.trumpPoverty = 1;
  rules.trumpPovertyMax = 3;
  Deal(kPoorSeat2NoTaker.Deal());
  AnswerReservations(kAnswerNone);
  table.ReservationStep(0);
  ASSERT_EQ(table.phase, kPhasePoverty);
  table.SetAnswer(0, kAnswerYes);
  table.SetPovertyTaker(0);
  EXPECT_EQ(table.ReservationStep(0), 1) << "a human took the cards";
  const std::string before0 = DealPlaces(0);
  const std::string before2 = DealPlaces(2);
  // The Pik 10 is seat 2's, not the human's.
  const std::uint8_t wrong[4] = {static_cast<std::uint8_t>(Card("PT")), static_cast<std::uint8_t>(Card("H9")),
                                 static_cast<std::uint8_t>(Card("XB")), 0};
  EXPECT_FALSE(table.ReturnPovertyCards(0, wrong));
  EXPECT_EQ(DealPlaces(0), before0);
  EXPECT_EQ(DealPlaces(2), before2);
  // A received trump may go back with two of its own cards.
  const std::uint8_t back[4] = {static_cast<std::uint8_t>(Card("K9")), static_cast<std::uint8_t>(Card("HK")),
                                static_cast<std::uint8_t>(Card("XB")), 0};
  EXPECT_TRUE(table.ReturnPovertyCards(0, back));
  table.SettleGameKind();
  EXPECT_EQ(CardsOf(0), 12);
  EXPECT_EQ(CardsOf(2), 12);
  EXPECT_NE(DealPlaces(2).find("HK"), std::string::npos);
  EXPECT_EQ(DealPlaces(0).find("HK"), std::string::npos);
  EXPECT_EQ(FirstList(), (std::vector<std::int16_t>{2, 0}));
}

TEST_F(DokoQuestions, ACompulsorySoloIsForcedWhenNoMoreGamesAreLeftThanSolosOwed) {
  OweOneCompulsorySoloEachButTheHuman();
  struct Case {
    std::int16_t gamesPlayed;
    std::int16_t forced;
  };
  // The counter counts the games dealt: game 22 of 24 leaves three, this one with them.
  for (const Case& c : {Case{21, -1}, Case{22, 1}}) {
    SCOPED_TRACE(c.gamesPlayed);
    table.gameCounter = c.gamesPlayed;
    Deal(kHumanMarriagePoorSeat2.Deal());
    std::int16_t seat = -1;
    EXPECT_EQ(table.CompulsorySoloDue(seat), c.forced != -1);
    EXPECT_EQ(seat, c.forced);
    if (c.forced == -1) continue;
    EXPECT_EQ(table.compulsorySoloGame, 1);
    EXPECT_EQ(table.AnswerOf(1), kAnswerReservation);
    EXPECT_EQ(Engine().image.seatDeclarations[1], kPhaseCompulsorySolo);
    const std::int32_t kind = Engine().image.seats[1].Kind().flags;
    EXPECT_TRUE((kind & kFourPlayerKindMask) > kKindNormal && (kind & kFourPlayerKindMask) < kKindHochzeit);
    EXPECT_NE(kind & kKindDecided, 0);
    EXPECT_FALSE(table.CompulsorySolosDone(1));
    EXPECT_TRUE(table.CompulsorySolosDone(0));
  }
}

// A seat of the V4 build (code above 30) that plays a solo without a Kreuz Dame is the Re party alone in
// both engines: a Re of its own is one the main engine takes, and the defenders' late Kontra is no reply.
TEST_F(DokoQuestions, AV4SoloistWithoutAKreuzDameIsTheReInBothEngines) {
  OweOneCompulsorySoloEachButTheHuman();
  rules.playerCodes[1] = 37;
  table.gameCounter = 22;
  Deal(kHumanMarriagePoorSeat2.Deal());
  std::int16_t seat = -1;
  ASSERT_TRUE(table.CompulsorySoloDue(seat));
  ASSERT_EQ(seat, 1);
  ASSERT_EQ(Engine().image.seats[1].row[kRowRankMasks + 2] & 0xC0, 0) << "the soloist holds no Kreuz Dame";
  table.SettleGameKind();
  ASSERT_NE(table.Alternative(), nullptr);
  for (const FourPlayerEngine* e : {&Engine(), static_cast<FourPlayerEngine*>(table.Alternative()->Engine())}) {
    EXPECT_EQ(e->image.declarerSeat, 1);
    EXPECT_EQ(e->image.play.firstTeam[0], 1);
    for (std::int16_t s = 0; s < 4; ++s) EXPECT_EQ(e->image.seats[s].row[kRowOwnParty], s == 1 ? 1 : 0) << s;
  }
}

TEST_F(DokoQuestions, AClaimInAnOpenHochzeitMakesItTheMarriageSeatsSolo) {
  Deal(kMarriageSeat1.Deal());
  AnswerReservations(kAnswerNone);
  table.ReservationStep(0);
  ASSERT_EQ(table.phase, kPhaseSettled);
  table.SettleGameKind();
  ASSERT_EQ(Kind(), kKindHochzeit);
  ASSERT_FALSE(Engine().AreTeamsKnown());
  struct Case {
    const char* name;
    std::int16_t conceding;
    std::int16_t gets;  // the seat the rest goes to
  };
  for (const Case& c : {Case{"a defender concedes", 2, 1}, Case{"the marriage seat concedes", 1, 2}}) {
    SCOPED_TRACE(c.name);
    EnginePlayState saved = Engine().image.play;
    const std::int32_t kindBefore = Engine().image.gameKind.flags;
    const std::int16_t solos = table.solosPlayed[1];
    EXPECT_TRUE(table.EndGameByClaim(c.conceding, 0, 0));
    EXPECT_EQ(Kind(), kKindSuitSolo);
    EXPECT_EQ(table.solosPlayed[1], solos + 1);
    EXPECT_EQ(Engine().image.play.pointsTaken[c.gets], 240) << "the whole deck: no trick was played";
    Engine().image.play = saved;
    Engine().image.gameKind.flags = kindBefore;
    table.solosPlayed[1] = solos;
  }
}

// The human's poverty taken by seat 1, which holds both Kreuz Damen: both engines (seat 3 plays with the V4
// build) know it is a poverty game, and a claim goes to the poverty's pair, not to a silent soloist.
TEST_F(DokoQuestions, AClaimInAPovertyGameGoesToThePovertysPair) {
  rules.trumpPoverty = 1;
  rules.trumpPovertyMax = 3;
  rules.playerCodes[3] = 37;
  Deal(Hands{kPoorSeat, kManyTrumps, kSixTrumps}.Deal());
  ASSERT_EQ(HumanPovertyTaken(), 1);
  ASSERT_NE(table.Alternative(), nullptr);
  ASSERT_NE(table.Alternative()->Engine(), nullptr);
  EXPECT_EQ(Engine().image.povertyGame, 1);
  EXPECT_EQ(table.Alternative()->Engine()->image.povertyGame, 1);
  ASSERT_EQ(FirstList(), (std::vector<std::int16_t>{0, 1}));
  ASSERT_EQ(Engine().image.seats[1].row[kRowRankMasks + 2] & 0xC0, 0xC0) << "the taker holds both Kreuz Damen";
  const std::int16_t solos = table.solosPlayed[1];
  EXPECT_TRUE(table.EndGameByClaim(3, 0, -1));
  EXPECT_EQ(Engine().image.gameKind.flags, kKindNormal | kKindPoverty);
  EXPECT_EQ(table.solosPlayed[1], solos);
  EXPECT_EQ(Engine().image.play.pointsTaken[0], 240) << "the first seat of the other party takes the rest";
  EXPECT_EQ(FirstList(), (std::vector<std::int16_t>{0, 1}));
}

TEST_F(DokoQuestions, GivingUpIsALostKreuzSoloOfTheConcedingSeat) {
  StartNormalGame(kHumanMarriagePoorSeat2.Deal());
  EXPECT_TRUE(table.EndGameByClaim(3, 1, 0));
  const EngineImage& image = Engine().image;
  EXPECT_EQ(image.gameKind.trumpSuit, kKreuz);
  EXPECT_EQ(image.gameKind.flags & kFourPlayerKindMask, kKindSuitSolo);
  EXPECT_EQ(image.declarerSeat, 3);
  EXPECT_EQ(FirstList(), (std::vector<std::int16_t>{3, -1}));
  for (std::int16_t seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(image.seats[seat].row[kRowOwnParty], seat == 3 ? 1 : 0);
    EXPECT_EQ(image.play.pointsTaken[seat], 0);
  }
  table.GameEndScoring(0, 0);
  FourPlayerScoreEntry entry;
  ASSERT_TRUE(ReadScoreListEntry(table.scoreList, ScoreListEntries(table.scoreList) - 1, entry));
  EXPECT_LT(entry.seatValues[3], 0) << "the soloist lost";
  EXPECT_EQ(entry.seatValues[3], -3 * entry.seatValues[0]);
  EXPECT_EQ(entry.seatValues[0], entry.seatValues[1]);
  EXPECT_EQ(entry.seatValues[0], entry.seatValues[2]);
}

// The hint tells the announcement seat 0 would make with its card and the moment the engine chose for it:
// a strong simple style's Re before its first card is an early one (convention 2).
TEST_F(DokoQuestions, TheHintTellsTheMomentOfItsAnnouncement) {
  StartNormalGame(DokoDealOfThree("HT HT XD PD PD HD HD KD KD XB KA KA", "XD XB PB PB HB HB KB KB KT KT KK KK",
                                  "XA XA XT XT XK XK X9 X9 PA PA PT PT"),
                  3);
  table.SetSeatPlayer(17, 0);
  std::int16_t level = -1;
  std::int16_t style = -1;
  bool announced = false;
  bool changed = false;
  bool claim = false;
  EXPECT_NE(table.SuggestCard(level, announced, changed, style, claim), 0);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(style, 2);
  EXPECT_EQ(Engine().image.announcements.count, 0) << "the hint announces nothing at the table";
}

TEST_F(DokoQuestions, TheSupersauHintAdvisesTheSauFirst) {
  rules.withSau = 1;
  rules.withSuperSau = 1;
  // Seat 0 leads with both Karo Asse and both Karo 9s.
  StartNormalGame(DokoDealOfThree("KA KA K9 K9 XD PD HD KD XB XA PA HA", "XB PB PB HB KB X9 PT PK P9 HK H9 HT",
                                  "XA XT XT XK XK PA PT PK P9 KT KT KK"));
  ASSERT_EQ(Engine().image.trickLeader, 0);
  const std::int16_t supersauCard = Engine().SupersauCard();
  ASSERT_EQ(CardName(supersauCard), "K9") << "the rules' default: the Karo 9";
  bool sauFirst = false;
  EXPECT_TRUE(table.SupersauAnnounce(0, supersauCard, sauFirst));
  EXPECT_TRUE(sauFirst);
  EXPECT_EQ(Engine().sauAnnouncer, -1) << "the test leaves the Sau open";
  EXPECT_FALSE(table.SupersauAnnounce(0, Card("KA"), sauFirst)) << "the Supersau needs the Sau announced";
  EXPECT_FALSE(sauFirst);
  EXPECT_TRUE(table.SauAnnounce(0, Card("KA")));
  // Without the Karo 9s the Sau first would not make the Supersau possible.
  StartNormalGame(DokoDealOfThree("KA KA KK KK XD PD HD KD XB XA PA HA", "XB PB PB HB KB X9 PT PK P9 HK H9 HT",
                                  "XA XT XT XK XK PA PT PK P9 K9 K9 KT"));
  EXPECT_FALSE(table.SupersauAnnounce(0, supersauCard, sauFirst));
  EXPECT_TRUE(sauFirst);
}

}  // namespace
