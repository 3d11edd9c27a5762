// The hooks through which the Doppelkopf table runs a game in its engine: the phase and solo-group
// dispatch of the card choice, the Sau before the Supersau, the forced solo, the game set-up and the trick
// completion with its Hochzeit and special tricks.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/tests/engine_fixture.h"
#include "players/doko/doko_engine.h"

namespace {

// Notes which chooser the dispatch reached; plays nothing.
class ProbeEngine : public DokoEngine {
 public:
  // Naming the level skips any override above it, yet the solo choosers it calls are virtual and
  // still end in this probe. One call can therefore record both the phase and the group.
  bool ChooseOpeningCard(std::int16_t seat) override {
    phase = "opening";
    return DokoEngineLevel5::ChooseOpeningCard(seat);
  }
  bool ChooseMiddleCard(std::int16_t seat) override {
    phase = "middle";
    return DokoEngineLevel5::ChooseMiddleCard(seat);
  }
  bool ChooseEndCard(std::int16_t seat) override {
    phase = "end";
    return DokoEngineLevel5::ChooseEndCard(seat);
  }
  bool PlaySoloistCard() override { return Group("soloist"); }
  bool PlaySoloistCardLate() override { return Group("soloist late"); }
  bool PlayFleischlosSoloistCard() override { return Group("fleischlos soloist"); }
  bool PlayDefenderCard() override { return Group("defender"); }
  bool PlayDefenderCardInLongTrumpSolo() override { return Group("defender long trumps"); }
  bool PlayFleischlosDefenderCard() override { return Group("fleischlos defender"); }
  // Both answers come from the flags below, so a test decides who may announce without having to
  // satisfy the real rules.
  bool ShouldAnnounceSau(std::int16_t) override { return sau; }
  bool ShouldAnnounceSupersau(std::int16_t) override { return supersau; }

  // Both texts keep the last chooser reached, so a test that asks several times must clear them,
  // or an old answer could pass for a new one.
  std::string phase;
  std::string group;
  bool sau = false;
  bool supersau = false;

