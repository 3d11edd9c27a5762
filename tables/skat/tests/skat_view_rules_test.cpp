// The Skat table's decisions without a window: the bidding outcome, the declaration word of the game list,
// the keys and hand positions, Kontra and Re, the bid suggestion's texts, the ranking and the menu items;
// the position badges; and the table window's card drag.
#include "tables/skat/skat_view_rules.h"

#include <gtest/gtest.h>

#include "club/standings.h"
#include "frame/controls_input.h"
#include "games/skat/skat_declaration_word.h"
#include "tables/position_badges.h"
#include "tables/skat/skat_panel.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace {

// The result is -2 while at least two players are still in, -1 when all three have passed, and
// otherwise the number of the seat left over. The table runs through all eight combinations: with
// seats 0 and 1 out the answer is 2, with just seat 1 out it is still -2.
TEST(SkatViewRules, TheBiddingEndsWhenTwoHavePassed) {
  struct Case {
    bool p0, p1, p2;
    std::int16_t outcome;
  } cases[] = {{false, false, false, -2}, {false, true, false, -2}, {false, false, true, -2},
               {false, true, true, 0},    {true, true, true, -1},   {true, true, false, 2},
               {true, false, true, 1},    {true, false, false, -2}};
  for (const Case& c : cases)
    EXPECT_EQ(BiddingOutcomeOf(c.p0, c.p1, c.p2), c.outcome) << c.p0 << c.p1 << c.p2;
}

