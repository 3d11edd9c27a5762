// The elementary moves of the trick level, each on a small Doppelkopf position and checked as card and
// reason together: highest, second-highest and lowest card of a class with the trump preference, the
// plain-card moves, the selections, the card signal, and the reason texts.
#include <functional>

#include "engine/tests/move_fixture.h"
#include "frame/strings.h"

namespace {

constexpr bool kFoxOn = true;
constexpr bool kFoxOff = false;

using MovesTest = MoveTest;

TEST_F(MovesTest, EveryReasonHasItsText) {
  for (int n = kFirstMoveReason; n <= kLastMoveReason; ++n)
    EXPECT_FALSE(LoadListString(kMoveReasonStringList, n).empty()) << "reason " << n;
  EXPECT_EQ(LoadListString(kMoveReasonStringList, move_reason::kBookedCard), "Der Mensch spielte diese Karte.");
  EXPECT_EQ(LoadListString(kMoveReasonStringList, move_reason::kKeepFox),
            "Ein Karo-As (Fuchs) soll nicht verloren werden.");
}

TEST_F(MovesTest, HighestAndSecondHighestOfAClass) {
  struct Case {
    std::int32_t kind, trumpSuit;
    const char* hand;
    bool second;
    std::int16_t cardClass;
    const char* expected;
  } cases[] = {
      {kKindNormal, kKaro, "HA H9 / PK / K9 XB XD", false, kHerz, "HA 1"},
      {kKindNormal, kKaro, "HA H9 / PK / K9 XB XD", true, kHerz, "H9 2"},
      {kKindNormal, kKaro, "HA H9 / PK / K9 XB XD", false, kTrumpClass, "XD 1"},
      {kKindNormal, kKaro, "HA H9 / PK / K9 XB XD", true, kTrumpClass, "XB 2"},
      // The trump suit's own number stands for the trumps.
      {kKindNormal, kKaro, "HA H9 / PK / K9 XB XD", false, kKaro, "XD 1"},
      // An empty class: the card before it, for the trumps the last hand card ...
      {kKindNormal, kKaro, "HA H9 / PK", false, kTrumpClass, "PK 1"},
      {kKindBubenSolo, 4, "KA K9 / PA", false, kHerz, "KA 1"},
      // ... and nothing at all when no card lies before it.
      {kKindBubenSolo, 4, "HA H9 / PK", false, kKaro, "none"},
      {kKindBubenSolo, 4, "K9 / HA", true, kKaro, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Kind(c.kind, c.trumpSuit);
    Deal(0, c.hand);
    EXPECT_EQ(Try(0, [&] {
                return c.second ? engine.PlaySecondHighestOfClass(0, c.cardClass)
                                : engine.PlayHighestOfClass(0, c.cardClass);
              }),
              c.expected);
  }
}

TEST_F(MovesTest, SauAndSupersauAnnouncersPlayTheirCardFirst) {
  rules.settings.superSauRank = kRankNine;  // the Karo 9
  struct Case {
    std::int16_t sau, supersau;
    const char* hand;
    const char* played;
    const char* expected;
  } cases[] = {
      {0, -1, "KA KA KT XD HT", "", "KA 1"},
      {0, -1, "KA KT XD HT", "KA", "KA 1"},
      // Both Karo Asse gone: the ordinary top trump.
      {0, -1, "KT XD HT", "KA KA", "HT 1"},
      {1, 0, "K9 K9 KA XD HT", "", "K9 1"},
      // The Supersau announcer without its card goes on to the top trump.
      {1, 0, "XD HT", "", "HT 1"},
      {1, 0, "K9 XD HT", "K9", "K9 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    engine.sauAnnouncer = c.sau;
    engine.supersauAnnouncer = c.supersau;
    Deal(0, c.hand);
    MarkPlayed(c.played);
    EXPECT_EQ(Try(0, [&] { return engine.PlayHighestOfClass(0, kTrumpClass); }), c.expected);
  }
}

TEST_F(MovesTest, LowestTrumpFollowsTheTrumpPreference) {
  struct Case {
    std::int32_t kind;
    bool fox, partnerStrong;
    const char* hand;
    const char* expected;
  } cases[] = {
      {kKindNormal, kFoxOff, false, "K9 KA XD / HA", "K9 3"},
      {kKindNormal, kFoxOff, false, "KT HB XD", "HB 4"},
      {kKindNormal, kFoxOff, false, "KT PB XD", "KT 5"},
      {kKindNormal, kFoxOff, true, "KT PB XD", "PB 6"},
      // Five trumps without Karo, Herz or Pik Bube: the 10 by the late rule.
      {kKindNormal, kFoxOff, false, "KT KA XB XD HT / HA", "KT 5"},
      {kKindNormal, kFoxOff, false, "KA PD XD", "KA 7"},
      // With the Fuchs rule the Karo As stays back behind a trump that may lose anyway ...
      {kKindNormal, kFoxOn, false, "KA HD XD", "HD 33"},
      // ... unless every other trump wins for sure.
      {kKindNormal, kFoxOn, false, "KA HT HT", "KA 9"},
      {kKindNormal, kFoxOn, false, "KA XB XB HD", "XB 9"},
      {kKindNormal, kFoxOn, false, "KA KD HT", "KD 8"},
      {kKindSuitSolo, kFoxOff, false, "K9 KA XD", "K9 3"},
      // Kinds without the preference play the lowest trump.
      {kKindBubenSolo, kFoxOff, false, "KB XB / HA", "KB 9"},
      {kKindNormal, kFoxOff, false, "HA H9", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Kind(c.kind, c.kind == kKindBubenSolo ? 4 : kKaro);
    rules.settings.specialPoints[0] = c.fox ? 1 : 0;
    engine.answers.partnerTrumpStrong = c.partnerStrong;
    Deal(0, c.hand);
    EXPECT_EQ(Try(0, [&] { return engine.PlayLowestOfClass(0, kTrumpClass); }), c.expected);
  }
}

TEST_F(MovesTest, LowestOfAPlainClassAndOfTheTrumpSuitNumber) {
  Deal(0, "HK H9 / XA / K9 XD");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowestOfClass(0, kHerz); }), "H9 9");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowestOfClass(0, kPik); }), "none");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowestOfClass(0, kKaro); }), "K9 3");
}

