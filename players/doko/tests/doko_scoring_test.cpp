// The scoring of a finished Doppelkopf game: which party wins by its targets, the items it earns and the
// total, each from a small finished game: who held the Kreuz Damen, the card points, the announcements.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tests/engine_fixture.h"
#include "players/doko/doko_engine.h"

namespace {

struct Item {
  std::int16_t kind;
  std::int16_t value;
  bool operator==(const Item&) const = default;
};

std::vector<Item> ItemsOf(const GameScoreRecord& r) {
  std::vector<Item> items;
  for (int i = 0; i < r.count; ++i) items.push_back({r.items[i].kind, r.items[i].value});
  return items;
}

// A normal game over: the Re seats played the Kreuz Damen, the Re party took `rePoints` (seat 0 all of
// them, seat 2 the rest for Kontra), and the listed announcements were made.
class DokoScoring : public StartedEngineTest<DokoEngine> {
 protected:
  void Finish(std::int16_t reA, std::int16_t reB, int rePoints,
              std::initializer_list<std::pair<std::int16_t, std::int16_t>> announcements = {}) {
    EnginePlayState& play = engine.image.play;
    play.tricks[0].cards[reA] = kKreuzDame;
    play.tricks[1].cards[reB] = kKreuzDame;
    const std::int16_t kontra = (reA != 2 && reB != 2) ? 2 : 3;
    play.pointsTaken[reA] = static_cast<std::int16_t>(rePoints);
    play.pointsTaken[kontra] = static_cast<std::int16_t>(240 - rePoints);
    play.tricksWon[reA] = rePoints > 0 ? 6 : 0;
    play.tricksWon[kontra] = rePoints < 240 ? 6 : 0;
    play.trickNumber = 13;
    for (const auto& [seat, level] : announcements) {
      AnnouncementEntry& e = engine.image.announcements.entries[engine.image.announcements.count++];
      e.seat = seat;
      e.level = level;
    }
    engine.ScoreGame(record);
  }

