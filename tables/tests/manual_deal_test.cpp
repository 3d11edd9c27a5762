#include "tables/manual_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "games/schaf/schaf_table_controller.h"
#include "games/skat/skat_declaration_word.h"
#include "games/skat/skat_table_controller.h"
#include "tables/card_orders.h"
#include "tables/tests/fake_toolbox.h"

namespace {

constexpr int kCardW = 40, kCardH = 60;

// Every card from the deck into the hands, the first free hand place each time (as double clicks do).
void DealEverything(ManualDealView& editor) {
  for (int i = 0; i < editor.cardCount; ++i)
    if (editor.deckPlaces[i] != 0) {
      ASSERT_TRUE(editor.MoveCard(kFirstDeckPlace + i, kFirstDeckPlace + i, true));
    }
}

// A seat's cards, sorted, from `count` places.
std::vector<int> Sorted(const std::uint8_t* places, int count) {
  std::vector<int> cards;
  for (int i = 0; i < count; ++i)
    if (places[i] != 0) cards.push_back(places[i]);
  std::sort(cards.begin(), cards.end());
  return cards;
}

// The centre of a place.
PointRecord Centre(const ManualDealView& editor, int place) {
  const RectRecord r = editor.RectOf(place);
  return PointRecord{(r.top + r.bottom) / 2, (r.left + r.right) / 2};
}

TEST(ManualDeal, DecksOfEveryGame) {
  struct Case {
    DealGame game;
    int count;
    int lowestRank;  // within a suit, engine order (3 the 9, 4 the Bube)
    int copies;
  };
  for (const Case& c : {Case{DealGame::Skat, 32, 1, 1}, Case{DealGame::Doppelkopf, 48, 3, 2},
                        Case{DealGame::Doppelkopf, 40, 4, 2}, Case{DealGame::Schafkopf, 32, 1, 1},
                        Case{DealGame::Schafkopf, 24, 3, 1}}) {
    ManualDealView editor;
    editor.InitDeal(c.game, static_cast<std::int16_t>(c.count), kCardW, kCardH, 768);
    std::vector<int> expected;
    for (int s = 0; s < 4; ++s)
      for (int r = c.lowestRank; r <= 8; ++r)
        for (int k = 0; k < c.copies; ++k) expected.push_back(8 * s + r);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Sorted(editor.deckPlaces, kDealEditorPlaces), expected) << c.count;
    EXPECT_EQ(Sorted(editor.handPlaces, kDealEditorPlaces), std::vector<int>{}) << c.count;
    // A page is a suit.
    const int perPage = c.count / 4;
    for (int i = 0; i < c.count; ++i) EXPECT_EQ((editor.deckPlaces[i] - 1) / 8, i / perPage) << c.count << " " << i;
    EXPECT_FALSE(editor.IsDealComplete());
    DealEverything(editor);
    EXPECT_TRUE(editor.IsDealComplete()) << c.count;
    // Nothing is left to move: a double click on a full side beeps.
    EXPECT_FALSE(editor.MoveCard(kFirstDeckPlace, kFirstDeckPlace, true));
  }
}

TEST(ManualDeal, MovesBetweenDeckAndHands) {
  ManualDealView editor;
  editor.InitDeal(DealGame::Skat, 32, kCardW, kCardH, 768);
  const std::uint8_t first = editor.deckPlaces[0];
  // A drop on an empty hand place moves the card there; on an occupied one nothing moves.
  ASSERT_TRUE(editor.MoveCard(kFirstDeckPlace, kFirstHandPlace + 5, false));
  EXPECT_EQ(editor.handPlaces[5], first);
  EXPECT_EQ(editor.deckPlaces[0], 0);
  EXPECT_FALSE(editor.MoveCard(kFirstDeckPlace + 1, kFirstHandPlace + 5, false));
  EXPECT_EQ(editor.handPlaces[5], first);
  EXPECT_NE(editor.deckPlaces[1], 0);
  // From hand to hand.
  ASSERT_TRUE(editor.MoveCard(kFirstHandPlace + 5, kFirstHandPlace + 31, false));
  EXPECT_EQ(editor.handPlaces[31], first);
  // A deck card dropped on the deck stays; a hand card dropped on the deck goes to the first free place
  // from there on, round the deck.
  EXPECT_FALSE(editor.MoveCard(kFirstDeckPlace + 1, kFirstDeckPlace + 0, false));
  ASSERT_TRUE(editor.MoveCard(kFirstDeckPlace + 3, kFirstHandPlace + 0, false));
  ASSERT_TRUE(editor.MoveCard(kFirstHandPlace + 31, kFirstDeckPlace + 20, false));
  EXPECT_EQ(editor.deckPlaces[0], first);  // 20 onwards are full: round to place 1
  // A double click on a hand card sends it to the first free deck place.
  ASSERT_TRUE(editor.MoveCard(kFirstHandPlace + 0, kFirstHandPlace + 0, true));
  EXPECT_NE(editor.deckPlaces[3], 0);
  EXPECT_EQ(editor.handPlaces[0], 0);
  // Reset: the full deck again.
  editor.MoveCard(kFirstDeckPlace + 7, kFirstHandPlace + 9, false);
  editor.FillDeck();
  for (int i = 0; i < 32; ++i) EXPECT_EQ(editor.deckPlaces[i], i + 1);
}

