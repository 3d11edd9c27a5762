// Kontra, Re, Supra and Resupra: only before the seat's first card, never in Betteln, Ramsch or a
// Hochzeit, Supra and Resupra only with their rule, and the hand tests by trumps and tricks.
#include "players/schaf/tests/schaf_fixture.h"

namespace {

// A Rufspiel deal, Herz trumps; seat 0 calls the Pik As, which seat 2 holds.
const char* const kDoublingsDeal[4] = {"XB P7 K8 HD HK KA XA X9", "XD PD KD PB HB KB HA HT", "PA P8 KK K9 XT X7 H7 H8",
                              "PK P9 PT KT K7 XK X8 H9"};

}  // namespace

class SchafDoublingTest : public SchafTest {
 protected:
  void Rufspiel() {
    Game(kKindRufspiel, kHerz);
    for (int s = 0; s < 4; ++s) Deal(s, kDoublingsDeal[s]);
    SchafTest::Rufspiel(0, kPik);
  }
  void Solo(std::int32_t kind, std::int32_t trumpSuit) {
    Game(kind, trumpSuit);
    for (int s = 0; s < 4; ++s) Deal(s, kDoublingsDeal[s]);
    engine.image.play.firstTeam[0] = 0;
    engine.image.declarerSeat = 0;
    for (int s = 0; s < 4; ++s) {
      engine.image.seats[s].row[kRowOwnParty] = s == 0 ? 1 : 0;
      if (s > 0) engine.image.play.secondTeam[s - 1] = static_cast<std::int16_t>(s);
    }
  }
  bool Kontra(int seat) {
    std::int16_t level = -1;
    return engine.DecideKontra(static_cast<std::int16_t>(seat), level) && level == kLevelKontra;
  }
  bool Ask(int seat) {
    bool wait = false;
    return engine.DecideAnnouncementForSeat(static_cast<std::int16_t>(seat), wait);
  }
};

TEST_F(SchafDoublingTest, NoDoublingAfterTheFirstCardNorInGamesWithoutOne) {
  Rufspiel();
  ASSERT_TRUE(Kontra(1));  // seven trumps against the caller
  Play(0, "P7");
  Play(1, "HT");
  EXPECT_FALSE(engine.MayAnnounceNow(1));
  EXPECT_FALSE(Kontra(1));
  EXPECT_TRUE(engine.MayAnnounceNow(2));

  const struct {
    const char* what;
    std::int32_t kind;
  } games[] = {{"Betteln", kKindBetteln}, {"Ramsch", kKindAllPassed | kKindRufspiel}, {"Hochzeit", kKindHochzeit}};
  for (const auto& game : games) {
    NewDeal();
    Solo(game.kind, game.kind == kKindBetteln ? 4 : kHerz);
    EXPECT_FALSE(Kontra(1)) << game.what;
  }
  rules.kontraRe = 0;
  NewDeal();
  Rufspiel();
  EXPECT_FALSE(Kontra(1));
}

TEST_F(SchafDoublingTest, TheLevelsComeInTheirOrderAndSupraNeedsItsRule) {
  Rufspiel();
  // Re and Resupra answer a doubling only.
  std::int16_t level = -1;
  EXPECT_FALSE(engine.DecideRe(0, level));
  EXPECT_FALSE(engine.DecideResupra(0, level));
  ASSERT_TRUE(Ask(1));
  EXPECT_EQ(engine.image.announcements.entries[0].level, kLevelKontra);
  // The caller's side answers with Re when its hand is worth it; the count then asks the opponents for Supra.
  engine.image.announcements.count = 2;
  engine.image.announcements.entries[1] = AnnouncementEntry{kLevelRe, 0, 1, 2, 1};
  rules.supResup = 0;
  EXPECT_FALSE(Ask(3));
  EXPECT_FALSE(Ask(1));
  rules.supResup = 1;
  EXPECT_TRUE(Ask(1));
  EXPECT_EQ(engine.image.announcements.entries[2].level, kLevelSupra);
}

TEST_F(SchafDoublingTest, TheSoloistAnswersByTheRatingOfItsGame) {
  Solo(kKindSuitSolo, kHerz);
  // Its Farbsolo in Herz was rated 16.
  engine.image.seats[0].row[kRowKindQuality + 4] = 16;
  engine.image.announcements.count = 1;
  engine.image.announcements.entries[0] = AnnouncementEntry{kLevelKontra, 1, 1, 2, 1};
  std::int16_t level = -1;
  EXPECT_TRUE(engine.DecideRe(0, level));
  EXPECT_EQ(level, kLevelRe);
  engine.image.announcements.count = 3;
  EXPECT_FALSE(engine.DecideResupra(0, level));
  engine.image.seats[0].row[kRowKindQuality + 4] = 8;
  EXPECT_TRUE(engine.DecideResupra(0, level));
}

TEST_F(SchafDoublingTest, HandTestsByTrumpsAndTricks) {
  const struct {
    const char* what;
    std::int32_t kind;
    std::int32_t trumpSuit;
    const char* hand;  // seat 1, an opponent
    bool kontra;
  } rows[] = {
      {"seven trumps of the Rufspiel, few sure tricks", kKindRufspiel, kHerz, "XD PD KD PB HB KB HT K7", true},
      {"five trumps against a Farbsolo", kKindSuitSolo, kHerz, "PD KD HD HT H9 K7 P9 X8", false},
      {"the same trumps against a Rufspiel", kKindRufspiel, kHerz, "PD KD HD HT H9 K7 P9 X8", true},
      // Many sure tricks: the trump count alone decides, above a quarter of the trumps.
      {"three top trumps and the Asse of a Rufspiel", kKindRufspiel, kHerz, "XD PD HD KA PA XA KT PT", false},
      {"four top trumps and the Asse of a Rufspiel", kKindRufspiel, kHerz, "XD PD HD KD KA PA XA KT", true},
      {"two Buben and the Asse against a Wenz", kKindBubenSolo, 4, "XB PB KA PA XA HA KT PT", true},
      {"one Bube and the Asse against a Wenz", kKindBubenSolo, 4, "XB KA PA XA HA KT PT HT", false},
  };
  for (const auto& row : rows) {
    NewDeal();
    Game(row.kind, row.trumpSuit);
    Deal(0, "H7 H8 K8 K9 P7 P8 X7 X9");
    Deal(1, row.hand);
    engine.image.play.firstTeam[0] = 0;
    engine.image.seats[0].row[kRowOwnParty] = 1;
    if (row.kind != kKindRufspiel) {
      engine.image.declarerSeat = 0;
      for (int s = 1; s < 4; ++s) engine.image.play.secondTeam[s - 1] = static_cast<std::int16_t>(s);
    }
    EXPECT_EQ(Kontra(1), row.kontra) << row.what;
  }
}

TEST_F(SchafDoublingTest, TheShortDeckCountsTheTricksLeftFromSixCards) {
  rules.shortDeck = 1;
  NewDeal();
  Game(kKindRufspiel, kHerz);
  Deal(0, "H9 HK K9 KK P9 PK");
  // Four trumps and two Asse: two sure tricks leave four to come of six cards, so the trumps decide (the
  // count of eight cards would leave six, and the hand would fail the As-and-10 test).
  Deal(1, "HB KB HA HT KA PA");
  engine.image.play.firstTeam[0] = 0;
  engine.image.seats[0].row[kRowOwnParty] = 1;
  EXPECT_TRUE(Kontra(1));
  Deal(1, "HB HA HT KA PA PK");
  EXPECT_FALSE(Kontra(1));
}
