// The discard strategies of the trick level on small Doppelkopf positions, each checked as card and
// reason: the plain-card cascade, the discard suits, the full card for the partner, the 10 or As by its
// weights, the card of a rank, the points the side still needs, and the low-card plays.
#include "engine/tests/strategy_fixture.h"

namespace {

using DiscardTest = StrategyTest;

TEST_F(DiscardTest, PlainCardCascadeInItsOrder) {
  struct Case {
    const char* name;
    const char* hand;
    bool flag;
    bool twoCopies;
    const char* expected;
  } cases[] = {
      {"a singleton first", "P9 / XA XT X9 / KB", false, true, "P9 11"},
      {"then the lowest card of a suit below the 10", "HK H9 / PA P9 / KB", false, true, "H9 21"},
      {"then the low card under an As", "PA PK P9 / XT X9 / KB", false, true, "P9 11"},
      {"then the low card under a 10", "PT PK P9 / XA / KB", false, true, "P9 11"},
      {"under an As with the 10 counted once the flag is off", "PA PT P9 / KB", false, true, "P9 11"},
      {"with the flag the low plain cards", "PA PT P9 / KB", true, true, "P9 24"},
      {"the low card of a suit without As", "PT P9 / XT X9 / KB", false, true, "P9 23"},
      // With one copy of each card and the flag off nothing more is tried.
      {"one copy: nothing after the rules with As and 10", "PT P9 / XT X9 / KB", false, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    engine.twoCopies = c.twoCopies;
    Deal(0, c.hand);
    EXPECT_EQ(Try(0, [&] { return engine.ChoosePlainCard(0, c.flag); }), c.expected);
  }
}

TEST_F(DiscardTest, DiscardSuitTakesTheTopOfASuitWithoutTricks) {
  struct Case {
    const char* name;
    const char* hand;
    bool doubled;
    int herzProbable;
    const char* expected;
  } cases[] = {
      {"the first of the equal tops of suits without tricks", "HK H9 / PK P9 / XB", false, 0, "HK 12"},
      {"a suit with a probable trick stays", "HA H9 / PK P9 / XB", false, 1, "PK 12"},
      {"a doubled top", "XK XK X9 / HA H9 / XB", true, 1, "XK 12"},
      {"no doubled top", "XK X9 / HA H9 / XB", true, 1, "none"},
      // A set-aside top worth more than the doubled one joins the list.
      {"a higher single top joins the doubled one", "X9 X9 / PK / HA H9 / XB", true, 1, "PK 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(0, c.hand);
    Estimate(0, kHerz, 0, c.herzProbable);
    EXPECT_EQ(Try(0, [&] { return engine.ChooseDiscardSuit(0, c.doubled); }), c.expected);
  }
}

TEST_F(DiscardTest, FullCardForThePartner) {
  Deal(0, "PA PT P9 / XB");
  EXPECT_EQ(Try(0, [&] { return engine.GiveFullCardToPartner(0); }), "PT 37");
  // Both aces with the seat: the 10 is sure; two sure tricks with an As give the second As.
  Fresh();
  Deal(0, "PA PA PT / XB");
  EXPECT_EQ(Try(0, [&] { return engine.GiveFullCardToPartner(0); }), "none");
  Estimate(0, kPik, 2, 2, 1);
  EXPECT_EQ(Try(0, [&] { return engine.GiveFullCardToPartner(0); }), "PA 2");
}

TEST_F(DiscardTest, TenOrAceByItsWeights) {
  struct Case {
    const char* name;
    const char* hand;
    bool opponentsListed;
    int pikVoid;  // void likelihood of the listed opponents in Pik
    const char* expected;
  } cases[] = {
      // Fewest cards out per class size: Kreuz; the opponents may follow, so the card under the 10.
      {"the 10 of the suit least likely round", "PT P9 / XT X9 X9 / HA / KB", true, 0, "X9 26"},
      {"every listed opponent void: the 10 itself", "PT P9 / XT X9 X9 / HA / KB", false, 0, "XT 26"},
      {"a single 10 weighs least", "PT / XA X9 / KB", false, 0, "PT 26"},
      // Before the late phase a 10 the opponents cannot take goes as a card of its rank.
      {"a 10 that may go by its rank", "PT P9 / XA X9 / KB", true, 70, "PT 25"},
      {"nothing but low cards", "P9 / X9 / KB", false, 0, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(0, c.hand);
    if (c.opponentsListed) Presume({}, {1, 3});
    Likelihood(1, kPik) = Likelihood(3, kPik) = static_cast<std::int16_t>(c.pikVoid);
    EXPECT_EQ(Try(0, [&] { return engine.DiscardTenOrAce(0); }), c.expected);
  }
}

TEST_F(DiscardTest, CardOfARankGoesWhereTheOpponentsCannotUseIt) {
  Deal(3, "PA P9 / XK / KB");
  LayTrick(0, "H9 H9 X9");
  EXPECT_EQ(Try(3, [&] { return engine.DiscardCardOfRank(3, kRankAce, false); }), "none");
  EXPECT_EQ(Try(3, [&] { return engine.DiscardCardOfRank(3, kRankAce, true); }), "PA 25");
  // Where an opponent is void the card may go, but an As the seat has not given before stays without
  // the flag.
  Fresh();
  Deal(3, "PA P9 / XK / KB");
  LayTrick(0, "H9 H9 X9");
  Presume({}, {0, 2});
  Likelihood(0, kPik) = Likelihood(0, kKreuz) = 70;
  EXPECT_EQ(Try(3, [&] { return engine.DiscardCardOfRank(3, kRankAce, false); }), "none");
  EXPECT_EQ(Try(3, [&] { return engine.DiscardCardOfRank(3, kRankKoenig, false); }), "XK 25");
}

TEST_F(DiscardTest, PointsToReachTheTarget) {
  struct Case {
    const char* name;
    int taken;  // points of the seat's side
    const char* hand;
    const char* expected;
  } cases[] = {
      {"eleven points: the As", 110, "PA P9 / XK / KB", "PA 25"},
      {"eleven points and no As: nothing more", 110, "PK P9 / XK / KB", "none"},
      {"two points: no Bube or Dame, the König", 119, "PK P9 / X9 / KB", "PK 25"},
      {"four points without König: a 10", 117, "PT P9 / X9 / KB", "PT 26"},
      {"seven points: a 10", 114, "PT P9 / X9 / KB", "PT 26"},
      {"the target reached: a 10", 121, "PT P9 / X9 / KB", "PT 26"},
      {"thirty points: nothing", 91, "PT P9 / X9 / KB", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SetLists({1, 3}, {0, 2});
    engine.positionAnalysis.firstGroup[0] = 1;
    engine.positionAnalysis.firstGroup[1] = 3;
    engine.image.play.pointsTaken[1] = static_cast<std::int16_t>(c.taken);
    Deal(3, c.hand);
    LayTrick(0, "H9 H9 X9");
    EXPECT_EQ(Try(3, [&] { return engine.DiscardPointsToReachTarget(3); }), c.expected);
  }
}

TEST_F(DiscardTest, LowestCardLateFromASuitTheOpponentsLack) {
  // Late in the game a strong seat throws from the suit nobody else holds; otherwise the lowest rank.
  for (int strength : {kNormalAbove5, kNormal}) {
    SCOPED_TRACE(strength);
    Fresh();
    Trick(9);
    Deal(1, "HK HK H9 / PK P9 / KB", strength);
    ToMove(1);
    Presume({}, {0, 2});
    Likelihood(0, kPik) = Likelihood(2, kPik) = 100;
    EXPECT_EQ(Try(1, [&] { return engine.DiscardLowestCard(1); }), strength > 5 ? "P9 21" : "H9 21");
  }
  // A Skat defender keeps the 7 of a 7-8 pair.
  Fresh();
  engine.family = 0;
  engine.lowestRank = kRankSeven;
  engine.image.declarerSeat = 0;
  Deal(1, "H7 H8 HK / KB");
  ToMove(1);
  EXPECT_EQ(Try(1, [&] { return engine.DiscardLowestCard(1); }), "H8 21");
}

TEST_F(DiscardTest, SingletonOfARichSuitIsThrownLast) {
  Deal(3, "P9 / XA XT / KB KD XD");
  LayTrick(0, "H9 H9 HK");
  EXPECT_EQ(Try(3, [&] { return engine.DiscardFromSingletonSuit(3, 4, 4); }), "P9 9");
  EXPECT_EQ(Try(3, [&] { return engine.DiscardFromSingletonSuit(3, 25, 4); }), "none");
}

TEST_F(DiscardTest, LeastLikelyToGoRound) {
  Deal(0, "P9 / XA XT / KB");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLeastLikelyToGoRound(0); }), "P9 22");
  Fresh();
  Deal(0, "PA PT / XA XT / HA / KB");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLeastLikelyToGoRound(0); }), "none");
}