TEST(ManualDeal, HitTestsByPageAndOccupation) {
  // A screen too low for the whole deck: one page at a time.
  ManualDealView editor;
  editor.InitDeal(DealGame::Skat, 32, kCardW, kCardH, 400);
  ASSERT_FALSE(editor.largeLayout);
  editor.SetPage(2);
  // The first position of page 2 is deck place 17, drawn where place 1 and place 25 are drawn too.
  const PointRecord p = Centre(editor, kFirstDeckPlace + 16);
  EXPECT_EQ(Centre(editor, kFirstDeckPlace), p);
  EXPECT_EQ(editor.HitTestPlace(p.v, p.h, true), kFirstDeckPlace + 16);
  editor.SetPage(0);
  EXPECT_EQ(editor.HitTestPlace(p.v, p.h, true), kFirstDeckPlace);
  // A taken deck place answers only when empty places are asked for too.
  editor.MoveCard(kFirstDeckPlace, kFirstHandPlace, false);
  EXPECT_EQ(editor.HitTestPlace(p.v, p.h, true), 0);
  EXPECT_EQ(editor.HitTestPlace(p.v, p.h, false), kFirstDeckPlace);
  // A hand place: occupied for a click, empty for a drop.
  const PointRecord hand = Centre(editor, kFirstHandPlace);
  EXPECT_EQ(editor.HitTestPlace(hand.v, hand.h, true), kFirstHandPlace);
  EXPECT_EQ(editor.HitTestPlace(hand.v, hand.h, false), 0);
  const PointRecord skat = Centre(editor, kFirstHandPlace + 31);
  EXPECT_EQ(editor.HitTestPlace(skat.v, skat.h, false), kFirstHandPlace + 31);
  EXPECT_EQ(editor.HitTestPlace(-5, -5, false), 0);

  // Tall enough: the whole deck at once, every place hit where it is drawn.
  ManualDealView large;
  large.InitDeal(DealGame::Skat, 32, kCardW, kCardH, 1024);
  ASSERT_TRUE(large.largeLayout);
  for (int i = 0; i < 32; ++i) {
    const PointRecord c = Centre(large, kFirstDeckPlace + i);
    EXPECT_EQ(large.HitTestPlace(c.v, c.h, true), kFirstDeckPlace + i);
  }
}

