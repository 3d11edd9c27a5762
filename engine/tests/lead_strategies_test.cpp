// The lead strategies of the trick level on small Doppelkopf positions, each checked as card and reason:
// the lead selections and the lead chooser, the suit that goes round, the leads for the partner, the
// trump leads, the middle trump, the Kreuz Dame and the Fuchs.
#include "engine/tests/strategy_fixture.h"

namespace {

using LeadTest = StrategyTest;

enum class Lead {
  WithoutAceAndTen,
  WithoutAce,
  UnderAceAndTen,
  UnderLastAce,
  UnderAce,
  UnderAceTens,
  UnderTen,
  Single,
  SingleTens
};

TEST_F(LeadTest, LeadSelectionsPickTheLowestCardOfTheirSuits) {
  struct Case {
    const char* name;
    Lead lead;
    const char* hand;
    const char* played;
    int pikSure;  // the seat's sure tricks in Pik
    const char* expected;
  } cases[] = {
      {"a suit without As and 10", Lead::WithoutAceAndTen, "HA H9 / PK P9 / KB KD", "", 0, "P9 11"},
      {"the lower suit on equal rank", Lead::WithoutAceAndTen, "HK H9 / PK P9 / KD", "", 0, "H9 11"},
      {"a trump Herz 10 is no Herz card", Lead::WithoutAceAndTen, "HK H9 / PT P9 / HT KD", "", 0, "H9 11"},
      {"every suit with an As or a 10", Lead::WithoutAceAndTen, "HA H9 / PT P9 / KD", "", 0, "none"},
      {"a 10 with enough cards under it", Lead::WithoutAce, "PT P9 / XA X9 / KD", "", 0, "P9 11"},
      {"the last high card out needs a third", Lead::WithoutAce, "PT P9 / XA X9 / KD", "PA PA", 0, "none"},
      {"with a sure trick two under the 10", Lead::WithoutAce, "PT PK P9 / KD", "", 1, "P9 11"},
      {"with a sure trick one under is short", Lead::WithoutAce, "PT P9 / KD", "", 1, "none"},
      {"under As and 10 while the other As is out", Lead::UnderAceAndTen, "XA XT X9 X9 / KD", "", 0, "X9 11"},
      {"under As and 10 with both aces gone", Lead::UnderAceAndTen, "XA XT X9 X9 / KD", "XA", 0, "none"},
      {"under the last As", Lead::UnderLastAce, "XA XK X9 / KD", "XA", 0, "X9 11"},
      {"under both aces", Lead::UnderLastAce, "XA XA X9 / KD", "", 0, "X9 11"},
      {"the other As still out", Lead::UnderLastAce, "XA XK X9 / KD", "", 0, "none"},
      {"under one As two cards are needed", Lead::UnderAce, "PA P9 / KD", "", 0, "none"},
      {"under one As with two cards", Lead::UnderAce, "PA PK P9 / KD", "", 0, "P9 11"},
      {"one card once the other As fell", Lead::UnderAce, "PA P9 / KD", "PA", 0, "P9 11"},
      {"the 10 does not count with the flag", Lead::UnderAceTens, "PA PT P9 / KD", "", 0, "none"},
      {"the 10 counts without the flag", Lead::UnderAce, "PA PT P9 / KD", "", 0, "P9 11"},
      {"under a 10 of three cards", Lead::UnderTen, "PT PK P9 / KD", "", 0, "P9 11"},
      {"a 10 of two cards", Lead::UnderTen, "PT P9 / KD", "", 0, "none"},
      {"Herz while its 10 is a trump", Lead::UnderTen, "HK H9 / KD", "", 0, "H9 11"},
      {"a singleton", Lead::Single, "P9 / XA XK / KB KD", "", 0, "P9 11"},
      {"a singleton As stays", Lead::Single, "PA / XA XK / KB KD", "", 0, "none"},
      {"a singleton 10 without the flag", Lead::Single, "PT / XA XK / KD", "", 0, "none"},
      {"a singleton 10 with the flag", Lead::SingleTens, "PT / XA XK / KD", "", 0, "PT 11"},
      {"a singleton 10 that is a sure trick", Lead::SingleTens, "PT / XA XK / KD", "", 1, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(0, c.hand);
    Estimate(0, kPik, c.pikSure, c.pikSure);
    MarkPlayed(c.played);
    auto run = [&] {
      switch (c.lead) {
        case Lead::WithoutAceAndTen:
          return engine.LeadFromSuitWithoutAceAndTen(0);
        case Lead::WithoutAce:
          return engine.LeadFromSuitWithoutAce(0);
        case Lead::UnderAceAndTen:
          return engine.LeadUnderAceAndTen(0);
        case Lead::UnderLastAce:
          return engine.LeadUnderLastAce(0);
        case Lead::UnderAce:
          return engine.LeadUnderAce(0, false);
        case Lead::UnderAceTens:
          return engine.LeadUnderAce(0, true);
        case Lead::UnderTen:
          return engine.LeadUnderTen(0);
        case Lead::Single:
          return engine.LeadFromSingletonSuit(0, false);
        case Lead::SingleTens:
          return engine.LeadFromSingletonSuit(0, true);
      }
      return false;
    };
    EXPECT_EQ(Try(0, run), c.expected);
  }
}

TEST_F(LeadTest, HerzTenCountsAsHerzInASoloWithoutIt) {
  Fresh(kKindBubenSolo, kTrumpClass);
  Deal(0, "HT HK H9 / XB");
  EXPECT_EQ(Try(0, [&] { return engine.LeadUnderTen(0); }), "H9 11");
  Fresh(kKindBubenSolo, kTrumpClass);
  Deal(0, "HK H9 / XB");
  EXPECT_EQ(Try(0, [&] { return engine.LeadUnderTen(0); }), "none");
}

TEST_F(LeadTest, SingletonLeadKeepsClearOfVoidOpponentsAndWeakHonours) {
  Deal(0, "P9 / XA XK / KB KD");
  Presume({}, {1, 3});
  Likelihood(3, kPik) = 31;
  EXPECT_EQ(Try(0, [&] { return engine.LeadFromSingletonSuit(0, false); }), "none");
  Likelihood(3, kPik) = 30;
  EXPECT_EQ(Try(0, [&] { return engine.LeadFromSingletonSuit(0, false); }), "P9 11");

  // A strong seat leads a singleton König only with an As or a 10 behind it.
  Fresh();
  Deal(0, "PK / X9 XK / KB KD", kNormalAbove15);
  EXPECT_EQ(Try(0, [&] { return engine.LeadFromSingletonSuit(0, false); }), "none");
  Fresh();
  Deal(0, "PK / XA X9 / KB KD", kNormalAbove15);
  EXPECT_EQ(Try(0, [&] { return engine.LeadFromSingletonSuit(0, false); }), "PK 11");
}

TEST_F(LeadTest, LeadLowCardRunsTheSelectionsThenTheLowestNineToKing) {
  struct Case {
    const char* name;
    const char* hand;
    const char* played;
    const char* expected;
  } cases[] = {
      {"the first selection", "PA PK P9 / XK X9 / KB", "", "X9 11"},
      {"under As and 10", "XA XT X9 X9 / KB", "", "X9 11"},
      {"no selection: the lowest nine to König", "PT P9 / XA X9 / KB", "PA PA", "P9 13"},
      {"only trumps and aces", "PA XA HA / KB KD XD", "", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(0, c.hand);
    MarkPlayed(c.played);
    EXPECT_EQ(Try(0, [&] { return engine.LeadLowCard(); }), c.expected);
  }
}

TEST_F(LeadTest, SuitLikelyToGoRoundNeedsTheStyleThreshold) {
  // One Kreuz card is out and the seat counts a sure Kreuz trick: the suit goes round for sure.
  Deal(0, "XA X9 / PK P9 / KB KD");
  Estimate(0, kKreuz, 1, 1);
  MarkPlayed("XT XT XK XK X9");
  EXPECT_EQ(Try(0, [&] { return engine.LeadSuitLikelyToGoRound(); }), "XA 1");

  Fresh();
  Deal(0, "XA X9 / PK P9 / KB KD", 5);  // a code of no risk column has no threshold
  Estimate(0, kKreuz, 1, 1);
  MarkPlayed("XT XT XK XK X9");
  EXPECT_EQ(Try(0, [&] { return engine.LeadSuitLikelyToGoRound(); }), "none");
}

TEST_F(LeadTest, PartnerCanTrumpTakesTheBeliefAboveFortyTwo) {
  for (int belief : {50, 42, 35}) {
    SCOPED_TRACE(belief);
    Fresh();
    Deal(0, "PK P9 / XA / KB KD");
    Void(2, kPik);
    SetBelief(0, 2, belief);
    EXPECT_EQ(Try(0, [&] { return engine.LeadSuitPartnerCanTrump(0); }), belief > 42 ? "PK 1" : "none");
  }
  // The presumed partner needs no belief.
  Fresh();
  Deal(0, "PK P9 / XA / KB KD");
  Void(2, kPik);
  Presume({2}, {1, 3});
  EXPECT_EQ(Try(0, [&] { return engine.LeadSuitPartnerCanTrump(0); }), "PK 1");
}

// Seat 0 leads; its partner is read to hold no Herz and no Kreuz but Pik. The first pass takes a suit the
// partner lacks only when it is at risk; the second pass any such suit, except that with the partner third
// it leaves a suit the last seat likely lacks while that seat may still trump over the partner.
TEST_F(LeadTest, SuitThePartnerLacksAtRiskFirstThenByTheSeatAfterThePartner) {
  constexpr int kNoRisk = 20, kFollows = 0, kLikelyVoid = 50, kNoTrump = 100;
  struct Case {
    const char* name;
    int partner;
    int kreuzRisk;   // the opponents' Kreuz void likelihood: below 15 the Kreuz is at risk
    int lastHerz;    // the void likelihoods of the seat after the partner
    int lastKreuz;
    int lastTrump;
    const char* expected;
  } cases[] = {
      {"last: the Kreuz at risk before the Herz", 3, 0, kNoRisk, kNoRisk, 0, "XK 1"},
      {"last: nothing at risk, the first suit", 3, kNoRisk, kNoRisk, kNoRisk, 0, "HK 1"},
      {"third: the Kreuz at risk", 2, 0, kLikelyVoid, 0, 0, "XK 1"},
      {"third: the last seat follows Herz", 2, kNoRisk, kFollows, kLikelyVoid, 0, "HK 1"},
      {"third: the last seat may trump the Herz", 2, kNoRisk, kLikelyVoid, kFollows, 0, "XK 1"},
      {"third: the last seat has no trump", 2, kNoRisk, kLikelyVoid, kLikelyVoid, kNoTrump, "HK 1"},
      {"third: the last seat may trump both", 2, kNoRisk, kLikelyVoid, kLikelyVoid, 0, "none"},
      {"second: not even a suit at risk", 1, 0, kNoRisk, 0, 0, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Deal(0, "HK H9 / XK X9 / PK / KD", kNormalAbove5);
    const int last = (c.partner + 1) % 4;
    // The two seats besides seat 0 and its partner are the opponents.
    const int opponents[2] = {c.partner == 1 ? 2 : 1, c.partner == 3 ? 2 : 3};
    Presume({c.partner}, {opponents[0], opponents[1]});
    engine.image.positionReading = 1;
    std::int16_t* counts = engine.image.seatPlaces[c.partner].exactCounts;
    counts[kHerz] = counts[kKreuz] = 0;
    counts[kPik] = 2;
    for (int o : opponents) {
      Likelihood(o, kHerz) = kNoRisk;  // the Herz is never at risk
      Likelihood(o, kKreuz) = static_cast<std::int16_t>(c.kreuzRisk);
    }
    if (last != 0) {  // an opponent; seat 1 keeps the Herz (and without risk the Kreuz) from risk
      Likelihood(last, kHerz) = static_cast<std::int16_t>(c.lastHerz);
      Likelihood(last, kKreuz) = static_cast<std::int16_t>(c.lastKreuz);
      Likelihood(last, kTrumpClass) = static_cast<std::int16_t>(c.lastTrump);
    }
    ASSERT_FALSE(engine.RateClassRisk(kHerz));
    ASSERT_EQ(engine.RateClassRisk(kKreuz), c.kreuzRisk == 0);
    EXPECT_EQ(Try(0, [&] { return engine.LeadSuitPartnerLacks(0); }), c.expected);
  }
  // Below strength code 6 the seat does not lead for the partner.
  Fresh();
  Deal(0, "HK H9 / XK X9 / PK / KD", kNormal);
  Presume({3}, {1, 2});
  engine.image.positionReading = 1;
  engine.image.seatPlaces[3].exactCounts[kHerz] = 0;
  EXPECT_EQ(Try(0, [&] { return engine.LeadSuitPartnerLacks(0); }), "none");
}

TEST_F(LeadTest, ForPartnerToTrumpLeadsASureSuitTheLastSeatLacks) {
  Deal(0, "XA X9 / PK / KB KD");
  Presume({3}, {1, 2});
  MarkPlayed("XA");
  Likelihood(3, kKreuz) = 80;
  EXPECT_EQ(Try(0, [&] { return engine.LeadForPartnerToTrump(0); }), "XA 1");

  // The partner who likely holds no trump cannot use the lead.
  Fresh();
  Deal(0, "XA X9 / PK / KB KD");
  Presume({3}, {1, 2});
  MarkPlayed("XA");
  Likelihood(3, kKreuz) = 80;
  Likelihood(3, kTrumpClass) = 40;
  EXPECT_EQ(Try(0, [&] { return engine.LeadForPartnerToTrump(0); }), "none");
}

TEST_F(LeadTest, TrumpLeadKeepsALoneTrumpAgainstTheLastOne) {
  // A strong seat with one trump and one trump out, and no risk in trumps: the trump stays.
  Deal(0, "KD / XA X9 PK", kNormalAbove5);
  MarkTrumpsPlayedExcept("KD KD");
  for (int s = 1; s < kMaxSeats; ++s) Void(s, kTrumpClass);
  EXPECT_EQ(Try(0, [&] { return engine.PlayTrumpLead(0); }), "none");

  // With more sure trumps than trumps out the lead is worth it: the highest trump.
  Fresh();
  Deal(0, "HT HT / XA X9 PK");
  engine.image.seats[0].row[kRowTrumpAnalysis] = 2;
  MarkTrumpsPlayedExcept("HT HT KD");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTrumpLead(0); }), "HT 1");
}

TEST_F(LeadTest, DeclarerLeadsTheLowestOfItsSureTopTrumps) {
  engine.image.declarerSeat = 0;
  Deal(0, "HT HT XD KD / PA", kNormalAbove15);
  MarkPlayed("XD");
  EXPECT_EQ(Try(0, [&] { return engine.PlayTopTrumpsAsDeclarer(0); }), "XD 1");
  EXPECT_EQ(Try(1, [&] { return engine.PlayTopTrumpsAsDeclarer(1); }), "none");
}

TEST_F(LeadTest, DrawTrumpsNotWithAFullTopTrumpWithoutSureTricks) {
  // Two Kreuz Damen out above everything the seat holds: no sure trump trick.
  for (const char* hand : {"K9 KK KB / PA", "K9 KK KA / PA"}) {
    SCOPED_TRACE(hand);
    Fresh();
    Deal(0, hand);
    MarkTrumpsPlayedExcept(std::string(hand) + " XD XD");
    EXPECT_EQ(Try(0, [&] { return engine.DrawTrumpsWithHighTrump(0, false, true); }),
              std::string(hand).find("KA") == std::string::npos ? "KB 1" : "none");
  }
}

TEST_F(LeadTest, MiddleTrumpByGameKind) {
  struct Case {
    const char* name;
    std::int32_t kind;
    std::int32_t trumpSuit;
    const char* hand;
    bool anyCount;
    bool fromBottom;
    const char* expected;
  } cases[] = {
      {"a Bube from the bottom", kKindNormal, kKaro, "KB PB XD / PA", true, true, "KB 27"},
      {"a Bube from the top", kKindNormal, kKaro, "KB PB XB / PA", true, false, "PB 27"},
      {"a small Dame before the Bube from the top", kKindNormal, kKaro, "KB HD XD / PA", true, false,
       "HD 27"},
      {"too few trumps for a Bube", kKindNormal, kKaro, "KB XD / PA", false, true, "none"},
      {"Damen-Buben-Könige solo: a Bube", kKindDameBubeKoenigSolo, kTrumpClass, "HB XD XK / PA", true, true,
       "HB 27"},
      {"Damen-Buben-Könige solo without Bube", kKindDameBubeKoenigSolo, kTrumpClass, "XD HK PK / PA", true,
       true, "none"},
      {"pure suit solo: the König", kKindPureSuitSolo, kHerz, "HA HK HD / PA", true, true, "HK 27"},
      {"Buben solo: nothing", kKindBubenSolo, kTrumpClass, "KB XB / PA", true, true, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(c.kind, c.trumpSuit);
    Deal(0, c.hand);
    EXPECT_EQ(Try(0, [&] { return engine.LeadMiddleTrump(0, c.anyCount, c.fromBottom); }), c.expected);
  }
}

TEST_F(LeadTest, EarlyHighTrumpLeadsAMiddleTrumpFirst) {
  Deal(0, "HT HT XD XD KB / PA PK P9 HA HK");
  EXPECT_EQ(Try(0, [&] { return engine.PlayEarlyHighTrump(0); }), "KB 27");
  Trick(4);
  Deal(0, "HT HT XD XD KB / PA PK P9 HA HK");
  EXPECT_EQ(Try(0, [&] { return engine.PlayEarlyHighTrump(0); }), "none");
}

TEST_F(LeadTest, KreuzDameShowsTheReParty) {
  Deal(0, "HT HT XD KB / PA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayPartnerCard(0); }), "XD 34");
  // A Herz 10 still out beats the Kreuz Dame.
  Fresh();
  Deal(0, "HT XD KB / PA");
  EXPECT_EQ(Try(0, [&] { return engine.PlayPartnerCard(0); }), "none");
  // Nor once the seat stands in a team list.
  Fresh();
  Deal(0, "HT HT XD KB / PA");
  SetLists({0}, {});
  EXPECT_EQ(Try(0, [&] { return engine.PlayPartnerCard(0); }), "none");
}

TEST_F(LeadTest, FuchsGoesToThePartnerWithTheOtherKreuzDame) {
  rules.settings.specialPoints[0] = 1;  // "Fuchs fangen"
  Deal(0, "KA KB PB / PA", kNormalAbove5);
  SetParty(0, true);
  MarkPlayed("HT HT");
  EXPECT_EQ(Try(0, [&] { return engine.PlayFoxToPartner(0); }), "KA 43");

  // Both Kreuz Damen accounted for: no partner can take it.
  Fresh();
  Deal(0, "KA KB XD / PA", kNormalAbove5);
  SetParty(0, true);
  MarkPlayed("HT HT XD");
  EXPECT_EQ(Try(0, [&] { return engine.PlayFoxToPartner(0); }), "none");
}

TEST_F(LeadTest, SureTrumpsOfTheSeatAndItsPartner) {
  Deal(0, "HT HT XD KD / PA");
  MarkPlayed("XD");
  std::int16_t own = -1;
  std::int16_t partner = -1;
  engine.CountSureTrumps(0, 2, own, partner);
  EXPECT_EQ(own, 3);
  EXPECT_EQ(partner, 0);

  // With the position read and the parties open, the partner's announced Sau counts for it.
  engine.image.positionReading = 1;
  engine.sauAnnouncer = 2;
  MarkPlayed("KA");
  engine.CountSureTrumps(0, 2, own, partner);
  EXPECT_EQ(partner, 1);
}

}  // namespace