// Entries 2 to 6 go by their number and take the ticked boxes along as flags, so entry 6 with the
// first box ticked gives Grand with Hand. The Null entries go by their text and ignore the boxes:
// entry 7 with all four ticked is still plain Null Ouvert. Entry 1 answers -1, and 0 or 11 with an
// empty text answers -2.
TEST(SkatViewRules, TheGameListReadsAsADeclarationWord) {
  const std::string nulls[3] = {"Null", "Null Hand", "Null Ouvert"};
  DeclarationBoxes none;
  DeclarationBoxes open{true, true, true, true};
  struct Case {
    std::int32_t selection;
    std::string text;
    DeclarationBoxes boxes;
    std::int16_t word;
  } cases[] = {
      {1, "***", none, -1},
      {2, "Karo", none, kDeclareKaro},
      {5, "Kreuz", open, kDeclareKreuz | kDeclareHand | kDeclareOuvert | kDeclareSchneider | kDeclareSchwarz},
      {6, "Grand", DeclarationBoxes{true, false, false, false}, kDeclareGrand | kDeclareHand},
      // The Null entries are named, not counted: after removals entry 7 may hold "Null Ouvert".
      {7, "Null Ouvert", open, kDeclareNullOuvert},
      {8, "Null Ouvert Hand", none, kDeclareNullOuvertHand},
      {7, "Null", none, kDeclareNull},
      {11, "", none, -2},
      {0, "", none, -2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeclarationOfEntry(c.selection, c.text, c.boxes, nulls), c.word)
        << c.selection << " " << c.text;
  // The round trip: a word becomes its list entry and the entry becomes the same word again. The
  // Hand flag added on the way in must not lead to a wrong entry, and it is missing from the suit
  // and Grand results because no box is ticked. Those games are passed the text "Null Ouvert
  // Hand", which has to be ignored.
  for (std::int16_t word : {kDeclareKaro, kDeclareHerz, kDeclarePik, kDeclareKreuz, kDeclareGrand,
                            kDeclareNull, kDeclareNullHand, kDeclareNullOuvert, kDeclareNullOuvertHand})
    EXPECT_EQ(DeclarationOfEntry(GameEntryOfDeclaration(static_cast<std::int16_t>(word | kDeclareHand)),
                                 word == kDeclareNull         ? "Null"
                                 : word == kDeclareNullHand   ? "Null Hand"
                                 : word == kDeclareNullOuvert ? "Null Ouvert"
                                                              : "Null Ouvert Hand",
                                 none, nulls),
              word);
  // Ramsch is given entry 1, the row that reads "***" in the table above and declares nothing.
  EXPECT_EQ(GameEntryOfDeclaration(kDeclareRamsch), 1);
}

// The place in the key string decides what a user key stands for: "x" at index 4 acts as the
// built-in "p", "6" at index 1 gives code 29 and "2" at index 3 gives 31. A key that is not in the
// string, such as "q", comes back unchanged.
TEST(SkatViewRules, UserKeysStandForTheBuiltInKeysThatAreUsableNow) {
  char keys[kSkatKeyCount];
  std::copy_n("4682phnaldb-+", kSkatKeyCount, keys);
  keys[4] = 'x';  // the user passes with "x"
  auto all = [](char) { return true; };
  EXPECT_EQ(MapSkatKey(keys, 'x', all), 'p');
  EXPECT_EQ(MapSkatKey(keys, '6', all), 29);
  EXPECT_EQ(MapSkatKey(keys, '2', all), 31);
  EXPECT_EQ(MapSkatKey(keys, 'q', all), 'q');
  // The usability question is put for the built-in key, not for the one pressed: with "p" unusable
  // the "x" stays an "x".
  EXPECT_EQ(MapSkatKey(keys, 'x', [](char key) { return key != 'p'; }), 'x');
}

// Positions count from 1, so index 0 of the array stays unused, and a row jump is five places: 1
// goes to 6 and 2 to 7. A single step passes over the gap at 3 and wraps at the last place given,
// from 10 to 1 and back. A start of -1 finds the first card, and an empty hand answers 0 instead
// of searching on.
TEST(SkatViewRules, HandPositionsStepOverEmptyPlacesAndJumpARow) {
  bool held[13] = {};
  for (int p : {1, 2, 4, 6, 7, 10}) held[p] = true;
  EXPECT_EQ(NextHandPosition(2, false, held, 10), 4);
  EXPECT_EQ(NextHandPosition(10, false, held, 10), 1);
  EXPECT_EQ(PreviousHandPosition(1, false, held, 10), 10);
  EXPECT_EQ(NextHandPosition(1, true, held, 10), 6);
  EXPECT_EQ(NextHandPosition(2, true, held, 10), 7);
  EXPECT_EQ(PreviousHandPosition(6, true, held, 10), 1);
  EXPECT_EQ(NextHandPosition(4, true, held, 10), 10);  // 9 is empty: on to 10
  EXPECT_EQ(NextHandPosition(-1, false, held, 10), 1);
  held[11] = held[12] = true;  // the Skat places while laying away
  EXPECT_EQ(NextHandPosition(10, false, held, 12), 11);
  bool none[13] = {};
  EXPECT_EQ(NextHandPosition(3, false, none, 10), 0);
}

// The facts are changed step by step and carry over, so the order of the lines matters. A defender
// needs the rule switched on, the first trick and either a bid of his own or kontraAlways, and
// can't say Kontra twice. For the declarer the same kontraSaid that blocks a defender is what
// opens Re.
TEST(SkatViewRules, KontraAndRe) {
  KontraReFacts f;
  f.kontraReRule = true;
  f.tableState = 3;
  f.trickNumber = 1;
  EXPECT_FALSE(MayAnnounceKontraRe(f));  // a defender who never bid
  f.humanBid = 18;
  EXPECT_TRUE(MayAnnounceKontraRe(f));
  f.trickNumber = 2;
  EXPECT_FALSE(MayAnnounceKontraRe(f));
  f.trickNumber = 1;
  f.humanBid = 0;
  f.kontraAlways = true;
  EXPECT_TRUE(MayAnnounceKontraRe(f));
  f.kontraSaid = true;
  EXPECT_FALSE(MayAnnounceKontraRe(f));
  f.humanDeclares = true;
  EXPECT_TRUE(MayAnnounceKontraRe(f));  // Re
  f.reSaid = true;
  EXPECT_FALSE(MayAnnounceKontraRe(f));
  f = KontraReFacts{};
  f.tableState = 3;
  f.humanBid = 18;
  EXPECT_FALSE(MayAnnounceKontraRe(f));  // the rule is off
}

// A value of 17 lies below 18, the lowest bid in Skat, and therefore reads as a pass. The Hand
// flag is appended to the game's name, and Ramsch, which nobody bids for, leaves the name empty.
TEST(SkatViewRules, TheBidSuggestionNamesValueAndGame) {
  EXPECT_EQ(BidSuggestionTexts(17, 0).value, "Passe");
  EXPECT_EQ(BidSuggestionTexts(23, kDeclareNull).game, "Null");
  EXPECT_EQ(BidSuggestionTexts(48, kDeclareGrand | kDeclareHand).game, "Grand Hand");
  EXPECT_EQ(BidSuggestionTexts(30, kDeclareHerz).value, "30");
  EXPECT_EQ(BidSuggestionTexts(30, kDeclareHerz).game, "Herz");
  EXPECT_EQ(BidSuggestionTexts(30, kDeclareRamsch).game, "");
}

// A higher place number is better here. Seats 0 and 2 tie at 120 and both beat seat 1, which gives
// each of them 1; the tie then counts for seat 2, which ends with 2.
TEST(SkatViewRules, RankingCountsTheOthersASeatBeatsWithTiesToTheLaterSeat) {
  std::int16_t places[3];
  RankThreeScores({120, -40, 120}, places);
  EXPECT_EQ(places[0], 1);
  EXPECT_EQ(places[1], 0);
  EXPECT_EQ(places[2], 2);
}

// The enabled state of the items a fact table gives.
std::map<int, bool> Enabled(const SkatMenuFacts& f) {
  // When several steps enable or disable the same item, the last one wins, as it would in the
  // menu. An item without such a step is absent from the map, and reading it with [] gives false,
  // so a false alone does not tell disabled from untouched.
  std::map<int, bool> enabled;
  for (const MenuStep& step : SkatViewMenuSteps(f))
    if (step.kind == MenuStep::Enable) enabled[step.id] = step.on;
  return enabled;
}

TEST(SkatViewRules, MenuItemsFollowTheTableState) {
  SkatMenuFacts f;
  f.tableState = 0;
  auto e = Enabled(f);
  EXPECT_TRUE(e[kMenuNewDeal]);
  EXPECT_FALSE(e[kMenuSaveAs]);
  EXPECT_FALSE(e[kMenuGiveUp]);
  f.tableState = 3;
  f.humanLeads = true;
  e = Enabled(f);
  EXPECT_TRUE(e[kMenuClaimRest]);
  EXPECT_TRUE(e[kMenuGiveUp]);
  EXPECT_TRUE(e[kMenuSuggest]);
  EXPECT_FALSE(e[kMenuNewDeal]);
  // The same card play state, but with a finished trick waiting to be taken away: a suggestion is
  // not offered until play goes on.
  f.continueArmed = true;
  EXPECT_FALSE(Enabled(f)[kMenuSuggest]);
  f.tableState = 4;
  EXPECT_FALSE(Enabled(f)[kMenuNewDeal]);
  f.dealButtonUsable = true;
  EXPECT_TRUE(Enabled(f)[kMenuNewDeal]);
  // The cemetery offers the rules and the game choice as the anteroom does, whatever room the player died in.
  f.tableState = 9;
  f.storyMode = true;
  f.roomType = 3;
  e = Enabled(f);
  EXPECT_TRUE(e[kMenuPlayingStyle]);
  EXPECT_TRUE(e[kMenuCardGames]);
  // Asking for the count shows that no step touches the network item at all, which [] could not
  // show.
  EXPECT_EQ(e.count(kMenuNetwork), 0u);
  EXPECT_FALSE(e[kMenuSuggest]);
  f.storyMode = false;
  f.roomType = 0;
  f.tableState = 7;
  e = Enabled(f);
  EXPECT_TRUE(e[kMenuRestaurant]);
  EXPECT_FALSE(e[kMenuNewDeal]);
}

class PositionBadgesTest : public ::testing::Test {
 protected:
  // The badges draw through a toolbox installed globally, so the destructor has to take it out
  // again before this fixture's own toolbox is gone.
  PositionBadgesTest() { InstallPaneToolbox(&toolbox); }
  ~PositionBadgesTest() override { InstallPaneToolbox(nullptr); }
  FakeToolbox toolbox;
};

// The letters sit at fixed offsets from the left edge passed to Draw: 13, 42 and 68, hence 113,
// 142 and 168 for 100. The picture lists are compared whole, so an extra redraw would fail the
// test as well.
TEST_F(PositionBadgesTest, APositionDrawsTheLettersSeenFromThePlayerAndItsMark) {
  for (int id : {3010, 3011, 3012, 3013}) toolbox.Add(id, 10, 10);
  PositionBadges badges;
  badges.Init();
  badges.Draw(100, 0);
  EXPECT_TRUE(toolbox.drawn.empty());  // no position yet
  // With false this call draws nothing: the record is not cleared before the next Draw, yet
  // exactly one set of letters and pictures is found.
  badges.SetPosition(0, false);
  badges.Draw(100, 0);
  std::vector<std::string> letters;
  for (const auto& d : toolbox.drawn)
    if (d.what == "text") letters.push_back(d.text + "@" + std::to_string(d.rect.left));
  EXPECT_EQ(letters, (std::vector<std::string>{"M@113", "V@142", "H@168"}));
  // Mark 0 is the pair of marks at the player's own letter.
  EXPECT_EQ(toolbox.PicturesDrawn(), (std::vector<int>{3010, 3012, 3012}));
  toolbox.drawn.clear();
  badges.SetPosition(0, true);  // the same position only sets the mark
  EXPECT_TRUE(toolbox.drawn.empty());
  badges.SetMark(2, true);
  EXPECT_EQ(toolbox.PicturesDrawn(), (std::vector<int>{3010, 3013}));
  toolbox.drawn.clear();
  // Hiding with a redraw paints picture 3010 alone, with no mark on it.
  badges.SetShown(false, true);
  EXPECT_EQ(toolbox.PicturesDrawn(), (std::vector<int>{3010}));
}

}  // namespace