bool Apart(const RectRecord& a, const RectRecord& b) {
  return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

// Every place and button lies in the dialog; nothing covers another, except the cards of one Skat row,
// which close up (the later one on top).
TEST(ManualDeal, PlacesNeverOverlapAndStayInTheDialog) {
  for (auto [game, count] : {std::pair{DealGame::Skat, 32}, std::pair{DealGame::Doppelkopf, 48},
                             std::pair{DealGame::Doppelkopf, 40}, std::pair{DealGame::Schafkopf, 32},
                             std::pair{DealGame::Schafkopf, 24}}) {
    for (auto [w, h] : {std::pair{kCardW, kCardH}, std::pair{76, 60}, std::pair{101, 80}}) {
      for (int screen : {400, 1024}) {
        ManualDealView editor;
        editor.InitDeal(game, static_cast<std::int16_t>(count), w, h, screen);
        const PointRecord size = editor.ClientSize();
        struct Shown {
          RectRecord rect;
          int row;  // a Skat hand row (0 to 2), -1 otherwise
        };
        std::vector<Shown> shown;
        for (int i = 0; i < count; ++i) {
          if (editor.IsDeckPlaceShown(i)) shown.push_back({editor.deckRects[i], -1});
          shown.push_back({editor.handRects[i], game == DealGame::Skat && i < 30 ? i / 10 : -1});
        }
        for (int id : {kDealOk, kDealCancel, kDealReset}) shown.push_back({editor.ControlRect(id), -1});
        const std::size_t inside = shown.size();
        // The row above the deck: the shown page buttons, the first player's label and list.
        const int row[] = {kDealPageKaro, kDealPageKaro + 3, kDealFirstPlayerLabel, kDealFirstPlayer};
        for (int id : row)
          if (editor.ControlRect(id).right > 0) shown.push_back({editor.ControlRect(id), -1});
        for (std::size_t a = 0; a < shown.size(); ++a) {
          if (a < inside) {
            EXPECT_LE(shown[a].rect.right, size.h) << count << " " << w << " " << a;
            EXPECT_LE(shown[a].rect.bottom, size.v) << count << " " << w << " " << a;
          }
          for (std::size_t b = a + 1; b < shown.size(); ++b) {
            if (shown[a].row >= 0 && shown[a].row == shown[b].row) continue;
            EXPECT_TRUE(Apart(shown[a].rect, shown[b].rect)) << count << " " << w << " places " << a << " and " << b;
          }
        }
      }
    }
  }
}

// The Skat editor as its dialog was drawn: 10w + 20 by 4h + 111 (the whole deck: 3h - 15 higher), the
// deck from (5, 50) a page at a time or from (5, 25) all four rows, three rows of hands 27 pixels below it
// with the two Skat places beside the middle row under "Skat", and OK, Abbrechen and Reset at the right
// edge 35, 65 and 95 pixels down.
TEST(ManualDeal, TheSkatLayout) {
  constexpr int w = 76, h = 60;
  ManualDealView small;
  small.InitDeal(DealGame::Skat, 32, w, h, 500, 1024);
  ASSERT_FALSE(small.largeLayout);
  EXPECT_EQ(small.ClientSize(), (PointRecord{4 * h + 111 + 5, 10 * w + 20}));
  EXPECT_EQ(small.deckRects[8], (RectRecord{5, 50, 5 + w, 50 + h}));
  ManualDealView editor;
  editor.InitDeal(DealGame::Skat, 32, w, h, 768, 1024);
  ASSERT_TRUE(editor.largeLayout);
  EXPECT_EQ(editor.ClientSize(), (PointRecord{4 * h + 111 + 5 + 3 * h - 15, 10 * w + 20}));
  EXPECT_EQ(editor.deckRects[24], (RectRecord{5, 25 + 3 * (h + 3), 5 + w, 25 + 3 * (h + 3) + h}));
  const RectRecord lastRowCard = editor.handRects[19];
  for (int place : {30, 31}) {
    const RectRecord r = editor.handRects[place];
    EXPECT_EQ(r.top, lastRowCard.top) << "beside the middle row";
    EXPECT_GE(r.left, lastRowCard.right + 10);
    EXPECT_LE(r.right, 10 * w + 20 - 5);
  }
  EXPECT_EQ(editor.handRects[0].top, 4 * h + 32 + 27);
  EXPECT_EQ(editor.SkatLabelPoint().h, editor.handRects[30].left);
  EXPECT_LT(editor.SkatLabelPoint().v, editor.handRects[30].top);
  const int buttons[3] = {kDealOk, kDealCancel, kDealReset};
  for (int b = 0; b < 3; ++b) {
    const RectRecord r = editor.ControlRect(buttons[b]);
    EXPECT_EQ(r.right, 10 * w + 20 - 30);
    EXPECT_EQ(r.top, 35 + 30 * b);
  }
  // The four-player editors: 8w + 35 wide, their buttons 40 pixels in.
  ManualDealView schaf;
  schaf.InitDeal(DealGame::Schafkopf, 32, w, h, 768, 1024);
  EXPECT_EQ(schaf.ClientSize(), (PointRecord{6 * h + 46 + 9, 8 * w + 35}));
  EXPECT_EQ(schaf.ControlRect(kDealReset).right, 8 * w + 35 - 40);
}

TEST(ManualDeal, TheSkatEditorFitsTheScreen) {
  // The wide reduced cards of a large screen: the hand cards close up, the later one on top.
  ManualDealView editor;
  editor.InitDeal(DealGame::Skat, 32, 101, 80, 768, 1024);
  PointRecord small, large;
  editor.GetDialogSizes(small, large);
  EXPECT_LE((editor.largeLayout ? large : small).h, 1024 - 20);
  EXPECT_LE((editor.largeLayout ? large : small).v, 768 - 30);
  DealEverything(editor);
  for (int i = 0; i < 32; ++i) {
    const RectRecord r = editor.RectOf(kFirstHandPlace + i);
    EXPECT_EQ(editor.HitTestPlace(r.top + 5, r.left + 2, true), kFirstHandPlace + i) << i;  // the part left uncovered
  }
}

TEST(ManualDeal, SkatDealSurvivesTheReplay) {
  SessionState session;
  session.SetDefaults(800);
  SkatTableController table;
  ASSERT_TRUE(table.Setup(&session, false));
  table.NewSession();
  table.StartNewGame(false);

  ManualDealView editor;
  editor.InitDeal(DealGame::Skat, 32, kCardW, kCardH, 768);
  std::uint8_t current[kDealEditorPlaces];
  CurrentDealOf(table, current);
  editor.SetHands(current);
  ASSERT_TRUE(editor.IsDealComplete());  // the last deal to start from

  // 31 of 32 cards: refused, and the table keeps its deal.
  editor.MoveCard(kFirstHandPlace + 31, kFirstHandPlace + 31, true);
  std::uint8_t before[kDeckPlaces];
  std::copy(std::begin(table.storedDeck), std::end(table.storedDeck), before);
  const std::int16_t dealerBefore = table.dealer;
  EXPECT_FALSE(HandOverDeal(editor, table, 1));
  EXPECT_TRUE(std::equal(std::begin(before), std::end(before), table.storedDeck));
  EXPECT_EQ(table.dealer, dealerBefore);

  // The whole deck by hand: the clubs to seat 0 and so on, seat 2 to lead.
  editor.FillDeck();
  for (int i = 0; i < 32; ++i) ASSERT_TRUE(editor.MoveCard(kFirstDeckPlace + 31 - i, kFirstHandPlace + i, false));
  ASSERT_TRUE(HandOverDeal(editor, table, 2));
  EXPECT_EQ(table.dealer, 1);
  EXPECT_EQ(table.record->leader, 2);
  table.StartNewGame(true);
  // The deal of the replay, seat by seat and the Skat.
  EXPECT_TRUE(std::equal(editor.handPlaces, editor.handPlaces + 32, table.deck));
  EXPECT_EQ(table.record->leader, 2);
}

// The Skat editor starts from the deal as it was dealt, also once the game is played: the hands as they lie
// then (a card of the player's gone, the Skat laid away) are no longer the whole deck, and the rules' start
// from them would lose the cards already played.
TEST(ManualDeal, TheSkatEditorStartsFromTheDealAsDealtDuringThePlay) {
  SessionState session;
  session.SetDefaults(800);
  SkatTableController table;
  ASSERT_TRUE(table.Setup(&session, false));
  table.NewSession();
  table.SetComputerSeats(false, true, true);
  table.StartNewGame(false);
  std::uint8_t dealt[kDeckPlaces];
  std::copy(std::begin(table.storedDeck), std::end(table.storedDeck), dealt);

  // The player plays a Grand Hand and its first card.
  table.currentBid = 18;
  table.BeginGameRecord(0, 1);
  ASSERT_TRUE(table.DeclareGame(table.deck[kSkatPlace1], table.deck[kSkatPlace1 + 1], kDeclareGrand | kDeclareHand));
  std::int16_t flag = 0, claimSeat = 0;
  table.StartCardPlay(flag, claimSeat);
  bool played = false;
  for (int p = 0; p < 10 && !played; ++p)
    played = table.deck[p] != 0 && table.HumanCard(table.deck[p], claimSeat);
  ASSERT_TRUE(played);
  EXPECT_LT(Sorted(table.deck, kDeckPlaces).size(), 32u) << "the hands as they lie lack the card played";

  ManualDealView editor;
  editor.InitDeal(DealGame::Skat, 32, kCardW, kCardH, 768);
  std::uint8_t current[kDealEditorPlaces];
  CurrentDealOf(table, current);
  editor.SetHands(current);
  ASSERT_TRUE(editor.IsDealComplete());
  EXPECT_TRUE(std::equal(std::begin(dealt), std::end(dealt), editor.handPlaces));
}

// A four-player table dealt once, as the editor finds it.
template <class Table>
void ExpectFourPlayerReplay(Table& table, DealGame game, int count) {
  table.SetComputerSeats(false, true, true, true);
  table.StartNewGame(false);
  ManualDealView editor;
  editor.InitDeal(game, static_cast<std::int16_t>(count), kCardW, kCardH, 768);
  std::uint8_t current[kDealEditorPlaces];
  CurrentDealOf(table, current);
  editor.SetHands(current);
  ASSERT_TRUE(editor.IsDealComplete()) << count;
  // Each seat's cards go one seat on, seat 3 to lead.
  const int perSeat = count / 4;
  std::uint8_t moved[kDealEditorPlaces] = {};
  for (int i = 0; i < count; ++i) moved[(i + perSeat) % count] = editor.handPlaces[i];
  std::copy(std::begin(moved), std::end(moved), editor.handPlaces);
  std::uint8_t emptyBefore[kDealPlaces];
  for (int p = 0; p < kDealPlaces; ++p) emptyBefore[p] = table.savedDeck[p] == 0;
  ASSERT_TRUE(HandOverDeal(editor, table, 3));
  for (int p = 0; p < kDealPlaces; ++p) EXPECT_EQ(table.savedDeck[p] == 0, emptyBefore[p] != 0) << count << " " << p;
  table.StartNewGame(true);
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_EQ(Sorted(table.deck + kPlacesPerSeat * seat, kPlacesPerSeat), Sorted(moved + perSeat * seat, perSeat))
        << count << " seat " << seat;
  EXPECT_EQ(table.Forehand(), 3);
}

TEST(ManualDeal, FourPlayerDealsSurviveTheReplay) {
  for (bool withoutNines : {false, true}) {
    SessionState session;
    session.SetDefaults(800);
    DokoSettings rules{};
    SetDokoDefaults(rules);
    rules.withoutNines = withoutNines ? 1 : 0;
    DokoTableController table;
    ASSERT_TRUE(table.Setup(&session, &rules, false, true));
    ExpectFourPlayerReplay(table, DealGame::Doppelkopf, withoutNines ? 40 : 48);
  }
  for (bool shortDeck : {false, true}) {
    SessionState session;
    session.SetDefaults(800);
    SchafSettings rules{};
    SetSchafDefaults(rules);
    rules.shortDeck = shortDeck ? 1 : 0;
    DokoSettings doko{};
    SetDokoDefaults(doko);
    SchafTableController table;
    ASSERT_TRUE(table.Setup(&session, &rules, &doko, false));
    ExpectFourPlayerReplay(table, DealGame::Schafkopf, shortDeck ? 24 : 32);
  }
}

TEST(ManualDeal, AStartWithoutADealLeavesTheCardsInTheDeck) {
  ManualDealView editor;
  editor.InitDeal(DealGame::Doppelkopf, 40, kCardW, kCardH, 768);
  std::uint8_t never[kDealEditorPlaces];
  std::fill(std::begin(never), std::end(never), kNoDealCard);
  editor.SetHands(never);
  EXPECT_EQ(Sorted(editor.handPlaces, kDealEditorPlaces), std::vector<int>{});
  EXPECT_EQ(Sorted(editor.deckPlaces, kDealEditorPlaces).size(), 40u);
}

// Where the controls stand and how high the dialog is, per game and deck, for the generated decks' reduced
// cards: the Skat editor moves OK, Abbrechen and Reset to the right edge only when it shows the whole deck,
// the four-player editors always; Doppelkopf keeps 8h and Schafkopf 6h with the shorter decks too.
TEST(ManualDeal, TheLayoutsOfEveryGameAndDeck) {
  constexpr int w = 76, h = 60;
  struct Case {
    DealGame game;
    int count;
    int screenHeight;
    bool large;
    int height;       // the client height
    int buttonsIn;    // at the right edge this far in; 0: in the row above the deck
  };
  for (const Case& c : {Case{DealGame::Skat, 32, 500, false, 4 * h + 111 + 5, 0},
                        Case{DealGame::Skat, 32, 768, true, 4 * h + 111 + 5 + 3 * h - 15, 30},
                        Case{DealGame::Doppelkopf, 48, 768, false, 8 * h + 46 + 5, 40},
                        Case{DealGame::Doppelkopf, 40, 768, false, 8 * h + 46 + 5, 40},
                        Case{DealGame::Schafkopf, 32, 768, false, 6 * h + 46 + 9, 40},
                        Case{DealGame::Schafkopf, 24, 768, false, 6 * h + 46 + 9, 40}}) {
    SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(c.game) << " cards " << c.count << " screen "
                                    << c.screenHeight);
    ManualDealView editor;
    editor.InitDeal(c.game, static_cast<std::int16_t>(c.count), w, h, c.screenHeight, 1024);
    EXPECT_EQ(editor.largeLayout, c.large);
    const PointRecord size = editor.ClientSize();
    EXPECT_EQ(size.v, c.height);
    EXPECT_EQ(size.h, c.game == DealGame::Skat ? 10 * w + 20 : 8 * w + 35);
    // The page buttons while a page is shown, none with the whole deck.
    for (int page = 0; page < 4; ++page)
      EXPECT_EQ(editor.ControlRect(kDealPageKaro + page).right > 0, !c.large) << page;
    const RectRecord list = editor.ControlRect(kDealFirstPlayer);
    const int buttons[3] = {kDealOk, kDealCancel, kDealReset};
    for (int b = 0; b < 3; ++b) {
      const RectRecord r = editor.ControlRect(buttons[b]);
      if (c.buttonsIn != 0) {
        EXPECT_EQ(r.right, size.h - c.buttonsIn) << b;
        EXPECT_EQ(r.top, 35 + 30 * b) << b;
      } else {
        // After the first player's list, in its row, left to right; clear of the right edge's place.
        EXPECT_EQ(r.top, list.top) << b;
        EXPECT_GT(r.left, list.right) << b;
        EXPECT_LT(r.right, size.h - 30) << b;
        if (b > 0) {
          EXPECT_GT(r.left, editor.ControlRect(buttons[b - 1]).right) << b;
        }
      }
    }
    // Every hand place lies in the dialog.
    for (int i = 0; i < c.count; ++i) EXPECT_LE(editor.handRects[i].bottom, size.v) << i;
  }
}