 private:
  // False tells the caller that no card was played, and the position stays as it was.
  bool Group(const char* name) {
    group = name;
    return false;
  }
};

class DokoHooks : public StartedEngineTest<ProbeEngine> {};

// The end-game trump rules come with level 3, which has nothing to say; below it they do not exist, and
// level 4 gives them their rules.
static_assert(std::is_abstract_v<DokoEngineLevel2>);
TEST(DokoLevels, TheEndGameTrumpRulesAnswerFalseAtLevel3) {
  // That this object can be created at all is part of the test, as level 3 may have no pure
  // virtual method left.
  DokoEngineLevel3 level3;
  EXPECT_FALSE(level3.PlayTrumpEndgameShort(0, kNoCard, false));
  EXPECT_FALSE(level3.PlayTrumpEndgameLong(0, kNoCard, true));
}

TEST_F(DokoHooks, ThePhaseComesFromTheTrickNumber) {
  struct Case {
    bool withoutNines;
    std::int16_t trick;
    const char* phase;
  };
  // The rows stand on both sides of the limits. With twelve tricks the middle runs from 4 to 9 and
  // the end has the last three. With ten tricks the end already starts at 7 and has the last four,
  // so the limit does not simply move by the two missing tricks.
  const Case cases[] = {{false, 3, "opening"}, {false, 4, "middle"}, {false, 9, "middle"}, {false, 10, "end"},
                        {true, 6, "middle"},   {true, 7, "end"},     {true, 1, "opening"}};
  for (const Case& c : cases) {
    rules.settings.withoutNines = c.withoutNines ? 1 : 0;
    engine.image.play.trickNumber = c.trick;
    engine.phase.clear();
    bool claim = false;
    engine.ChooseAndPlayCard(1, claim);
    EXPECT_EQ(engine.phase, c.phase) << "trick " << c.trick << (c.withoutNines ? " without nines" : "");
  }
}

TEST_F(DokoHooks, ASoloGoesToTheChooserOfItsGroupAndRole) {
  struct Case {
    std::int32_t kind;
    bool soloist;
    // A call through this pointer is still virtual: it reaches the probe's override first and the
    // level's own chooser from there.
    bool (DokoEngineLevel5::*phase)(std::int16_t);
    const char* group;
  };
  // The end phase changes the group for a soloist with trumps, who goes to the late chooser. A
  // defender's group depends on the kind alone, as the opening and end rows show, and the
  // Fleischloser has its own pair of choosers.
  const Case cases[] = {
      {kKindPureSuitSolo, true, &DokoEngineLevel5::ChooseMiddleCard, "soloist"},
      {kKindBubenKoenigSolo, true, &DokoEngineLevel5::ChooseEndCard, "soloist late"},
      {kKindSuitDamenSolo, false, &DokoEngineLevel5::ChooseOpeningCard, "defender"},
      {kKindSuitSolo, false, &DokoEngineLevel5::ChooseEndCard, "defender long trumps"},
      {kKindDameBubeKoenigSolo, false, &DokoEngineLevel5::ChooseMiddleCard, "defender long trumps"},
      {kKindKoenigSolo, true, &DokoEngineLevel5::ChooseOpeningCard, "soloist"},
      {kKindDamenSolo, false, &DokoEngineLevel5::ChooseEndCard, "defender"},
      {kKindFleischloser, true, &DokoEngineLevel5::ChooseEndCard, "fleischlos soloist"},
      {kKindFleischloser, false, &DokoEngineLevel5::ChooseOpeningCard, "fleischlos defender"},
  };
  for (const Case& c : cases) {
    // The trump suit is 4 in all rows, even for the suit solos, so the group can come from the
    // kind flags alone.
    engine.image.gameKind = {4, c.kind};
    // Makes seat 2 the soloist; seat 3, asked in the other rows, is then a defender.
    engine.image.play.firstTeam[0] = 2;
    engine.group.clear();
    (engine.*c.phase)(c.soloist ? 2 : 3);
    EXPECT_EQ(engine.group, c.group) << "kind " << c.kind;
  }
  // A normal game and a Hochzeit take the normal-game choosers, which play nothing yet.
  for (std::int32_t kind : {std::int32_t{kKindNormal}, std::int32_t{kKindHochzeit}, kKindNormal | kKindPoverty}) {
    engine.image.gameKind = {0, kind};
    engine.group.clear();
    // Written with its level, this call does not pass through the probe's phase override, unlike
    // the calls by pointer above. The group choosers remain virtual and would still be noted.
    EXPECT_FALSE(engine.DokoEngineLevel5::ChooseMiddleCard(2));
    EXPECT_EQ(engine.group, "") << "kind " << kind;
  }
}

// The Sau is asked before the Supersau: a seat that may announce both plays the Karo As as the Sau.
TEST_F(DokoHooks, TheSauComesBeforeTheSupersau) {
  // Makes the pair of Karo 9s the Supersau. The hand holds both Karo Asse and both Karo 9s, so
  // either announcement has its cards.
  rules.settings.superSauRank = kRankNine;
  DealHand(engine, 1, "KA KA K9 K9 HT XD PB KK HA HK PA XA");
  engine.image.trickLeader = 1;
  engine.image.play.seatToMove = 1;
  engine.sau = engine.supersau = true;
  bool claim = false;
  engine.ChooseAndPlayCard(1, claim);
  EXPECT_EQ(engine.image.play.trickCards[1], kKaroAce);
  EXPECT_EQ(engine.sauAnnouncer, 1);
  EXPECT_EQ(engine.supersauAnnouncer, -1);
  EXPECT_EQ(engine.phase, "") << "no chooser runs after an announced card";

  // Seat 1 is asked again, so its place in the trick must be empty. The Supersau flag is still
  // set, and with the Sau refused the Karo 9 goes.
  engine.image.play.trickCards[1] = 0;
  engine.sau = false;
  engine.ChooseAndPlayCard(1, claim);
  EXPECT_EQ(engine.image.play.trickCards[1], Card("K9"));
  EXPECT_EQ(engine.supersauAnnouncer, 1);
}

TEST_F(DokoHooks, AForcedSoloKeepsAChosenSoloOrTakesTheLongestSuit) {
  DealHand(engine, 2, "HA HA HK HK H9 H9 HT KA XD PD HB KB");
  engine.image.seats[2].SetKind({4, kKindBubenSolo});
  engine.ForceSolo(2);
  // The solo already chosen keeps its kind and merely gains the mark that it is decided.
  EXPECT_EQ(engine.image.seats[2].Kind().flags, kKindBubenSolo | kKindDecided);

  // Back to a normal game, which also removes the decided mark of the first call; now there is no
  // solo to keep and a suit must be found.
  engine.image.seats[2].SetKind({0, kKindNormal});
  engine.ForceSolo(2);
  const GameKindRecord kind = engine.image.seats[2].Kind();
  EXPECT_EQ(kind.trumpSuit, kHerz) << "six plain Herz outweigh one plain Karo";
  EXPECT_EQ(kind.flags, kKindSuitSolo | kKindDecided);
}

TEST_F(DokoHooks, TheSetUpOfADeclaredSoloFixesPartiesAndLeader) {
  DealHand(engine, 1, "XB XB PB PB HB HB KB KB XD PD HA XA");
  engine.image.seats[1].SetKind({4, kKindBubenSolo | kKindDecided});
  // Another leader than the soloist, so that the change to seat 1 can be seen.
  engine.image.trickLeader = 3;
  engine.SetUpGame(1, true, true);
  EXPECT_EQ(engine.image.gameKind.flags, kKindBubenSolo | kKindDecided);
  EXPECT_EQ(engine.image.declarerSeat, 1);
  EXPECT_EQ(engine.image.play.firstTeam[0], 1);
  // The other party takes the remaining seats in ascending order: 0, 2 and 3.
  EXPECT_EQ(engine.image.play.secondTeam[0], 0);
  EXPECT_EQ(engine.image.play.secondTeam[2], 3);
  EXPECT_EQ(engine.image.seats[1].row[kRowOwnParty], 1);
  EXPECT_EQ(engine.image.seats[3].row[kRowOwnParty], 0);
  EXPECT_EQ(engine.image.trickLeader, 1) << "a forced solo's soloist leads";
  EXPECT_EQ(engine.image.play.trickNumber, 1);
}

// Plays a trick of four cards from the leader on, then completes it.
std::int16_t PlayTrick(ProbeEngine& engine, const char* cards) {
  const auto list = Cards(cards);
  // The cards are listed from the leader on, not by seat number. In the Hochzeit tests seat 0
  // keeps winning until the parties are settled, so its card comes first in every trick.
  std::int16_t seat = engine.image.trickLeader;
  for (std::int16_t card : list) {
    engine.image.play.seatToMove = seat;
    EXPECT_TRUE(engine.PlayCard(seat, card, kReasonHumanCard)) << CardName(card);
    seat = engine.NextSeat(seat);
  }
  bool changed = false;
  // The flag comes back set when the trick settles the parties, either because a partner is found
  // or because the Hochzeit turns into a solo.
  engine.CompleteTrick(changed);
  return changed ? 1 : 0;
}

// Seat 0 holds both Kreuz Damen and plays the Hochzeit; in each test trick it leads a plain As.
class DokoHochzeit : public DokoHooks {
 protected:
  void StartHochzeit() {
    // The four hands are the full deck of 48 cards, every card twice, so a card moved to one hand
    // must be replaced in the other.
    DealHand(engine, 0, "XD XD HA HA PA PA XA XA PT PT XT XT");
    DealHand(engine, 1, "H9 P9 X9 HK HT HT KA KA KT KT KK KK");
    DealHand(engine, 2, "H9 P9 X9 PK PD PD HD HD KD KD K9 K9");
    DealHand(engine, 3, "HK PK XK XK XB XB PB PB HB HB KB KB");
    // Kind and leader have to be set before SetUpGame, which makes the seat's own kind the running
    // one.
    engine.image.seats[0].SetKind({0, kKindHochzeit});
    engine.image.trickLeader = 0;
    engine.SetUpGame(0, true, false);
  }
};

TEST_F(DokoHochzeit, ThePartnerIsTheFirstOtherSeatToTakeATrick) {
  StartHochzeit();
  EXPECT_EQ(PlayTrick(engine, "HA H9 H9 HB"), 1) << "seat 3 trumps the Herz As in trick 1";
  EXPECT_EQ(engine.image.play.hochzeitSettledTrick, 1);
  EXPECT_EQ(engine.image.play.firstTeam[1], 3);
  // Once the partner is found the game has no single declarer; the two teams say who belongs
  // together.
  EXPECT_EQ(engine.image.declarerSeat, -1);

  // The second course needs a new game, because the first has already found its partner.
  SetUp();
  StartHochzeit();
  EXPECT_EQ(PlayTrick(engine, "HA H9 H9 HK"), 0) << "the Hochzeit player won trick 1";
  EXPECT_EQ(engine.image.play.hochzeitSettledTrick, 0);
  EXPECT_EQ(PlayTrick(engine, "PA P9 PD PK"), 1) << "seat 2 trumps the Pik As in trick 2";
  EXPECT_EQ(engine.image.play.hochzeitSettledTrick, 2);
  EXPECT_EQ(engine.image.play.firstTeam[0], 0);
  EXPECT_EQ(engine.image.play.firstTeam[1], 2);
  EXPECT_EQ(engine.image.play.secondTeam[0], 1);
  EXPECT_EQ(engine.image.play.secondTeam[1], 3);
  EXPECT_EQ(engine.image.seats[2].row[kRowOwnParty], 1);
  // The kind does not change when the partner is found. Whether a Hochzeit is still open shows in
  // the settled trick, not in these flags.
  EXPECT_EQ(engine.image.gameKind.flags, kKindHochzeit);
}

TEST_F(DokoHochzeit, NoPartnerInThreeTricksMakesAFarbsoloAfterTheFourth) {
  StartHochzeit();
  EXPECT_EQ(PlayTrick(engine, "HA H9 H9 HK"), 0);
  EXPECT_EQ(PlayTrick(engine, "PA P9 P9 PK"), 0);
  EXPECT_EQ(PlayTrick(engine, "XA X9 X9 XK"), 0);
  EXPECT_EQ(engine.image.gameKind.flags, kKindHochzeit) << "still open through trick 3";
  // Trick 4 turns it into a solo whoever takes it.
  EXPECT_EQ(PlayTrick(engine, "HA HK PK XK"), 1);
  // The flags are those of the suit solo alone, without the decided mark that a forced solo
  // carries.
  EXPECT_EQ(engine.image.gameKind.flags, kKindSuitSolo);
  EXPECT_EQ(engine.image.declarerSeat, 0);
  // A third opponent is entered, where a settled Hochzeit has two.
  EXPECT_EQ(engine.image.play.secondTeam[2], 3);
}

TEST_F(DokoHooks, SpecialTricksAreNotRecordedInASoloNorAFoxAfterTheSau) {
  rules.settings.specialPoints[1] = 1;  // Fuchs in the last trick
  rules.settings.specialPoints[4] = 1;  // 40 points in a trick
  engine.image.trickLeader = 0;
  engine.image.play.trickNumber = 12;
  // The Karo As is the sole trump and wins for seat 0. The trick holds 11, 11, 11 and 10 points,
  // 43 in all, so it meets both rules at once.
  engine.image.play.trickCards[0] = Card("KA");
  engine.image.play.trickCards[1] = Card("HA");
  engine.image.play.trickCards[2] = Card("PA");
  engine.image.play.trickCards[3] = Card("XT");
  bool changed = false;
  engine.CompleteTrick(changed);
  EXPECT_EQ(engine.image.play.specialTrickCount, 2) << "the Fuchs took the last trick, with 43 points";

  for (const bool solo : {true, false}) {
    SetUp();
    rules.settings.specialPoints[1] = 1;
    engine.image.gameKind = solo ? GameKindRecord{0, kKindSuitSolo} : GameKindRecord{0, kKindNormal};
    // Each round has one reason to record nothing. The solo has no Sau announced; in the normal
    // game seat 2 announced it while seat 0 plays the Karo As, so the Sau ends the Fuchs for the
    // other seats too.
    engine.sauAnnouncer = solo ? -1 : 2;
    engine.image.trickLeader = 0;
    engine.image.play.trickNumber = 12;
    engine.image.play.trickCards[0] = Card("KA");
    // This trick is worth 11 points, far from 40, so the Fuchs is the one special trick that could
    // be recorded.
    engine.image.play.trickCards[1] = Card("H9");
    engine.image.play.trickCards[2] = Card("P9");
    engine.image.play.trickCards[3] = Card("X9");
    engine.CompleteTrick(changed);
    EXPECT_EQ(engine.image.play.specialTrickCount, 0) << (solo ? "in a solo" : "after the Sau");
  }
}

}  // namespace
