#include <gtest/gtest.h>

#include <algorithm>

#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_statistics.h"
#include "players/skat/skat_engine.h"
#include "tables/card_play_hints.h"
#include "tables/card_play_hints_pane.h"
#include "tables/last_trick_pane.h"
#include "tables/open_cards_pane.h"
#include "tables/played_cards_pane.h"
#include "tables/score_sheet_pane.h"
#include "tables/statistics_pane.h"
#include "tables/tests/info_table_fixture.h"
#include "tables/tests/info_toolbox.h"

namespace {

using skat_test::NaturalCard;

WindowHandle const kWindow = reinterpret_cast<WindowHandle>(0x1550);

PictureHandle Picture(int id) { return reinterpret_cast<PictureHandle>(static_cast<std::intptr_t>(id)); }

// The card sets as the generated deck has them: normal 118 x 94, reduced 101 x 80, large 100 x 140.
class TestDeck : public DeckPictureSource {
 public:
  int DeckCount() override { return 1; }
  bool SelectDeck(int) override { return true; }
  bool AllowsBigCards() override { return true; }
  bool HasCardPictures() override { return true; }
  bool UpdateSuitNames() override { return false; }
  CardPictureHandle GetDeckPicture(int id) override { return Picture(id); }
  void ReleasePicture(CardPictureHandle) override {}
  RectRecord PictureBounds(CardPictureHandle picture) override {
    const int id = FakeToolbox::IdOf(picture);
    if (id >= 2200) return {0, 0, 100, 140};
    if (id >= 2000) return {0, 0, 118, 94};
    return {0, 0, 101, 80};
  }
};

class InfoPanes : public info_test::InfoTable {
 protected:
  InfoPanes() {
    InstallPaneToolbox(&toolbox);
    session.BindDeckPictures(&deck);
    for (int i = 0; i < kCardPictureCount; ++i) {
      session.cardPicturesA[i] = Picture(2000 + i);
      session.cardPicturesC[i] = Picture(1000 + i);
      session.cardPicturesD[i] = Picture(2200 + i);
    }
    session.screenClass = 2;
    for (int id = 0; id <= 32; ++id) {
      toolbox.Add(2000 + id, 118, 94);
      toolbox.Add(1000 + id, 101, 80);
      toolbox.Add(2200 + id, 100, 140);
    }
  }
  ~InfoPanes() override {
    InstallPaneToolbox(nullptr);
    session.BindDeckPictures(nullptr);
  }
  std::string Name(std::int16_t seat) {
    std::string name;
    table.GetSeatNameText(name, seat);
    return name;
  }

  TestDeck deck;
  InfoToolbox toolbox;
};

TEST_F(InfoPanes, TheLastTrickWithPlacesAndTheWinnerUnderlined) {
  DeclareHerzHand(true);
  SkatLastTrickPane pane;
  pane.Init(&table, &session, kWindow, nullptr);
  // Before the first trick: empty places, no marks.
  pane.Paint({});
  EXPECT_EQ(toolbox.Find("1."), nullptr);
  EXPECT_TRUE(toolbox.PicturesDrawn().empty());

  PlayTrick();
  if (HasFatalFailure()) return;
  toolbox.texts.clear();
  toolbox.drawn.clear();
  pane.Paint({});
  std::int16_t cards[3] = {};
  table.GetLastTrick(cards[0], cards[1], cards[2]);
  // Seats 1, 0, 2 from left to right, each card in its normal picture.
  const std::vector<int> expected = {2000 + cards[1], 2000 + cards[0], 2000 + cards[2]};
  EXPECT_EQ(toolbox.PicturesDrawn(), expected);
  // Seat 1 led: "1." at its place, seat 2 played second, the human last.
  const std::vector<std::string> texts = toolbox.TextsDrawn();
  const std::vector<std::string> marks = {texts[0], texts[2], texts[4]};
  EXPECT_EQ(marks, (std::vector<std::string>{"1.", "3.", "2."}));
  const std::int16_t winner = table.GetLastTrickWinner();
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    const InfoToolbox::Text* name = toolbox.Find(Name(seat));
    ASSERT_NE(name, nullptr) << seat;
    EXPECT_EQ(name->style, seat == winner ? 4 : 0) << seat;
  }
  // The window fits three normal cards with their gaps and the names.
  RectRecord rect;
  pane.GetTableRect(rect);
  EXPECT_EQ(rect.right, 3 * 118 + 20 + 8);
  EXPECT_EQ(rect.bottom, 94 + 30 + 27);
}