// A card deck whose every picture asked for is a new one (as the deck library loads a new bitmap each
// time), so that a picture that is neither released nor held by the session shows as a leak. A handle
// reads as serial x 10000 + picture number.
class CountedDeck : public DeckPictureSource {
 public:
  int DeckCount() override { return 1; }
  bool SelectDeck(int) override { return true; }
  bool AllowsBigCards() override { return true; }
  bool HasCardPictures() override { return true; }
  bool UpdateSuitNames() override { return false; }
  CardPictureHandle GetDeckPicture(int id) override {
    if (missing.count(id / 100 * 100) != 0) return nullptr;
    const std::intptr_t handle = ++serial * 10000 + id;
    live.insert(handle);
    return reinterpret_cast<CardPictureHandle>(handle);
  }
  void ReleasePicture(CardPictureHandle picture) override {
    if (live.erase(reinterpret_cast<std::intptr_t>(picture)) == 0) ++releasedTwice;
  }
  RectRecord PictureBounds(CardPictureHandle picture) override {
    switch (IdOf(picture) / 100) {
      case 11:
        return {0, 0, 76, 60};
      case 10:
        return {0, 0, 101, 80};
      default:
        return {0, 0, 118, 94};
    }
  }
  static int IdOf(CardPictureHandle picture) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(picture) % 10000);
  }

  std::set<int> missing;  // the sets (1000, 1100, ...) the deck has no pictures of
  std::set<std::intptr_t> live;
  std::intptr_t serial = 0;
  int releasedTwice = 0;
};

