// The Doppelkopf table's decisions without a window: the solo list and what a choice declares, the names
// of the kinds of game with both decks, the seats' answers, the poverty exchange's picks, F5, the score
// rows, the game events and the game menu's announcement items.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "frame/settings_image.h"
#include "frame/strings.h"
#include "tables/doko/doko_view_rules.h"
#include "tests/support/fake_services.h"

namespace {

std::vector<std::string> ListTexts(const SoloListFacts& f) {
  std::vector<std::string> texts;
  for (const SoloListEntry& e : SoloListEntries(f)) texts.push_back(LoadListString(kSoloTextList, e.textIndex));
  return texts;
}

TEST(DokoSoloList, ListsTheAllowedSolosWithTheDecksNamesAndTheHumansReservations) {
  SoloListFacts f;
  f.soloKinds = 4 | 2 | 8 | 16 | 128;
  f.withMarriage = true;
  f.throwInHand = true;
  f.povertyAllowed = true;
  EXPECT_EQ(ListTexts(f), (std::vector<std::string>{"***", "Hochzeit", "Farbsolo", "reines Farbsolo", "Bubensolo",
                                                     "Damensolo", "Fleischloser", "Schmeissen (K\xF6nige & 9)",
                                                     "Trumpfarmut"}));
  // A German-suited deck names the solos of its own cards, but not the marriage, the suit solos or the
  // poverty.
  f.germanDeck = true;
  EXPECT_EQ(ListTexts(f), (std::vector<std::string>{"***", "Hochzeit", "Farbsolo", "reines Farbsolo", "Untersolo",
                                                     "Obersolo", "Fleischloser", "Schmeissen (K\xF6nige & 9)",
                                                     "Trumpfarmut"}));
  // A forced solo offers neither the marriage (the human reserved with both Kreuz Damen) nor the throw-in
  // nor the poverty.
  f.forcedSolo = true;
  const std::vector<SoloListEntry> forced = SoloListEntries(f);
  EXPECT_TRUE(std::none_of(forced.begin(), forced.end(), [](const SoloListEntry& e) {
    return e.code == kSoloMarriage || e.code == kSoloThrowIn || e.code == kSoloPoverty;
  }));
  EXPECT_EQ(forced.size(), 6u);
}

TEST(DokoSoloList, AChoiceDeclaresItsKindAndTheSuitKindsNeedASuit) {
  struct Case {
    std::int16_t code;
    int suitBox;
    bool accepted;
    std::int32_t kind, suit;
  } cases[] = {
      {kSoloNone, 2, false, 0, 4},     {kSoloSuit, -1, false, 4, 4},  {kSoloSuit, 1, true, 4, 1},
      {kSoloPureSuit, 3, true, 2, 3},  {7, 0, true, 32, 0},          {8, -1, false, 64, 4},
      {5, -1, true, 8, 4},             {kSoloMarriage, -1, true, 0x2000, 0},
      {kSoloThrowIn, -1, true, 0x10000, 4}, {kSoloPoverty, -1, true, 0x8000, 4},
  };
  for (const Case& c : cases) {
    SoloChoice choice;
    EXPECT_EQ(ReadSoloChoiceOf(c.code, c.suitBox, choice), c.accepted) << c.code;
    if (!c.accepted) continue;
    EXPECT_EQ(choice.kind, c.kind) << c.code;
    EXPECT_EQ(choice.suit, c.suit) << c.code;
  }
}

// The hint's advice by the level it would announce and the moment the engine chose (its style).
TEST(DokoTexts, TheHintsAdviceAndItsMoment) {
  struct Case {
    int level;
    int style;
    bool marriage;
    int note, advice, timing;
  };
  const Case cases[] = {
      {-1, 0, false, 0, 0, 0},      // no announcement
      {0, 0, false, 0, 138, 0},     // Kontra without a moment
      {0, 1, false, 0, 138, 172},   // Kontra at the last moment
      {0, 3, false, 168, 0, 0},     // the silent Kontra request: its note, no Kontra advised
      {1, 1, false, 0, 139, 172},   {1, 2, false, 0, 139, 173}, {1, 2, true, 0, 139, 179},
      {1, 5, false, 0, 139, 174},   {1, 8, false, 0, 139, 175}, {1, 8, true, 0, 139, 178},
      {1, 9, false, 0, 139, 176},   {1, 10, false, 0, 139, 177}, {1, 12, false, 0, 139, 0},
      {2, 1, false, 0, 140, 169},   {2, 2, false, 0, 140, 170}, {2, 3, false, 0, 140, 171},
      {3, 1, false, 0, 141, 0},     {5, 2, false, 0, 143, 0},
  };
  for (const Case& c : cases) {
    const HintAdviceText t = HintAdvice(c.level, c.style, c.marriage);
    EXPECT_EQ(t.note, c.note) << c.level << " " << c.style;
    EXPECT_EQ(t.advice, c.advice) << c.level << " " << c.style;
    EXPECT_EQ(t.timing, c.timing) << c.level << " " << c.style;
  }
}

TEST(DokoTexts, KindNamesWithBothDecks) {
  struct Case {
    std::uint32_t kind;
    int suit;
    bool german;
    const char* name;
  } cases[] = {
      {1, 0, false, "Rufspiel"},          {0, 4, false, "Rufspiel"},
      {4, 0, false, "Karo-Solo"},         {2, 1, false, "reines Herz-Solo"},
      {32, 2, false, "Pik-Buben-Solo"},   {16, 4, false, "Damen-Solo"},
      {0x4000 | 8, 4, false, "Buben-Solo"}, {0x2000, 0, false, "Hochzeit"},
      {0x8000, 0, false, "Kein Spiel"},    {0x10000, 4, false, "Kein Spiel"},
      {0x8001, 0, false, "Rufspiel"},      {8, 4, true, "Unter-Solo"},
      {64, 3, true, "Eicheln-Ober-Solo"},  {2, 1, true, "reines Rot-Solo"},
      {4096, 4, true, "Ober-Unter-K\xF6nig-Solo"}, {0x2000, 0, true, "Hochzeit"},
  };
  for (const Case& c : cases) {
    const char* suits[2][4] = {{"Karo", "Herz", "Pik", "Kreuz"}, {"Schellen", "Rot", "Gr\xFCn", "Eicheln"}};
    const std::string suit = c.suit >= 0 && c.suit <= 3 ? suits[c.german ? 1 : 0][c.suit] : "";
    EXPECT_EQ(FormatGameKindName(c.kind, c.suit, c.german, suit), c.name) << c.kind;
  }
  // The German deck's items stand 14 after the French ones; an unknown kind has none (the view beeps).
  EXPECT_EQ(GameKindTextIndex(8, false).item + 14, GameKindTextIndex(8, true).item);
  EXPECT_EQ(GameKindTextIndex(0x20000, false).item, 0);
}

TEST(DokoTexts, SeatAnswersByPhase) {
  struct Case {
    std::int16_t phase, seat;
    std::int32_t word;
    bool poor;
    std::int16_t povertyAnswer;
    const char* text;
  } cases[] = {
      {1, 1, 0, false, 0, "Gesund"},       {1, 2, 4, false, 0, "Vorbehalt"},
      {2, 1, 0x4004, false, 0, "Ja"},      {2, 1, 4, false, 0, "Nein"},
      {2, 1, 1, false, 0, ""},             {4, 3, 16, false, 0, "Ja"},
      {4, 3, 0x2000, false, 0, "Nein"},    {8, 2, 0x2000, false, 0, "Hochzeit"},
      {8, 0, 0x2000, false, 0, ""},        {32, 1, 0, true, 0, "Trumpfarmut"},
      {32, 2, 0, false, 2, "Ja"},          {32, 3, 0, false, 3, "Nein"},
      {16, 1, 4, false, 0, ""},
  };
  for (const Case& c : cases) {
    SeatAnswerFacts f{c.phase, c.seat, c.word, c.poor, c.povertyAnswer};
    const int item = SeatAnswerText(f);
    EXPECT_EQ(item == 0 ? std::string() : LoadListString(kDokoTextList, item), c.text) << c.phase << " " << c.word;
  }
  EXPECT_EQ(SeatAnswerArea(1, 2), 34);
  EXPECT_EQ(SeatAnswerArea(32, 2), 38);
}

TEST(DokoTexts, ScoreRowsShowTheBockRoundsAsTwoTimes) {
  EXPECT_EQ(LoadListString(kDokoTextList, ScoreRow(0, 1).item), "gewonnen");
  EXPECT_EQ(ScoreRow(0, 1).value, "1");
  EXPECT_EQ(LoadListString(kDokoTextList, ScoreRow(16, 2).item), "Sonderpunkte");
  EXPECT_EQ(LoadListString(kDokoTextList, ScoreRow(17, 3).item), "Bockrunden");
  EXPECT_EQ(ScoreRow(17, 3).value, "2 *");
}

TEST(DokoExchange, NonTrumpCardsGoBackFirstAndTheBoundFollowsTheHand) {
  // With nines: 12 cards, 9 trumps, 3 to return: the three plain cards first.
  EXPECT_FALSE(ExchangePickAllowed(0, ExchangeHandSize(false), 9, true));
  EXPECT_TRUE(ExchangePickAllowed(0, 12, 9, false));
  EXPECT_TRUE(ExchangePickAllowed(3, 12, 9, true));
  // Without nines the hand holds 10 cards: 8 trumps leave 2 plain cards to return first.
  EXPECT_EQ(ExchangeHandSize(true), 10);
  EXPECT_FALSE(ExchangePickAllowed(1, 10, 8, true));
  EXPECT_TRUE(ExchangePickAllowed(2, 10, 8, true));
}

TEST(DokoAnnouncements, F5AnnouncesOnlyTheNextStepOfThePartysFirstLevels) {
  struct Case {
    bool re;
    int level, announcement;
  } cases[] = {{true, -1, 1}, {true, 0, 1}, {true, 1, 2}, {true, 2, -1}, {false, -1, 0},
               {false, 0, 2}, {false, 1, -1}, {false, 2, -1}};
  for (const Case& c : cases) EXPECT_EQ(F5Announcement(c.re, c.level), c.announcement) << c.re << " " << c.level;
}

TEST(DokoEvents, AnswersAnnouncementsAndKinds) {
  EXPECT_EQ(ReservationEvent(4), 1604);
  EXPECT_EQ(ReservationEvent(0), 1603);
  EXPECT_EQ(CompulsorySoloEvent(0x4004), 1640);
  EXPECT_EQ(CompulsorySoloEvent(4), 1641);
  EXPECT_EQ(CompulsorySoloEvent(1), 0);
  EXPECT_EQ(VoluntarySoloEvent(0x2000), 1641);
  EXPECT_EQ(VoluntarySoloEvent(8), 1640);
  EXPECT_EQ(AnnouncementEvent(1), 1531);
  EXPECT_EQ(AnnouncementEvent(5), 1524);
  EXPECT_EQ(GameKindEvent(4, 2, false), 1609);
  EXPECT_EQ(GameKindEvent(4, 2, true), 1613);
  EXPECT_EQ(GameKindEvent(1, 0, false), 1605);
  EXPECT_EQ(GameKindEvent(0x8000, 0, false), 0);
}

std::map<int, bool> Enabled(const DokoMenuFacts& f) {
  std::map<int, bool> enabled;
  for (const MenuStep& step : DokoViewMenuSteps(f))
    if (step.kind == MenuStep::Enable) enabled[step.id] = step.on;
  return enabled;
}

TEST(DokoMenus, TheAnnouncementItemsFollowTheHumansPartyAndLevel) {
  struct Case {
    bool re;
    int level, next;
    std::vector<int> on;
  } cases[] = {
      {true, -1, 1, {1302}},                   {true, 1, 2, {1303, 1304, 1305, 1306}},
      {true, 2, 3, {1304, 1305, 1306}},        {false, -1, 0, {1301}},
      {false, 0, 2, {1303, 1304, 1305, 1306}}, {false, 3, 4, {1305, 1306}},
      {false, -1, 1, {}},
  };
  for (const Case& c : cases) {
    DokoMenuFacts f;
    f.base.tableState = 3;
    f.announcementsAllowed = true;
    f.humanMayAnnounce = true;
    f.humanIsRe = c.re;
    f.partyLevel = c.level;
    f.nextLevel = c.next;
    const std::map<int, bool> enabled = Enabled(f);
    for (int id = 1301; id <= 1306; ++id) {
      const bool expected = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
      // A Kontra-party human whose next level is Re keeps Kontra and Re as they are (no step for them).
      if (!c.re && c.next == 1 && (id == 1301 || id == 1302)) {
        EXPECT_EQ(enabled.count(id), 0u);
        continue;
      }
      EXPECT_EQ(enabled.at(id), expected) << c.re << " " << c.level << " " << id;
    }
  }
}

TEST(DokoMenus, StatesAndTheStoryModesSurcharge) {
  DokoMenuFacts f;
  f.soloKinds = 4;
  f.base.tableState = 2;
  std::map<int, bool> on = Enabled(f);
  EXPECT_TRUE(on.at(1601));
  EXPECT_FALSE(on.at(1609));
  EXPECT_FALSE(on.at(1407));
  EXPECT_FALSE(on.at(1301));
  f.base.tableState = 9;
  on = Enabled(f);
  EXPECT_FALSE(on.at(1201));
  EXPECT_EQ(on.count(1601), 0u);
  f.base.tableState = 3;
  f.base.storyMode = true;
  f.base.surchargeBits = 2;
  f.humanIsRe = true;
  on = Enabled(f);
  EXPECT_FALSE(on.at(1301));
  EXPECT_TRUE(on.at(1302));
  EXPECT_TRUE(on.at(1306));
  EXPECT_TRUE(on.at(1407));
  EXPECT_FALSE(on.at(1208));
  // A league of four offers the next game day and its windows; never the cup or a pairing by hand.
  for (const std::int16_t mode : {kPlainTable, kLeague}) {
    f.base.sessionMode = mode;
    on = Enabled(f);
    for (int id : {1209, 1408, 1409}) EXPECT_EQ(on.at(id), mode == kLeague) << id;
    for (int id : {1208, 1410, 1411}) EXPECT_FALSE(on.at(id)) << id;
  }
}

// Every state of the table decides "Spielweise..." and "Kartenspiele...": the anteroom and the cemetery
// after a room, whose table took them away, offer them again.
TEST(DokoMenus, TheSettingsItemsInEveryState) {
  DokoMenuFacts f;
  f.base.storyMode = true;
  f.base.roomType = 2;
  for (const std::int16_t state : {0, 3, 7, 9}) {
    f.base.tableState = state;
    const std::map<int, bool> on = Enabled(f);
    const bool offered = state == 7 || state == 9;
    EXPECT_EQ(on.at(1103), offered) << state;
    EXPECT_EQ(on.at(1107), offered) << state;
  }
}

}  // namespace