// A four-player table as the information windows read it.
class FourPlayerTable : public TableController {
 public:
  void GetLastTrick(std::int16_t& c1, std::int16_t& c2, std::int16_t& c3, std::int16_t& c4) override {
    c1 = cards[0];
    c2 = cards[1];
    c3 = cards[2];
    c4 = cards[3];
  }
  std::int16_t GetLastTrickLeader() override { return leader; }
  std::int16_t GetLastTrickWinner() override { return winner; }
  void GetSeatNameText(std::string& text, std::int16_t seat) override { text = "Seat" + std::to_string(seat); }
  void GetSeatCards(SeatCards& out, std::int16_t seat) override { out = hand; }
  void ArrangeSeatForDisplay(std::int16_t seat) override { ++arranged; }
  std::int16_t cards[4] = {};
  std::int16_t leader = -1, winner = -1;
  SeatCards hand{};
  int arranged = 0;
};

TEST_F(InfoPanes, TheFourPlayerLastTrickInTheEnginesOrder) {
  FourPlayerTable four;
  four.cards[0] = 8;   // the Karo As
  four.cards[1] = 15;  // the Herz 10
  four.cards[2] = 12;  // the Herz Bube
  four.cards[3] = 29;  // the Kreuz Dame
  four.leader = 1;
  four.winner = 3;
  FourPlayerLastTrickPane pane;
  pane.Init(&four, &session, kWindow, nullptr);
  pane.Paint({});
  // Seats 2, 1, 0, 3; the cards in the natural order of the pictures.
  EXPECT_EQ(toolbox.PicturesDrawn(), (std::vector<int>{2000 + 13, 2000 + 12, 2000 + 8, 2000 + 30}));
  const std::vector<std::string> texts = toolbox.TextsDrawn();
  EXPECT_EQ((std::vector<std::string>{texts[0], texts[2], texts[4], texts[6]}),
            (std::vector<std::string>{"2.", "1.", "4.", "3."}));
  EXPECT_EQ(toolbox.Find("Seat3")->style, 4);
  EXPECT_EQ(toolbox.Find("Seat1")->style, 0);
}

TEST_F(InfoPanes, OpenCardsInTwoRowsOrOverlapped) {
  FourPlayerTable four;
  for (int i = 0; i < 12; ++i) four.hand[i] = static_cast<std::uint8_t>(i < 10 ? 1 + i : 0);
  session.fullSizeOwnCards = 0;
  session.superSmallCards = 0;
  FourPlayerOpenCardsPane pane;
  pane.Setup(&four, 1, &session, nullptr, 12);
  pane.window = kWindow;
  EXPECT_EQ(four.arranged, 1);
  RectRecord rect;
  pane.GetTableRect(rect);
  EXPECT_EQ(rect.right, 6 * 119 + 1 + 8 + 2);
  EXPECT_EQ(rect.bottom, 2 * 94 + 3 + 27 + 2);
  pane.Paint({});
  // Twelve places: ten faces and two emptied places.
  EXPECT_EQ(toolbox.PicturesDrawn().size(), 10u);

  // Full-size own cards: one overlapped row of the large pictures, the place after the last one cleared.
  session.fullSizeOwnCards = 1;
  four.hand[3] = 0;  // a card just played
  toolbox.drawn.clear();
  pane.GetTableRect(rect);
  EXPECT_EQ(rect.right, 100 + 11 * (800 / 18) + 12 + 1 + 8 + 2);
  pane.Paint({});
  EXPECT_EQ(toolbox.PicturesDrawn().size(), 9u);
  const FakeToolbox::Drawn& last = toolbox.drawn.back();
  EXPECT_EQ(last.what, "white");
  EXPECT_EQ(last.rect.left, 1 + 8 * (800 / 18 + 1) + 100);
}