// The toolbox of the editor's tests: which port was current when the window was marked for painting.
class EditorToolbox : public FakeToolbox {
 public:
  void InvalidateRect(const RectRecord* rect) override {
    FakeToolbox::InvalidateRect(rect);
    invalidatedPorts.push_back(port);
  }
  std::vector<WindowHandle> invalidatedPorts;
};

WindowHandle const kEditorWindow = reinterpret_cast<WindowHandle>(0x1611);
WindowHandle const kTableWindow = reinterpret_cast<WindowHandle>(0x1906);

class DealEditorPane : public ::testing::Test {
 protected:
  DealEditorPane() {
    InstallPaneToolbox(&toolbox);
    session.SetDefaults(1024);
    session.BindDeckPictures(&deck);
  }
  ~DealEditorPane() override {
    InstallPaneToolbox(nullptr);
    session.ReleaseCardPictures();
    session.BindDeckPictures(nullptr);
  }
  // Every picture the deck gave out and did not get back is held by the session.
  void ExpectNoPictureLost() {
    std::set<std::intptr_t> held;
    auto hold = [&](CardPictureHandle p) {
      if (p != nullptr) held.insert(reinterpret_cast<std::intptr_t>(p));
    };
    for (int i = 0; i < kCardPictureCount; ++i) {
      hold(session.cardPicturesA[i]);
      hold(session.cardPicturesB[i]);
      hold(session.cardPicturesC[i]);
      hold(session.cardPicturesD[i]);
    }
    for (CardPictureHandle p : session.extraCardPictures) hold(p);
    EXPECT_EQ(deck.live, held);
    EXPECT_EQ(deck.releasedTwice, 0);
  }
  std::vector<int> ReducedSetIds() {
    std::vector<int> ids;
    for (int i = 0; i < kCardPictureCount; ++i) ids.push_back(CountedDeck::IdOf(session.CardPictureC(i)));
    return ids;
  }
  static std::vector<int> Ids(int base) {
    std::vector<int> ids;
    for (int i = 0; i < kCardPictureCount; ++i) ids.push_back(base + i);
    return ids;
  }