namespace skat_view_test {
namespace {

class SkatWindowDrag : public SkatViewTest {
 protected:
  // Leaves the table in card play with the human to lead, by trying seeds until a deal fits.
  // One-click play is switched off before the table opens, so that a first click selects a card
  // and doesn't play it. If no seed fits, this method does not fail by itself; the tests check the
  // table state first for that reason.
  void SetUp() override {
    session.oneClickPlay = 0;
    OpenTable(0);
    ResetInputRecorder();
    // A game in which the human leads the first trick.
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
      services.SeedRandom(seed);
      table.dealer = 1;  // dealer 2: the human is forehand
      view.Command(kSkatDeal);
      while (view.tableState == kStateDeal && controls.Usable(kSkatPass)) view.Command(kSkatPass);
      if (view.tableState == kStateCardPlay && table.record->leader == 0) return;
      // A game that doesn't fit is played out, so that the next deal starts from a finished one.
      PlayToGameEnd(0);
    }
  }
  // Aims at the middle of the rectangle. The event is recorded first because the position handed
  // to the view is read back from the input recorder, as in the program.
  void Mouse(InputKind kind, const RectRecord& at, unsigned message) {
    InputEvent event;
    event.kind = kind;
    event.x = static_cast<std::uint16_t>((at.left + at.right) / 2);
    event.y = static_cast<std::uint16_t>((at.top + at.bottom) / 2);
    RecordInput(event);
    PointRecord point;
    GetMousePosition(point);
    view.MouseEntry(point, 0, message);
  }
  int Inverted() const {
    int n = 0;
    for (const auto& d : toolbox.drawn) n += d.what == "invert" ? 1 : 0;
    return n;
  }
  // The drag's inverting frames, drawn twice at one place, are gone (the selection's three nested frames
  // around a card are no part of the drag).
  bool FramesGone() const {
    std::vector<RectRecord> frames;
    for (const auto& d : toolbox.drawn)
      if (d.what == "invert") frames.push_back(d.rect);
    std::map<std::tuple<int, int, int, int>, int> count;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const RectRecord& r = frames[i];
      // Three nested frames are recognised by the second lying one pixel further in than the
      // first. Skipping two here and one in the loop header passes over all three.
      if (i + 1 < frames.size() && frames[i + 1].left == r.left + 1 && frames[i + 1].top == r.top + 1) {
        i += 2;
        continue;
      }
      ++count[{r.left, r.top, r.right, r.bottom}];
    }
    // Inverting twice restores the screen, so a place with an odd count still shows a frame.
    for (const auto& [rect, n] : count)
      if (n % 2 != 0) return false;
    return true;
  }
};