TEST_F(InfoPanes, PlayedCardsByTrickWithTheSeatsStyles) {
  DeclareHerzHand(true);
  SkatPlayedCardsPane pane;
  pane.Setup(&table, kWindow, &session);
  pane.Paint({0, 0, 297, 95});
  // Before the first trick only the grid: no trick numbers.
  EXPECT_EQ(toolbox.Find("1"), nullptr);
  PlayTrick();
  if (HasFatalFailure()) return;
  toolbox.texts.clear();
  pane.Paint({0, 0, 297, 95});
  std::int16_t cards[3] = {};
  table.GetLastTrick(cards[0], cards[1], cards[2]);
  const int styles[3] = {0, 4, 5};
  int ones = 0;
  for (const InfoToolbox::Text& t : toolbox.texts) {
    if (t.text != "1") continue;
    ++ones;
    // No card of the first trick is italic: nobody is recorded as its leader.
    EXPECT_EQ(t.style & 2, 0);
    bool matched = false;
    for (int seat = 0; seat < 3; ++seat) {
      const std::uint8_t trump = SkatCardFromDisplayOrder(static_cast<std::uint8_t>(cards[seat]));
      const int suit = (cards[seat] - 1) / 8;
      if (t.x == 62 + 30 * (trump & 7) && t.y == 28 + 20 * suit && t.style == styles[seat]) matched = true;
    }
    EXPECT_TRUE(matched) << t.x << "," << t.y;
  }
  EXPECT_EQ(ones, 3);
  // The human declared: the two Skat cards are shown as 0 in bold.
  int zeros = 0;
  for (const InfoToolbox::Text& t : toolbox.texts) zeros += t.text == "0" && t.style == 1 ? 1 : 0;
  EXPECT_EQ(zeros, 2);
  // The headings of a trump game: the Bube first.
  EXPECT_EQ(toolbox.texts[4].text, " B");
}

// The played cards' row labels and column headings by deck and interface language: the English interface
// labels the rows with list 1501 items 11 to 14 and heads the columns " J", " Q" and "Ace".
TEST_F(InfoPanes, PlayedCardsHeadingsFollowTheDeckAndTheLanguage) {
  DeclareHerzHand(true);
  struct Case {
    bool english, germanDeck;
    const char* firstRow;
    const char* jack;
    const char* queen;
    const char* ace;
  } cases[] = {
      {false, false, "Karo", " B", " D", "As"},
      {false, true, nullptr, " U", " O", "As"},
      {true, false, "Diamonds", " J", " Q", "Ace"},
      {true, true, "Diamonds", " J", " Q", "Ace"},
  };
  for (const Case& c : cases) {
    EnglishInterface = c.english;
    AltSuitNamesFlag = c.germanDeck;
    toolbox.texts.clear();
    SkatPlayedCardsPane pane;
    pane.Setup(&table, kWindow, &session);
    pane.Paint({0, 0, 297, 95});
    ASSERT_GE(toolbox.texts.size(), 12u);
    if (c.firstRow != nullptr) { EXPECT_EQ(toolbox.texts[0].text, c.firstRow) << c.english << c.germanDeck; }
    EXPECT_EQ(toolbox.texts[4].text, c.jack) << c.english << c.germanDeck;
    EXPECT_EQ(toolbox.texts[8].text, c.queen) << c.english << c.germanDeck;
    EXPECT_EQ(toolbox.texts[11].text, c.ace) << c.english << c.germanDeck;
  }
  AltSuitNamesFlag = false;
}

TEST_F(InfoPanes, TheScoreSheetShowsTheGameJustScored) {
  table.scores = true;
  DeclareHerzHand(true);
  for (int trick = 1; trick <= 10 && !table.IsGameDecided(); ++trick) {
    PlayTrick();
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(SkatScoreEntryCount(table.scoreList), 1);
  SkatScoreEntry entry;
  ASSERT_TRUE(GetSkatScoreEntry(table.scoreList, 0, entry));
  toolbox.client = {0, 0, 560, 200};
  ScoreSheetPane pane;
  pane.Setup(&table, kWindow, &session, 0x403, 0x803, nullptr);
  pane.Paint({});
  const InfoToolbox::Text* number = toolbox.Find("1");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->x, 5);
  EXPECT_EQ(number->y, 30);
  const InfoToolbox::Text* game = toolbox.Find("Herz, Hand");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->y, 30);
  // The declarer's points right-aligned at 340 on the line, and again as the total at the foot.
  const std::string points = NumberToText(entry.values[0]);
  int found = 0;
  for (const InfoToolbox::Text& t : toolbox.texts)
    if (t.text == points && t.x + toolbox.MeasureText(points) == 340) ++found;
  EXPECT_EQ(found, 2);
  // The computer seats' labels on the first line.
  EXPECT_NE(toolbox.Find("Normal(E)"), nullptr);
  // Both scroll bars have their ranges: the sheet is wider than the window.
  EXPECT_EQ(toolbox.maxima[0x803], (570 - 560) / 4);
  EXPECT_EQ(toolbox.maxima[0x403], 0);
}