  CountedDeck deck;  // outlives the session, which gives its pictures back into it
  SessionState session;
  EditorToolbox toolbox;
};

// The editor takes the reduced pictures (1100 on) for its places and gives them back when it goes: the
// session's reduced set is its screen class's own again and no picture is lost. At the small screens the
// reduced set already is 1100 on and stays; with the super-small cards the editor takes none.
TEST_F(DealEditorPane, TakesTheReducedPicturesAndGivesThemBack) {
  struct Case {
    std::int16_t screenClass;
    bool superSmall;
    int editorSet;  // the pictures the editor draws with
    int width;      // its card width
  };
  for (const Case& c : {Case{kScreenLarge, false, 1100, 76}, Case{kScreenMedium, false, 1100, 76},
                        Case{kScreenSmall, false, 1100, 76}, Case{kScreenLarge, true, 1000, 101}}) {
    SCOPED_TRACE(testing::Message() << "class " << c.screenClass << " super-small " << c.superSmall);
    session.screenClass = c.screenClass;
    session.superSmallCards = c.superSmall ? 1 : 0;
    session.ReloadCardPictures();
    const std::vector<int> own = ReducedSetIds();
    ASSERT_EQ(own, Ids(CardPictureIdsFor(c.screenClass).c));
    {
      ManualDealView editor;
      editor.InitDeal(nullptr, &session, kEditorWindow, DealGame::Skat, 32, 768, 1024);
      EXPECT_TRUE(editor.picturesLoaded);
      EXPECT_EQ(editor.cardRect.right - editor.cardRect.left, c.width);
      EXPECT_EQ(ReducedSetIds(), Ids(c.editorSet));
      ExpectNoPictureLost();
    }
    EXPECT_EQ(ReducedSetIds(), own);
    ExpectNoPictureLost();
  }
}