  GameScoreRecord record;
};

TEST_F(DokoScoring, TheWorkedCases) {
  struct Case {
    const char* name;
    int rePoints;
    std::vector<std::pair<std::int16_t, std::int16_t>> announcements;  // seat 0 and 1 Re, 2 and 3 Kontra
    bool reWins;
    std::vector<Item> items;
    int losersTricks = 6;  // tricks of the side without the points (Kontra's when Re took them all)
  };
  const Case cases[] = {
      {"Re with 121", 121, {}, true, {{0, 1}, {16, 0}}},
      {"Re with 120 loses", 120, {}, false, {{0, 1}, {1, 1}, {16, 0}}},
      // Only Kontra announced: the Re party needs 120.
      {"Kontra announced, Re 120", 120, {{2, 0}}, true, {{0, 1}, {7, 2}, {16, 0}}},
      // Re announced keine 90 and made 140: Kontra wins with 100, which beats no keine 90.
      {"Re keine 90 with 140", 140, {{0, 1}, {0, 2}}, false, {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {16, 0}}},
      // Kontra announced keine 90 and made 140: it missed its target, Re wins below 121.
      {"Kontra keine 90 missed", 100, {{0, 1}, {2, 0}, {2, 2}}, true,
       {{0, 1}, {6, 2}, {7, 2}, {8, 1}, {16, 0}}},
      // An announced Schwarz counts tricks: Re took all 240 points but Kontra one trick of nines. Kontra
      // wins 8: won, against the Kreuz Damen, Re announced 2, Re's four further levels.
      {"Re Schwarz with 240 and a Kontra trick of 0 points", 240, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, false,
       {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {16, 0}}, 1},
      {"Re Schwarz with every trick", 240, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, true,
       {{0, 1}, {6, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {16, 0}}, 0},
      // Kontra's own Schwarz missed by a trick of nines: Re (no level above its Re) wins with nothing.
      {"Kontra Schwarz with 240 and a Re trick of 0 points", 0, {{2, 0}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}, true,
       {{0, 1}, {7, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {16, 0}}, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    EnginePlayState& play = engine.image.play;
    play.tricks[0].cards[0] = kKreuzDame;
    play.tricks[1].cards[1] = kKreuzDame;
    play.pointsTaken[0] = static_cast<std::int16_t>(c.rePoints);
    play.pointsTaken[2] = static_cast<std::int16_t>(240 - c.rePoints);
    play.tricksWon[0] = play.tricksWon[2] = 6;
    if (c.rePoints == 240) play.tricksWon[2] = static_cast<std::int16_t>(c.losersTricks);
    if (c.rePoints == 0) play.tricksWon[0] = static_cast<std::int16_t>(c.losersTricks);
    play.trickNumber = 13;
    for (const auto& [seat, level] : c.announcements) {
      AnnouncementEntry& e = engine.image.announcements.entries[engine.image.announcements.count++];
      e.seat = seat;
      e.level = level;
    }
    record = GameScoreRecord{};
    engine.ScoreGame(record);
    EXPECT_EQ(record.wonByAnnouncements, 1) << c.name;
    EXPECT_EQ(record.winners[0], c.reWins ? 0 : 2) << c.name;
    EXPECT_EQ(ItemsOf(record), c.items) << c.name;
    int sum = 0;
    for (const Item& item : c.items) sum += item.value;
    EXPECT_EQ(record.value, sum) << c.name;
    EXPECT_EQ(record.winnerPoints, c.reWins ? c.rePoints : 240 - c.rePoints) << c.name;
  }
}

// Both parties announced beyond their first level and both missed: neither wins by its targets; the record
// with the greater total is kept, the Kontra record on a tie.
TEST_F(DokoScoring, BothPartiesMissedTheirTargets) {
  Finish(0, 1, 130, {{0, 1}, {0, 2}, {2, 0}, {2, 2}});
  EXPECT_EQ(record.wonByAnnouncements, 0);
  // Both records hold won, Re and Kontra; Re's 130 beats Kontra's keine 90, Kontra's 110 does not.
  EXPECT_EQ(record.winners[0], 0);
  EXPECT_EQ(ItemsOf(record), (std::vector<Item>{{0, 1}, {6, 2}, {7, 2}, {12, 1}, {16, 0}}));
  SetUp();
  Finish(0, 1, 120, {{0, 1}, {0, 2}, {2, 0}, {2, 2}});
  EXPECT_EQ(record.wonByAnnouncements, 0);
  EXPECT_EQ(record.winners[0], 2) << "a tie goes to Kontra";
}

TEST_F(DokoScoring, PointLevelsAndSchwarzNeedEveryTrick) {
  Finish(0, 1, 240);
  EXPECT_EQ(ItemsOf(record), (std::vector<Item>{{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {16, 0}}));
  // The other party won one trick worth nothing: no schwarz.
  engine.image.play.tricksWon[2] = 1;
  record = GameScoreRecord{};
  engine.ScoreGame(record);
  EXPECT_EQ(ItemsOf(record), (std::vector<Item>{{0, 1}, {2, 1}, {3, 1}, {4, 1}, {16, 0}}));
}

TEST_F(DokoScoring, ThrownInAndUntakenPovertyScoreNothing) {
  for (std::int32_t kind : {std::int32_t{kKindThrownIn}, std::int32_t{kKindPoverty}}) {
    SetUp();
    engine.image.gameKind.flags = kind;
    record = GameScoreRecord{};
    record.count = 3;
    engine.ScoreGame(record);
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.value, 0);
    EXPECT_EQ(record.wonByAnnouncements, 1);
  }
}

// One seat held both Kreuz Damen and said nothing: a Farbsolo of that seat, without special tricks.
TEST_F(DokoScoring, ASilentSoloIsTheSeatsFarbsolo) {
  engine.rules.Settings()->specialPoints[0] = 1;
  Finish(1, 1, 150);
  EXPECT_EQ(engine.image.gameKind.flags, kKindSuitSolo);
  EXPECT_EQ(engine.image.declarerSeat, 1);
  EXPECT_EQ(record.winners[0], 1);
  EXPECT_EQ(ItemsOf(record), (std::vector<Item>{{0, 1}})) << "no special tricks in a solo";
}

TEST_F(DokoScoring, SpecialTricksCountNetForTheRecordsParty) {
  TestRules& r = rules;
  r.settings.specialPoints[0] = 1;  // Fuchs caught
  r.settings.specialPoints[3] = 1;  // Kreuz Bube caught
  EnginePlayState& play = engine.image.play;
  // Trick 3: Kontra seat 2 catches Re seat 0's Fuchs; trick 4: Re seat 1 catches Kontra seat 3's Karlchen.
  play.tricks[2].cards[0] = kKaroAce;
  play.tricks[2].winner = 2;
  play.tricks[3].cards[3] = kKreuzBube;
  play.tricks[3].winner = 1;
  play.tricks[4].cards[3] = kKaroAce;  // won by its own party: no catch
  play.tricks[4].winner = 2;
  play.specialTricks[0] = {1, DokoEngine::kFourFull};
  play.specialTrickCount = 1;
  Finish(0, 1, 130);
  // Re: the Doppelkopf and the Karlchen +2, the Fuchs -1.
  EXPECT_EQ(ItemsOf(record), (std::vector<Item>{{0, 1}, {16, 1}}));
}

// Kontra wins after every announcement of both parties up to schwarz, with a schwarz: 21 items before the
// Bock item. The record keeps 20 places: an item of a kind held already adds to it, and the total stays.
TEST_F(DokoScoring, TwentyOneItemsAndBockStayWithinTwentyPlaces) {
  std::initializer_list<std::pair<std::int16_t, std::int16_t>> all = {
      {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {2, 0}, {2, 2}, {2, 3}, {2, 4}, {2, 5}};
  Finish(0, 1, 0, all);
  ASSERT_EQ(record.winners[0], 2);
  EXPECT_LE(record.count, kMaxScoreItems);
  // won, against the Kreuz Damen, Kontra 2, Re 2, four point levels, 2 x (keine 90 .. schwarz), the four
  // beaten announcements, special tricks 0.
  EXPECT_EQ(record.value, 1 + 1 + 2 + 2 + 4 + 8 + 4);
  int sum = 0;
  for (int i = 0; i < record.count; ++i) sum += record.items[i].value;
  EXPECT_EQ(sum, record.value);
  const std::int16_t value = record.value;
  engine.AddScoreItem(record, kItemBockGame, value);
  EXPECT_LE(record.count, kMaxScoreItems);
  EXPECT_EQ(engine.SumScoreItems(record), 2 * value);
  EXPECT_EQ(record.items[record.count - 1].kind, kItemBockGame);
}

}  // namespace