TEST_F(DiscardTest, LowCardPlays) {
  struct Case {
    const char* name;
    int which;  // 0 without As, 1 nine to König from suit, 2 nine to König safely, 3 suit choice
    const char* hand;
    const char* played;
    int strength;
    const char* expected;
  } cases[] = {
      {"the Herz As does not block Pik", 0, "HA H9 / PK P9 / KB", "", kNormal, "P9 23"},
      {"a sure As over the 9 keeps the suit", 1, "X9 XA / PK / KB", "", kNormalAbove10, "PK 24"},
      {"once its twin fell the 9 may go", 1, "X9 XA / PK / KB", "XA", kNormalAbove10, "X9 24"},
      {"only for strong seats", 1, "X9 XA / PK / KB", "", kNormal, "none"},
      {"safely: a weak seat plays the lowest", 2, "X9 XA / PK / KB", "", kNormal, "X9 24"},
      {"safely: a stronger seat keeps the sure As guarded", 2, "X9 XA / PK / KB", "", kNormalAbove5, "PK 24"},
      // Karo is the trump suit: the plain suits are served all the same.
      {"suit choice in a Karo game", 3, "H9 HA / PT P9 / KB", "", kNormal, "H9 24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(0, c.hand, c.strength);
    MarkPlayed(c.played);
    auto run = [&] {
      switch (c.which) {
        case 0:
          return engine.PlayLowFromSuitWithoutAce(0);
        case 1:
          return engine.PlayLowNineToKingFromSuit(0);
        case 2:
          return engine.PlayLowNineToKingSafely(0);
        default:
          return engine.PlayLowFromSuitChoice(0);
      }
    };
    EXPECT_EQ(Try(0, run), c.expected);
  }
}

TEST_F(DiscardTest, SuitChoiceOfAStrongSkatSeatKeepsA10) {
  // A 10 with no sure trick is only noted: a suit of sure tricks with nothing out gives its low card.
  Fresh();
  engine.family = 0;
  Deal(0, "PT / X9 XK / KB", kNormalAbove5);
  Estimate(0, kKreuz, 2, 2);
  MarkPlayed("XA XA XT XT XK X9");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowFromSuitChoice(0); }), "X9 24");
  Fresh();
  engine.family = 0;
  Deal(0, "PT / X9 XK / KB", kNormalAbove5);
  Estimate(0, kKreuz, 2, 2);
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowFromSuitChoice(0); }), "PT 24");
}

TEST_F(DiscardTest, MostPointsOfASuit) {
  Deal(0, "PK P9 / X9 / KB");
  EXPECT_EQ(Try(0, [&] { return engine.PlayMostPointsOfSuit(0); }), "PK 58");
  // A sure König whose twin is out stays while another card can go.
  Fresh();
  Deal(0, "PK / X9 / KB");
  MarkPlayed("PA PA PT PT");
  EXPECT_EQ(Try(0, [&] { return engine.PlayMostPointsOfSuit(0); }), "X9 58");
}

}  // namespace