// With the card pictures the editor draws the shown deck page, the seats' names and every hand place (an
// empty place as a framed white rectangle); without them, or without the reduced set, it draws nothing at
// all and keeps the generated decks' reduced card size, so that the dialog still works.
TEST_F(DealEditorPane, NothingIsDrawnWithoutPictures) {
  SkatTableController table;
  ASSERT_TRUE(table.Setup(&session, false));
  for (std::set<int> missing : {std::set<int>{}, std::set<int>{1100}, std::set<int>{1000, 1100, 1200, 2000, 2200}}) {
    SCOPED_TRACE(testing::Message() << "sets missing " << missing.size());
    deck.missing = missing;
    session.ReloadCardPictures();
    toolbox.drawn.clear();
    ManualDealView editor;
    editor.InitDeal(&table, &session, kEditorWindow, DealGame::Skat, 32, 500, 1024);
    ASSERT_FALSE(editor.largeLayout);
    EXPECT_EQ(editor.picturesLoaded, missing.empty());
    EXPECT_EQ(editor.cardRect, (RectRecord{0, 0, 76, 60}));
    ASSERT_TRUE(editor.MoveCard(kFirstDeckPlace + 2, kFirstHandPlace, false));
    editor.Paint({});
    if (!missing.empty()) {
      EXPECT_TRUE(toolbox.drawn.empty()) << toolbox.drawn.front().what;
      continue;
    }
    // The first page: Karo 7, 8, the empty place of the 9, then Karo 10 to As; the 9 in the first hand
    // place, the other 31 hand places empty.
    std::vector<int> pictures;
    for (int card : {1, 2, 4, 5, 6, 7, 8}) pictures.push_back(1100 + card);
    pictures.push_back(1103);
    EXPECT_EQ(toolbox.PicturesDrawn().size(), pictures.size());
    std::vector<int> drawnIds;
    for (int handle : toolbox.PicturesDrawn()) drawnIds.push_back(handle % 10000);
    EXPECT_EQ(drawnIds, pictures);
    int framedWhite = 0;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < toolbox.drawn.size(); ++i) {
      const FakeToolbox::Drawn& d = toolbox.drawn[i];
      if (d.what == "white" && i + 1 < toolbox.drawn.size() && toolbox.drawn[i + 1].what == "frame" &&
          toolbox.drawn[i + 1].rect == d.rect)
        ++framedWhite;
      if (d.what == "text") texts.push_back(d.text);
    }
    EXPECT_EQ(framedWhite, 1 + 31);
    std::vector<std::string> names;
    for (std::int16_t seat = 0; seat < 3; ++seat) {
      std::string name;
      table.GetSeatNameText(name, seat);
      names.push_back(name);
    }
    names.push_back("Skat");
    EXPECT_EQ(texts, names);
  }
}