TEST_F(SkatWindowDrag, ACardReleasedBesideTheTrickIsOnlySelectedAndOneDroppedOnItIsPlayed) {
  ASSERT_EQ(view.tableState, kStateCardPlay);
  const RectRecord card = view.placeRects[0];
  RectRecord trick;
  view.GetTrickPlaceRect(trick, 0);
  Mouse(InputKind::LeftDown, card, kLeftButtonDown);
  EXPECT_EQ(view.dragging, 1);
  EXPECT_EQ(Inverted(), 1);
  Mouse(InputKind::MouseMove, {card.left, card.top - 40, card.right, card.bottom - 40}, kMouseMove);
  EXPECT_EQ(Inverted(), 3);  // the old frame away, the new one drawn
  Mouse(InputKind::LeftUp, {card.left, card.top - 40, card.right, card.bottom - 40}, kLeftButtonUp);
  EXPECT_EQ(view.dragging, 0);
  EXPECT_TRUE(FramesGone());
  // The selection holds the card itself, not its position, so it is compared with the first card
  // of the hand, the one at placeRects[0].
  SeatCards cards{};
  table.GetSeatCards(cards, 0);
  EXPECT_EQ(view.selection, cards[0]);
  EXPECT_EQ(view.continueArmed, 0);

  // Dragged onto the trick place: played (when the rules let it, else refused with the alert).
  const std::size_t alerts = services.alerts.size();
  Mouse(InputKind::LeftDown, card, kLeftButtonDown);
  Mouse(InputKind::MouseMove, trick, kMouseMove);
  Mouse(InputKind::LeftUp, trick, kLeftButtonUp);
  EXPECT_TRUE(view.continueArmed == 1 || services.alerts.size() == alerts + 1);
}