TEST_F(InfoPanes, StatisticsItemsAndClearing) {
  SkatStatistics stats;
  stats.games = 10000;
  stats.gamesWon = 3834;
  stats.expected.declarerTricks = 12;
  WriteSkatStatistics(session, stats);
  SkatStatisticsPane pane;
  pane.Setup(&table, &session, kWindow);
  EXPECT_EQ(toolbox.items[200], "10000");
  EXPECT_EQ(toolbox.items[201], "3834");
  EXPECT_EQ(toolbox.items[208], "90");
  EXPECT_EQ(toolbox.items[223], "(12)");
  // Items 213 to 222 are written as well.
  EXPECT_EQ(toolbox.items.count(222), 1u);

  // Cancel keeps everything.
  services.alertAnswers.push_back(AlertResult::Cancel);
  pane.Command(2);
  EXPECT_EQ(ReadSkatStatistics(session).games, 10000);
  // OK clears the counters; the next paint writes the items again.
  services.alertAnswers.push_back(AlertResult::Ok);
  pane.Command(2);
  EXPECT_EQ(ReadSkatStatistics(session).games, 0);
  pane.Paint({});
  EXPECT_EQ(toolbox.items[200], "0");
  EXPECT_EQ(toolbox.items[208], "100");  // nothing played: the average
}

TEST_F(InfoPanes, HintsOfASeatsCardInATrick) {
  DeclareHerzHand(true);
  CardPlayHintsPane pane;
  toolbox.SetDrawingPort(kWindow);
  pane.Setup(&table, &session, kWindow);
  ASSERT_EQ(toolbox.combos[201].size(), 4u);
  EXPECT_EQ(toolbox.combos[201][1], Name(1));
  // Nothing played yet: no tricks, no text, the card place white.
  EXPECT_TRUE(toolbox.combos[203].empty());
  EXPECT_EQ(toolbox.items[204], "");
  EXPECT_EQ(pane.shownCard, 0);

  for (int trick = 0; trick < 2; ++trick) {
    PlayTrick();
    if (HasFatalFailure()) return;
  }
  toolbox.values[201] = 2;  // seat 1
  pane.Command(201);
  EXPECT_EQ(toolbox.combos[203], (std::vector<std::string>{"1", "2"}));
  toolbox.values[203] = 2;
  pane.Command(203);
  const TrickReason found = LookUpTrickReason(table.engine->SeatMoveLog(1), 2);
  EXPECT_EQ(pane.shownCard, found.card);
  EXPECT_NE(pane.shownCard, 0);
  EXPECT_EQ(toolbox.items[204], ReasonText(found.reason));
  EXPECT_FALSE(toolbox.items[204].empty());
  // The card is drawn in the button's place, vertically centred.
  EXPECT_EQ(toolbox.drawn.back().what, "picture");
  EXPECT_EQ(toolbox.drawn.back().rect.left, 10);
  EXPECT_EQ(toolbox.drawn.back().rect.top, 40 + (100 - 94) / 2);
}

}  // namespace

namespace {

TEST_F(InfoPanes, AnOpenedSkatHandShowsNoPlaceOfACardPlayed) {
  DeclareHerzHand(true);
  session.fullSizeOwnCards = 1;
  session.superSmallCards = 0;
  SkatOpenCardsPane pane;
  pane.Setup(&table, 1, &session, nullptr, 10);
  pane.window = kWindow;
  pane.Paint({});
  EXPECT_EQ(toolbox.PicturesDrawn().size(), 10u);
  PlayTrick();
  if (HasFatalFailure()) return;
  toolbox.drawn.clear();
  pane.Paint({});
  // Nine cards and no back for the place of the card played.
  const std::vector<int> pictures = toolbox.PicturesDrawn();
  EXPECT_EQ(pictures.size(), 9u);
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), 2200), 0);
}

}  // namespace