// The four-player editors draw each card with its picture in the natural order.
TEST_F(DealEditorPane, FourPlayerCardsTakeTheirPictures) {
  ManualDealView editor;
  editor.InitDeal(nullptr, &session, kEditorWindow, DealGame::Doppelkopf, 40, 768, 1024);
  ASSERT_TRUE(editor.picturesLoaded);
  editor.SetPage(3);
  editor.Paint({});
  std::vector<int> expected;
  for (int i = 30; i < 40; ++i) expected.push_back(1100 + CardToNaturalOrder(editor.deckPlaces[i]));
  std::vector<int> drawnIds;
  for (int handle : toolbox.PicturesDrawn()) drawnIds.push_back(handle % 10000);
  EXPECT_EQ(drawnIds, expected);
}

// Activated again, the program paints the editor over: its own window is marked, whatever port was current
// stays current; going to another program marks nothing.
TEST_F(DealEditorPane, TheActivationPaintsTheEditorAgain) {
  ManualDealView editor;
  editor.InitDeal(nullptr, &session, kEditorWindow, DealGame::Skat, 32, 768, 1024);
  toolbox.port = kTableWindow;
  editor.ActivateApp(false);
  EXPECT_TRUE(toolbox.invalidated.empty());
  editor.ActivateApp(true);
  ASSERT_EQ(toolbox.invalidated.size(), 1u);
  EXPECT_EQ(toolbox.invalidated[0], RectRecord{});  // the whole client area
  EXPECT_EQ(toolbox.invalidatedPorts[0], kEditorWindow);
  EXPECT_EQ(toolbox.port, kTableWindow);
}

}  // namespace