TEST_F(SkatWindowDrag, APressWhileTheTrickIsShownAndAnotherSeatLeadsStartsNothing) {
  ASSERT_EQ(view.tableState, kStateCardPlay);
  // Two calls per position, since the first one selects the card and the second one plays it. A
  // refused card leaves continueArmed at 0 and the loop tries the next position.
  for (std::int16_t p = 1; p <= 10 && view.continueArmed == 0; ++p) {
    view.PlayCardAt(0, 0, p, true);
    view.PlayCardAt(0, 0, p, true);
  }
  ASSERT_EQ(view.continueArmed, 1);
  // Asked before the press, because the press itself may take the trick away.
  const bool humanLeads = table.WillSeatZeroLead();
  std::int16_t position = 0;
  SeatCards cards{};
  table.GetSeatCards(cards, 0);
  // A played card leaves a 0 in its place, so the press needs the first position that still holds
  // a card.
  for (int p = 0; p < 10 && position == 0; ++p)
    if (cards[static_cast<std::size_t>(p)] != 0) position = static_cast<std::int16_t>(p + 1);
  Mouse(InputKind::LeftDown, view.placeRects[static_cast<std::size_t>(position - 1)], kLeftButtonDown);
  // Either winner of the trick is covered: if the human leads next, the press clears the trick and
  // starts a drag at once; otherwise the trick stays and nothing is dragged.
  EXPECT_EQ(view.dragging, humanLeads ? 1 : 0);
  EXPECT_EQ(view.continueArmed, humanLeads ? 0 : 1);
}

}  // namespace
}  // namespace skat_view_test