TEST_F(MovesTest, ASureTopTrumpIsKeptWhileTheTrumpBelowItIsExposed) {
  // From trick 4: the Herz 10 wins for sure, the Pik Dame below it does not; the opponent still holds a
  // Kreuz Dame.
  Trick(4);
  Deal(0, "PD HT / HA");
  MarkPlayed("HT");
  Opponents({1});
  engine.image.knowledge[1].capCards[kTrumpClass] = kKreuzDame;
  const std::int16_t first = engine.ClassStartInHand(0, kTrumpClass);
  EXPECT_FALSE(engine.CanSpareTrump(0, kTrumpClass, first, 1));
  EXPECT_TRUE(engine.CanSpareTrump(0, kTrumpClass, first, 0));
  EXPECT_TRUE(engine.CanSpareTrump(0, kHerz, first, 1));

  // An opponent known to be out of trumps threatens nothing.
  engine.image.knowledge[1].voidLikelihood[kTrumpClass] = 100;
  EXPECT_TRUE(engine.CanSpareTrump(0, kTrumpClass, first, 1));

  // Before trick 4 every trump may go.
  engine.image.knowledge[1].voidLikelihood[kTrumpClass] = 0;
  Trick(3);
  EXPECT_TRUE(engine.CanSpareTrump(0, kTrumpClass, first, 1));
}

TEST_F(MovesTest, LowTrumpPassesOverTensAndAces) {
  Deal(0, "KT KA XD / HA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowTrump(0); }), "XD 9");
  Fresh();
  Deal(0, "KT KA / HA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowTrump(0); }), "none");
  Fresh();
  Deal(0, "HA H9");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowTrump(0); }), "none");
}

