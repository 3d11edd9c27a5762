// The trump take moves on small Doppelkopf positions (normal game: Karo trumps, the Damen and the Herz
// 10 high, the Buben middle), each checked as card and reason: high, middle and small trumps, the fat
// trumps, the take for the points still needed, both roads of the trick take, the trump suit's most
// valuable card and the moves with the last few trumps.
#include "engine/tests/move_fixture.h"

namespace {

using TrumpMovesTest = MoveTest;

TEST_F(TrumpMovesTest, HighGradeTrump) {
  struct Case {
    std::int16_t strength;
    const char* hand;
    const char* card;
    bool allowSure, herzTen;
    const char* expected;
  } cases[] = {
      {1, "K9 HB KD XD HT / HA", "HB", false, true, "KD 39"},
      // A seat above strength 5 gives the next higher trump when it is the Herz Dame ...
      {6, "K9 HB KD HD HT / HA", "HB", false, true, "HD 39"},
      // ... or whatever lies above when five to eight trumps are left from the one found.
      {1, "KD PD PD XD HT / HA", "K9", false, true, "KD 39"},
      {6, "KD PD PD XD HT / HA", "K9", false, true, "PD 39"},
      // A sure winner only when allowed.
      {1, "HT HT / HA", "K9", false, true, "none"},
      {1, "HT HT / HA", "K9", true, true, "HT 39"},
      {1, "K9 HT / HA", "K9", true, false, "none"},
      {1, "HA PA", "K9", true, true, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Lay(0, c.card);
    Deal(1, c.hand, c.strength);
    engine.image.play.firstTeam[0] = 1;  // a known party shows nothing with a Pik Dame
    engine.answers.herzTenAllowed = c.herzTen;
    EXPECT_EQ(Try(1, [&] { return engine.PlayHighGradeTrump(1, Card(c.card), c.allowSure); }), c.expected);
  }
}

TEST_F(TrumpMovesTest, HighTrumpKeepingTheTen) {
  struct Case {
    const char* hand;
    const char* card;
    bool herzTen;
    const char* expected;
  } cases[] = {
      // The Herz 10 on top may not go: the Kreuz Dame below it is played.
      {"K9 XD HT / HA", "HB", false, "XD 39"},
      {"K9 XD HT / HA", "HB", true, "HT 39"},
      {"K9 HT / HA", "HB", false, "none"},
      {"K9 KB / HA", "K9", true, "none"},
      // A trump in the trick that holds against the top trump.
      {"K9 XD / HA", "HT", true, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Deal(0, c.hand);
    engine.answers.herzTenAllowed = c.herzTen;
    EXPECT_EQ(Try(0, [&] { return engine.PlayHighTrumpKeepingTen(0, Card(c.card)); }), c.expected);
  }
}

TEST_F(TrumpMovesTest, HighGradeTrumpOverTheCard) {
  struct Case {
    const char* hand;
    bool equalRun, ownParty, herzTen;
    const char* expected;
  } cases[] = {
      // Equal run: down from the top while the trumps are as sure as the top one.
      {"PD XD HT HT", true, false, true, "XD 39"},
      // A top trump that is not sure ends the run at once.
      {"K9 XD / HA", true, false, true, "XD 39"},
      // Without the flag a seat of the second party takes the top trump ...
      {"PD XD HT HT", false, false, true, "HT 39"},
      // ... a first-party seat runs down over the Herz 10 and the Kreuz Dame.
      {"PD XD HT HT", false, true, true, "XD 39"},
      // No high trump on top: nothing.
      {"K9 KB / HA", false, true, true, "none"},
      // With the Herz 10 barred the move hands over to the one that keeps it back.
      {"PD XD HT", true, false, false, "XD 39"},
      {"XD / HA", false, false, true, "XD 39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Deal(0, c.hand);
    engine.image.seats[0].row[kRowOwnParty] = c.ownParty ? 1 : 0;
    engine.answers.herzTenAllowed = c.herzTen;
    EXPECT_EQ(Try(0, [&] { return engine.PlayHighGradeTrumpOver(0, Card("K9"), c.equalRun); }), c.expected);
  }
}

TEST_F(TrumpMovesTest, MiddleAndSmallTrumps) {
  struct Case {
    const char* hand;
    const char* card;
    bool moreHigh;
    const char* expected;
  } middle[] = {
      {"K9 KB HB XD", "K9", false, "KB 41"},
      {"K9 KB HB XD", "K9", true, "XD 39"},
      {"K9 KB HB XD", "PB", false, "none"},
  };
  for (const Case& c : middle) {
    SCOPED_TRACE(c.card);
    Fresh();
    Deal(0, c.hand);
    engine.answers.moreHighTrumps = c.moreHigh;
    EXPECT_EQ(Try(0, [&] { return engine.PlayMiddleTrump(0, Card(c.card)); }), c.expected);
  }

  struct Small {
    bool fox;
    const char* hand;
    bool anyPoints;
    const char* expected;
  } small[] = {
      {false, "K9 KT KA KB", false, "K9 38"},
      // The lowest trump a Bube (grade 2): no small trump at all.
      {false, "KB XD", false, "none"},
      // The Fuchs under the caught rule is no small trump; a 10 only with the any-points flag.
      {true, "KT KA KB", false, "none"},
      {true, "KT KA KB", true, "KT 38"},
  };
  for (const Small& c : small) {
    SCOPED_TRACE(c.hand);
    Fresh();
    rules.settings.specialPoints[0] = c.fox ? 1 : 0;
    Deal(0, c.hand);
    EXPECT_EQ(Try(0, [&] { return engine.PlaySmallTrump(0, c.anyPoints); }), c.expected);
  }
}

TEST_F(TrumpMovesTest, FatTrumps) {
  struct Case {
    const char* hand;
    const char* card;
    bool noBlank;
    const char* expected;
  } cases[] = {
      // Against a plain card the trump As goes first.
      {"K9 KA XD / HA", "PA", false, "KA 20"},
      {"K9 KA XD / HA", "PA", true, "KA 20"},
      {"K9 KB XD / HA", "PA", false, "K9 20"},
      {"K9 KB XD / HA", "PA", true, "XD 20"},
      // Only trumps that hold against the card.
      {"K9 KA XD / HA", "HD", false, "XD 20"},
      {"K9 / HA", "HD", true, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Fresh();
    Deal(0, c.hand);
    EXPECT_EQ(Try(0, [&] {
                return c.noBlank ? engine.TakeTrickWithFatTrumpNoBlank(0, Card(c.card))
                                 : engine.TakeTrickWithFatTrump(0, Card(c.card));
              }),
              c.expected);
  }
}

TEST_F(TrumpMovesTest, TakeBecauseWeWin) {
  struct Case {
    const char* trick;
    std::int16_t need;
    const char* hand;
    const char* expected;
  } cases[] = {
      // The König's 4 points are what the side still needs.
      {"PA", 4, "K9 KK XD", "KK 31"},
      // A rich trick takes the lowest trump that is not part of a closed run from the top.
      {"PA PT", 60, "K9 XD HT HT", "K9 31"},
      {"PA", 60, "K9 XD HT HT", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trick);
    Fresh();
    Lay(0, c.trick);
    const std::int16_t seat = engine.image.play.seatToMove;
    Deal(seat, c.hand);
    engine.answers.pointsNeeded = c.need;
    EXPECT_EQ(Try(seat, [&] { return engine.TakeBecauseWeWin(seat, engine.WinningCardOfTrick()); }), c.expected);
  }
}

TEST_F(TrumpMovesTest, TrumpTrickRoadA) {
  // An opponent still plays after the seat and trumps are at risk.
  struct Case {
    const char* name;
    const char* trick;
    const char* hand;
    std::int16_t strength;
    bool clubJackCaught, secondDolle;
    const char* expected;
  } cases[] = {
      {"lowest cheap holder", "PA", "K9 KK KB XD", 1, false, false, "K9 30"},
      // Only a special-point card beats the Pik Bube: no take.
      {"special card only", "PB", "K9 KA XB", 1, true, false, "none"},
      // Nothing in the trick yet: the Kreuz Bube goes while enough trumps stay.
      {"special card first", "K9", "KK XB HD XD", 1, true, false, "XB 30"},
      // A lone Herz 10 that the second one would beat: the Kreuz Bube instead.
      {"second dolle", "HB", "KA XB HT", 1, true, true, "XB 30"},
      {"first dolle holds", "HB", "KA XB HT", 1, true, false, "HT 30"},
      // A strong third seat holds a trick with points with a high trump.
      {"third, rich", "PA PT", "K9 HD XD HT / HA", 6, false, false, "HT 39"},
      {"third, some points", "PA P9", "K9 HD XD HT / HA", 6, false, false, "HD 39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    rules.settings.specialPoints[3] = c.clubJackCaught ? 1 : 0;
    rules.settings.secondDolleBeats = c.secondDolle ? 1 : 0;
    Lay(0, c.trick);
    const std::int16_t seat = engine.image.play.seatToMove;
    Deal(seat, c.hand, c.strength);
    engine.answers.opponentBehind = true;
    engine.answers.risk[kTrumpClass] = true;
    engine.answers.trumpsOver = 3;
    EXPECT_EQ(Try(seat, [&] { return engine.TrumpTrick(seat, engine.WinningCardOfTrick(), false); }), c.expected);
  }
}

TEST_F(TrumpMovesTest, TrumpTrickRoadAWithASpecialTrickTakesWithTheSureTopTrump) {
  // Over 29 points in the trick and the sure top trump in hand: the follow strategy's sure take.
  Lay(0, "PA PA PT");
  Deal(3, "K9 XD / HA");
  engine.answers.opponentBehind = true;
  engine.answers.risk[kTrumpClass] = true;
  engine.answers.sureTop[kTrumpClass] = true;
  EXPECT_EQ(Try(3, [&] { return engine.TrumpTrick(3, Card("PA"), false); }), "XD 19");
}

TEST_F(TrumpMovesTest, TrumpTrickRoadB) {
  // No opponent after the seat: the trump suit's most valuable card that wins, else a trump the trick
  // is worth.
  struct Case {
    const char* name;
    const char* trick;
    const char* hand;
    bool sauSwitch, pointRace;
    std::int16_t sureWinners;
    const char* expected;
  } cases[] = {
      {"trump As", "PA", "K9 KT KA XD / HA", false, false, 0, "KA 29"},
      // A seat that may announce Sau keeps its Karo As.
      {"sau", "PA", "K9 KT KA KA XD / HA", true, false, 0, "KT 29"},
      // The trump suit's cards cannot beat the Karo As: the cheapest trump that wins a trick worth it.
      {"worth taking", "KA", "K9 KT XD", false, false, 0, "XD 30"},
      // A poor trick: the Kreuz Dame and sure trumps stay back ...
      {"poor trick", "K9", "XD HT HT", false, false, 0, "none"},
      // ... unless sure trumps are to spare or points are raced for.
      {"sure to spare", "K9", "XD HT HT", false, false, 2, "XD 30"},
      {"point race", "K9", "XD HT HT", false, true, 0, "XD 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    rules.settings.withSau = c.sauSwitch ? 1 : 0;
    Lay(0, c.trick);
    const std::int16_t seat = engine.image.play.seatToMove;
    Deal(seat, c.hand);
    engine.answers.sureWinners = c.sureWinners;
    EXPECT_EQ(Try(seat, [&] { return engine.TrumpTrick(seat, engine.WinningCardOfTrick(), c.pointRace); }),
              c.expected);
  }
}

TEST_F(TrumpMovesTest, TopValueTrump) {
  Deal(0, "K9 KT KA XD / HA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTopValueTrump(0, false); }), "KT 29");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTopValueTrump(0, true); }), "KA 29");
  // No card of the trump suit left: the lowest trump.
  Fresh();
  Deal(0, "XD HT / HA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTopValueTrump(0, true); }), "XD 9");
  // A kind without a trump suit.
  Fresh();
  Kind(kKindBubenSolo, 4);
  Deal(0, "KB XB / HA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTopValueTrump(0, true); }), "KB 9");

  // The partner's Sau lies in the trick and the seat holds both Supersau cards: those stay back.
  for (bool partnerSau : {false, true}) {
    SCOPED_TRACE(partnerSau);
    Fresh();
    rules.settings.withSuperSau = 1;
    rules.settings.superSauRank = kRankKoenig;
    engine.sauAnnouncer = 0;
    Lay(0, "KA");
    Deal(1, "K9 KK KK");
    engine.positionAnalysis.partners[0] = partnerSau ? 0 : 2;
    EXPECT_EQ(Try(1, [&] { return engine.PlayTopValueTrump(1, true); }), partnerSau ? "K9 29" : "KK 29");
  }
}

TEST_F(TrumpMovesTest, HerzTenOfTwoTrumps) {
  struct Case {
    const char* trick;
    bool secondDolle, trumpRisk;
    const char* expected;
  } cases[] = {
      {"PA P9 PK", true, false, "HT 1"},
      {"PA P9", true, false, "HT 1"},
      {"PA P9", true, true, "none"},
      {"PA", true, false, "none"},
      {"PA P9 PK", false, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trick);
    Fresh();
    rules.settings.secondDolleBeats = c.secondDolle ? 1 : 0;
    Lay(0, c.trick);
    const std::int16_t seat = engine.image.play.seatToMove;
    Deal(seat, "XD HT / HA");
    engine.answers.risk[kTrumpClass] = c.trumpRisk;
    EXPECT_EQ(Try(seat, [&] { return engine.PlayHerzTenOfTwoTrumps(seat); }), c.expected);
  }
}

TEST_F(TrumpMovesTest, CheaperOfTheLastTwoTrumps) {
  // All other trumps are gone.
  Deal(0, "KA KB / HA");
  MarkPlayed("K9 K9 KK KK KT KT KA KB HB HB PB PB XB XB KD KD HD HD PD PD XD XD HT HT");
  EXPECT_EQ(Try(0, [&] { return engine.PlayCheaperOfLastTwoTrumps(0, 0); }), "KB 1");
  Fresh();
  Deal(0, "KB KD / HA");
  MarkPlayed("K9 K9 KK KK KT KT KA KA KB HB HB PB PB XB XB KD HD HD PD PD XD XD HT HT");
  EXPECT_EQ(Try(0, [&] { return engine.PlayCheaperOfLastTwoTrumps(0, 0); }), "KB 4");
  // One trump still out.
  Fresh();
  Deal(0, "KB KD / HA");
  MarkPlayed("K9 K9 KK KK KT KT KA KA KB HB HB PB PB XB XB KD HD HD PD PD XD XD HT");
  EXPECT_EQ(Try(0, [&] { return engine.PlayCheaperOfLastTwoTrumps(0, 0); }), "none");
}

TEST_F(TrumpMovesTest, TopTrumpBeforeItsTwin) {
  Deal(0, "K9 XD / HA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTopTrumpBeforeTwin(0); }), "XD 1");
  Fresh();
  Deal(0, "K9 XD / HA");
  MarkPlayed("XD");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTopTrumpBeforeTwin(0); }), "none");
  Fresh();
  rules.settings.secondDolleBeats = 1;
  Deal(0, "K9 HT / HA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTopTrumpBeforeTwin(0); }), "none");
}

TEST_F(TrumpMovesTest, TakeWithSureTrumps) {
  struct Case {
    const char* name;
    const char* hand;
    std::int16_t sure;
    bool partnerWins, opponentBehind;
    const char* expected;
  } cases[] = {
      {"all sure", "HT HT / HA", 2, false, false, "HT 1"},
      {"one of two sure", "K9 XD / HA", 1, false, false, "XD 1"},
      {"none sure", "K9 XD / HA", 0, false, false, "none"},
      {"partner wins, nobody behind", "HT HT / HA", 2, true, false, "none"},
      {"partner wins, opponent behind", "K9 HT / HA", 1, true, true, "HT 1"},
      {"four trumps", "K9 KK XD HT / HA", 4, false, false, "none"},
      {"no trumps", "PA / HA", 0, false, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Lay(0, "P9");
    Deal(1, c.hand);
    engine.answers.sureWinners = c.sure;
    engine.answers.partnerWins = c.partnerWins;
    engine.answers.opponentBehind = c.opponentBehind;
    EXPECT_EQ(Try(1, [&] { return engine.TakeWithSureTrumps(1, Card("P9")); }), c.expected);
  }
}

TEST_F(TrumpMovesTest, TopValueTrumpForAStrongThirdSeat) {
  for (const char* trick : {"PA P9", "PA"}) {
    SCOPED_TRACE(trick);
    Fresh();
    Trick(5);
    Lay(0, trick);
    const std::int16_t seat = engine.image.play.seatToMove;
    Deal(seat, "KT KA / HA", 16);
    engine.positionAnalysis.partners[0] = 3;
    EXPECT_EQ(Try(seat, [&] { return engine.PlayTopValueTrumpThird(seat, 0); }),
              std::string(trick) == "PA P9" ? "KA 29" : "none");
  }
}

}  // namespace
