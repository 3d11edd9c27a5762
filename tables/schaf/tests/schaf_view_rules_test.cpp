// The Schafkopf table's decisions without a window: the game list, what an entry declares, the names of the
// kinds of game, the game events and the game menu.
#include <gtest/gtest.h>

#include "frame/strings.h"
#include "tables/schaf/schaf_view_rules.h"

namespace {

std::vector<std::int16_t> Games(const GameChoiceFacts& f) {
  std::vector<std::int16_t> games;
  for (const GameChoiceEntry& e : GameChoiceEntries(f)) games.push_back(e.game);
  return games;
}

constexpr std::int32_t kAllSolos = 0x1FFE;

TEST(SchafGameList, TheGamesOfferedAfterTheBestDeclaration) {
  using G = std::vector<std::int16_t>;
  const struct {
    const char* what;
    std::int16_t mode;
    std::int32_t best;
    std::int32_t soloKinds;
    bool withTout, mayCall, compulsory;
    G expected;
  } rows[] = {
      // Without the calling game only the Farbsolo is listed.
      {"two partner cards", 1, 0, kAllSolos, true, true, false, {15}},
      {"fixed partners", 0, 0x8, kAllSolos, false, true, false, {15}},
      // Nobody declared: the partner game when an As may be called, every allowed solo, Betteln last.
      {"nothing declared", 2, 0, 0x80 | 0x4 | 0x8 | 0x2, false, true, false, {-1, 2, 15, 16, 25, 26}},
      {"no As to call", 2, 0, 0x4, false, false, false, {-1, 15}},
      {"a compulsory solo", 2, 0, 0x4, false, true, true, {-1, 15}},
      // A König-Tout (rank 18): only the Toutes above it, the Farbsolo, Wenz and Geier Tout; no plain game.
      {"a König-Tout", 2, 0x800 | 0x10000, kAllSolos | 0x80, true, true, false, {-1, 4, 5, 6}},
      // A plain Farbsolo (rank 45) with Tout: "Sie", the Tout row; no plain game outranks it.
      {"the Tout row from rank 30", 2, 0x4, 0x4 | 0x8, true, true, false, {-1, 3, 4, 5}},
      // A Buben-Damen-Solo (rank 51): the solos above it, the Damen-Buben-Solo (49) among them, not itself.
      {"a Buben-Damen-Solo", 2, 0x400, kAllSolos | 0x80, false, true, false, {-1, 15, 16, 17, 18, 20, 21}},
      // Betteln (56) ranks below every solo: after one it is not offered, after it every solo is.
      {"after a solo", 2, 0x1000, 0x4 | 0x80, false, true, false, {-1, 15}},
      {"after Betteln", 2, 0x80, 0x4 | 0x8 | 0x80, false, true, false, {-1, 15, 16}},
  };
  for (const auto& row : rows) {
    GameChoiceFacts f;
    f.partnershipMode = row.mode;
    f.best = row.best;
    f.soloKinds = row.soloKinds;
    f.withTout = row.withTout;
    f.humanMayCall = row.mayCall;
    f.humanCompulsory = row.compulsory;
    EXPECT_EQ(Games(f), row.expected) << row.what;
  }
  // The German-suited deck names the same games from item 31 on ("Wenzsolo").
  GameChoiceFacts german;
  german.soloKinds = 0x8;
  german.germanDeck = true;
  const std::vector<GameChoiceEntry> entries = GameChoiceEntries(german);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(LoadListString(kGameChoiceList, entries[1].textIndex), "Wenzsolo");
  EXPECT_EQ(LoadListString(kGameChoiceList, entries[0].textIndex), "***");
}

TEST(SchafGameList, WhatAnEntryDeclares) {
  const struct {
    std::int16_t game;
    int suitBox;
    std::int16_t mode;
    bool accepted;
    std::int32_t kind, suit;
  } rows[] = {
      {2, -1, 2, true, 0x1, 1},           // the partner game with the rules' trump suit (Herz)
      {-1, -1, 2, false, 0, 4},           // "***" in the calling game beeps
      {-1, 2, 1, true, 0x4, 2},           // no entry outside it: the Farbsolo of the suit box
      {15, -1, 2, false, 0, 4},           // a Farbsolo without a suit beeps
      {4, 0, 2, true, 0x10004, 0},        // Farbsolo Tout
      {16, -1, 2, true, 0x8, 4},          // Wenz, no suit
      {9, -1, 2, true, 0x10100, 4},       // Bube-König-Solo Tout
      {25, 3, 2, true, 0x2, 3},           // reines Farbsolo
      {3, -1, 2, true, 0x20000, 4},       // Sie
      {26, -1, 2, true, 0x80, 4},         // Betteln
  };
  for (const auto& row : rows) {
    SchafChoice choice;
    EXPECT_EQ(ReadGameChoiceOf(row.game, row.suitBox, row.mode, 1, choice), row.accepted) << row.game;
    if (!row.accepted) continue;
    EXPECT_EQ(choice.kind, row.kind) << row.game;
    EXPECT_EQ(choice.suit, row.suit) << row.game;
  }
  for (std::int16_t game : {4, 12, 13, 14, 15, 23, 24, 25}) EXPECT_TRUE(GameNeedsSuit(game)) << game;
  for (std::int16_t game : {-1, 2, 3, 5, 11, 16, 22, 26}) EXPECT_FALSE(GameNeedsSuit(game)) << game;
}

TEST(SchafTexts, TheNamesOfTheKindsOfGame) {
  const struct {
    std::uint32_t kind;
    std::int16_t mode, allPass;
    bool german;
    const char* suit;
    const char* called;
    const char* expected;
  } rows[] = {
      {0x1, 2, 0, false, "", "Herz", "RufspielHerz"},
      {0x1, 2, 0, false, "", "", "Rufspiel"},
      {0x1, 1, 0, false, "", "", "2-Karten-Partei"},
      {0x4, 2, 0, false, "Pik", "", "Pik-Solo"},
      {0x2, 2, 0, false, "Kreuz", "", "reines Kreuz-Solo"},
      {0x4 | 0x10000, 2, 0, false, "Pik", "", "Pik-Solo Tout"},
      {0x8, 2, 0, true, "", "", "Wenz-Solo"},
      {0x20, 2, 0, true, "Gras", "", "Gras-Wenz-Solo"},
      {0x80, 2, 0, false, "", "", "Betteln"},
      {0x8000, 2, 2, false, "", "", "Ramsch"},
      {0x8000, 2, 3, false, "", "", "Leaster"},
      {0x2000, 1, 0, false, "", "", "Hochzeit"},
      {0x20000, 2, 0, false, "", "", "Sie"},
      {0, 2, 0, false, "", "", "Weiter"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(FormatSchafKindName(row.kind, row.mode, row.allPass, row.german, row.suit, row.called), row.expected)
        << std::hex << row.kind;
  EXPECT_EQ(SchafKindTextIndex(0x4000, 2, 0, false).item, 6);  // the lead mark alone names no game
}

// The game list's König games keep their umlaut (list 2750: game 9 and 20, and 30 further on for the
// German-suited deck).
TEST(SchafTexts, TheGameListWritesKoenigWithItsUmlaut) {
  EXPECT_EQ(LoadListString(kGameChoiceList, 9), "Buben-K\xF6nigsolo Tout");
  EXPECT_EQ(LoadListString(kGameChoiceList, 20), "Buben-K\xF6nigsolo");
  EXPECT_EQ(LoadListString(kGameChoiceList, 39), "Wenz-K\xF6nigsolo Tout");
  EXPECT_EQ(LoadListString(kGameChoiceList, 50), "Wenz-K\xF6nigsolo");
  for (int item = 1; item <= 56; ++item)
    EXPECT_EQ(LoadListString(kGameChoiceList, item).find("Konig"), std::string::npos) << item;
}

TEST(SchafTexts, RefusedCardsScoreRowsAndEvents) {
  EXPECT_EQ(LoadListString(kSchafTextList, RefusedCardText(2)), "Sie m\xFCssen Ihr Ruf-As nehmen!");
  EXPECT_EQ(LoadListString(kSchafTextList, RefusedCardText(5)),
            "Sie d\xFCrfen die Ruffarbe nicht nehmen! Eine Karte m\xFCssen Sie behalten.");
  EXPECT_EQ(RefusedCardText(0), 0);
  EXPECT_EQ(RefusedCardText(1), 0);
  const SchafScoreRow bock = SchafScoreRowOf(17, 2);
  EXPECT_EQ(LoadListString(bock.list, bock.item), "Bockrunden");
  EXPECT_EQ(bock.value, "2 *");
  const SchafScoreRow pot = SchafScoreRowOf(9 + 512 * 2, 40);
  EXPECT_EQ(LoadListString(pot.list, pot.item), "(Stock)");
  EXPECT_TRUE(pot.inParentheses);
  EXPECT_EQ(LoadListString(kSchafTextList, SchafScoreRowOf(10, 1).item), "Durchmarsch");
  // A computer seat's Farbsolo: 1607 + suit, German-suited 1611 + suit; the called Sau of a Rufspiel.
  EXPECT_EQ(SchafKindEvent(0x4, 2, -1, false), 1609);
  EXPECT_EQ(SchafKindEvent(0x4, 2, -1, true), 1613);
  EXPECT_EQ(SchafKindEvent(0x1, 1, 3, false), 1773);
  EXPECT_EQ(SchafKindEvent(0x1, 1, -1, false), 1605);
  EXPECT_EQ(SchafKindEvent(0x8 | 0x10000, 0, -1, true), 1738);
  EXPECT_EQ(SchafKindEvent(0x20000, 0, -1, false), 1705);
  EXPECT_EQ(SchafAnnouncementEvent(8), 1784);
  EXPECT_EQ(SchafAnnouncementEvent(9), 1786);
}

bool EnabledIn(const std::vector<MenuStep>& steps, int id) {
  bool on = false;
  for (const MenuStep& s : steps)
    if (s.kind == MenuStep::Enable && s.id == id) on = s.on;
  return on;
}

TEST(SchafMenus, TheDoublingsFollowThePartyAndTheCount) {
  SchafMenuFacts f;
  f.base.tableState = 3;
  f.kontraRe = true;
  f.supResup = true;
  f.humanMayAnnounce = true;
  const struct {
    bool declarerParty;
    int count;
    int enabled;  // the one of 301..304 on, 0 none
  } rows[] = {{false, 0, 301}, {true, 0, 0}, {true, 1, 302}, {false, 2, 303}, {true, 3, 304}, {false, 3, 0}};
  for (const auto& row : rows) {
    f.humanIsDeclarerParty = row.declarerParty;
    f.announcementCount = row.count;
    const std::vector<MenuStep> steps = SchafViewMenuSteps(f);
    for (int id = 301; id <= 304; ++id)
      EXPECT_EQ(EnabledIn(steps, id), id == row.enabled) << id << " count " << row.count;
  }
  // No doubling once the human has played a card, and none without the rule.
  f.humanMayAnnounce = false;
  f.announcementCount = 0;
  f.humanIsDeclarerParty = false;
  EXPECT_FALSE(EnabledIn(SchafViewMenuSteps(f), 301));
  // "Restkarten sicher" never in the human's own Betteln; the hints only in card play.
  f.humanPlaysBetteln = true;
  EXPECT_FALSE(EnabledIn(SchafViewMenuSteps(f), 408));
  EXPECT_TRUE(EnabledIn(SchafViewMenuSteps(f), 508));
  f.base.tableState = 1;
  EXPECT_FALSE(EnabledIn(SchafViewMenuSteps(f), 508));
  EXPECT_TRUE(EnabledIn(SchafViewMenuSteps(f), 401));
  // In the story mode the rules dialog only while F4 is held.
  f.base.storyMode = true;
  f.base.roomType = 3;
  EXPECT_FALSE(EnabledIn(SchafViewMenuSteps(f), 1103));
  f.base.f4Held = true;
  EXPECT_TRUE(EnabledIn(SchafViewMenuSteps(f), 1103));
  // State 9: the game's items off.
  f.base.tableState = 9;
  EXPECT_FALSE(EnabledIn(SchafViewMenuSteps(f), 505));
  // A room's table takes the game choice away; the anteroom and the cemetery give both back.
  f.base.f4Held = false;
  for (const std::int16_t state : {3, 7, 9}) {
    f.base.tableState = state;
    EXPECT_EQ(EnabledIn(SchafViewMenuSteps(f), 1107), state != 3) << state;
    EXPECT_EQ(EnabledIn(SchafViewMenuSteps(f), 1103), state != 3) << state;
  }
}

}  // namespace