TEST_F(MovesTest, SingleAces) {
  struct Case {
    const char* hand;
    const char* played;
    bool early, skipHerz;
    const char* expected;
  } cases[] = {
      {"HA / P9 PK / XA X9 / K9", "", false, false, "HA 10"},
      {"H9 HA / PA P9", "", false, false, "none"},
      // Early: Herz comes last and may be left out.
      {"HA / PA / XK X9 / K9", "", true, false, "PA 10"},
      {"HA / XK X9 / K9", "", true, false, "HA 10"},
      {"HA / XK X9 / K9", "", true, true, "none"},
      // Only while its suit is young: no copy of the As gone, at most two cards of the suit played.
      {"PA / XK", "PA", true, false, "none"},
      {"PA / XK", "PK P9 P9", true, false, "none"},
      {"PA / XK", "P9 P9", true, false, "PA 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Deal(0, c.hand);
    MarkPlayed(c.played);
    EXPECT_EQ(Try(0, [&] { return c.early ? engine.PlaySingleAceEarly(0, c.skipHerz) : engine.PlaySingleAce(0); }),
              c.expected);
  }
}

TEST_F(MovesTest, DealtSingleton) {
  Deal(0, "P9 / XA XK / K9");
  EXPECT_EQ(Try(0, [&] { return engine.PlayDealtSingleton(0); }), "P9 9");

  // A lone 10 waits while its As is out.
  Fresh();
  Deal(0, "PT / XA XK X9 / K9");
  EXPECT_EQ(Try(0, [&] { return engine.PlayDealtSingleton(0); }), "none");
  MarkPlayed("PA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayDealtSingleton(0); }), "PT 9");

  // A singleton already played ends the search without a card.
  Fresh();
  Deal(0, "P9 / XA");
  engine.image.playedByClass[0][kHerz] = 1;
  EXPECT_EQ(Try(0, [&] { return engine.PlayDealtSingleton(0); }), "none");
}

TEST_F(MovesTest, Selections) {
  Deal(0, "HK / P9 / X9 XA / K9");
  const std::int16_t places[] = {engine.ClassStartInHand(0, kHerz), engine.ClassStartInHand(0, kPik),
                                 engine.ClassStartInHand(0, kKreuz)};
  const std::int16_t suits[] = {kHerz, kPik, kKreuz};
  // Ties go to the first listed.
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowestOfSelection(0, 3, suits, places); }), "P9 11");
  Fresh();
  Deal(0, "HK / P9 / X9 XA / K9");
  EXPECT_EQ(Try(0, [&] { return engine.PlayHighestOfSelection(0, 3, suits, places); }), "HK 12");
  Fresh();
  Deal(0, "HK / P9 / X9 XA / K9");
  // One entry is played whatever the suit list says; none plays nothing.
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowestOfSelection(0, 1, nullptr, &places[2]); }), "X9 11");
  EXPECT_EQ(Try(0, [&] { return engine.PlayLowestOfSelection(0, 0, suits, places); }), "none");
  EXPECT_EQ(Try(0, [&] { return engine.PlayHighestOfSelection(0, 0, suits, places); }), "none");
}

TEST_F(MovesTest, NamedCard) {
  Deal(0, "HK / XA / K9");
  EXPECT_EQ(Try(0, [&] { return engine.PlayNamedCard(0, Card("HA")); }), "none");
  EXPECT_EQ(Try(0, [&] { return engine.PlayNamedCard(0, Card("XA")); }), "XA 35");
}

TEST_F(MovesTest, LowestPlainCards) {
  struct Case {
    const char* hand;
    bool upToTen;
    const char* expected;
  } cases[] = {
      {"HK H9 / PT PA / XK / K9 XD", false, "H9 13"},
      {"HK / PK / XT / K9", false, "HK 13"},
      {"PT / HA / XA / K9", false, "none"},
      {"PT / HA / XA / K9", true, "PT 14"},
      {"HA / PA / K9", true, "HA 14"},
      {"K9 XD", true, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Deal(0, c.hand);
    EXPECT_EQ(Try(0, [&] { return c.upToTen ? engine.PlayLowestPlainCard(0) : engine.PlayLowestNineToKing(0); }),
              c.expected);
  }
}

TEST_F(MovesTest, SafestPlainCard) {
  // Herz: 3 of 6 out; Pik: 6 of 8 out.
  struct Case {
    std::int16_t strength;
    bool herzTop, pikTop, everyOpponent, partnerFlag;
    std::int16_t holders;
    const char* expected;
  } cases[] = {
      // 3 out over 3 other seats, 4 holders: 0.75, plus 0.5 without both Herz Asse.
      {1, true, false, true, false, 4, "HA 15"},
      // A strength code that is a multiple of 5 has no threshold column.
      {5, true, false, true, false, 4, "none"},
      {10, true, false, true, false, 4, "none"},
      // Pik weighs 6 / 3 x 3 / 4 + 0.5 = 2.0 and beats Herz.
      {1, true, true, true, false, 4, "PA 15"},
      // Not every opponent may hold it: three holders are assumed ...
      {1, true, false, false, false, 2, "HA 15"},
      // ... unless the partner case is asked and the holders are known.
      {1, true, false, false, true, 2, "none"},
      {1, false, false, true, false, 4, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "strength " << c.strength << " partner flag " << c.partnerFlag);
    Fresh();
    Deal(0, "HA HK H9 / PA PK / K9 XD", c.strength);
    engine.answers.sureTop[kHerz] = c.herzTop;
    engine.answers.sureTop[kPik] = c.pikTop;
    for (std::int16_t suit : {kHerz, kPik}) {
      engine.answers.everyOpponentMayHold[suit] = c.everyOpponent;
      engine.answers.holders[suit] = c.holders;
    }
    EXPECT_EQ(Try(0, [&] { return engine.PlaySafestPlainCard(0, c.partnerFlag); }), c.expected);
  }
}

TEST_F(MovesTest, SureCard) {
  // No Herz out while trumps are at risk: the cheapest Herz wins as well as the As.
  Deal(0, "HA HK / XA / K9 XD");
  MarkPlayed("H9 H9 HK HA");
  engine.answers.sureTop[kHerz] = true;
  engine.answers.risk[kTrumpClass] = true;
  EXPECT_EQ(Try(0, [&] { return engine.PlaySureCard(0, false); }), "HK 16");

  // A top As with its second card not sure: only with the any-card flag.
  Fresh();
  Deal(0, "HA HK / PA PT P9 / K9 XD");
  engine.answers.sureTop[kHerz] = engine.answers.sureTop[kPik] = true;
  EXPECT_EQ(Try(0, [&] { return engine.PlaySureCard(0, false); }), "none");
  EXPECT_EQ(Try(0, [&] { return engine.PlaySureCard(0, true); }), "HA 16");

  // Two sure Pik cards: with the teams given the second goes and the As stays on top; without them and
  // with trumps safe, the As.
  for (std::int32_t kind : {kKindSuitSolo, kKindNormal}) {
    SCOPED_TRACE(kind);
    Fresh();
    Kind(kind);
    Deal(0, "PA PT PT / K9 XD");
    MarkPlayed("PA");
    engine.answers.sureTop[kPik] = true;
    EXPECT_EQ(Try(0, [&] { return engine.PlaySureCard(0, false); }), kind == kKindSuitSolo ? "PT 16" : "PA 16");
  }
}

TEST_F(MovesTest, PikDameBecomesKreuzDameToShowTheReParty) {
  struct Case {
    const char* hand;
    std::int16_t trick;
    bool listed;
    const char* expected;
  } cases[] = {
      {"PD XD / HA", 1, false, "XD 34"},
      {"PD PD XD / HA", 1, false, "XD 34"},
      // Late in the game the Pik Dame stays, unless both Pik Damen are seen.
      {"PD XD / HA", 7, false, "PD 35"},
      {"PD PD XD / HA", 7, false, "XD 34"},
      // A seat whose party is known shows nothing.
      {"PD XD / HA", 1, true, "PD 35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Trick(c.trick);
    if (c.listed) engine.image.play.firstTeam[0] = 0;
    Deal(0, c.hand);
    EXPECT_EQ(Try(0, [&] { return engine.PlayNamedCard(0, kPikDame); }), c.expected);
  }
}

}  // namespace
