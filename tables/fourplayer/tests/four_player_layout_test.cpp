// Where the four-player tables put their cards and controls: in every screen class, with hands of 12, 10
// and 8 cards, two rows and the full-size row, the places lie on the table, do not meet where they must
// not, and the controls of each question stay clear of each other and of the hand; the keyboard walk
// through the two-row hand.
#include <gtest/gtest.h>

#include <vector>

#include "frame/geometry.h"
#include "tables/scene_layout.h"
#include "tables/fourplayer/four_player_layout.h"
#include "tables/fourplayer/four_player_rules.h"

namespace {

bool Inside(const RectRecord& inner, const RectRecord& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
bool Meet(const RectRecord& a, const RectRecord& b) {
  RectRecord common;
  return IntersectRects(a, b, common);
}

// The card sizes of each screen class as the program loads them (normal, small, reduced, large).
FourPlayerLayoutFacts FactsFor(int screenClass, int cards) {
  FourPlayerLayoutFacts f;
  f.screenClass = screenClass;
  f.cardsPerHand = cards;
  f.gameIndex = cards == 12 ? 1 : 2;
  f.table = TableSizeFor(screenClass);
  const FourCardSize c1000{101, 80}, c1100{76, 60}, c1200{80, 112}, c2000{118, 94}, c2200{100, 140};
  switch (screenClass) {
    case 1:
      f.normalCard = c1000, f.smallCard = c1100, f.reducedCard = c1100, f.largeCard = c1200;
      break;
    case 0:
      f.normalCard = c2000, f.smallCard = c1100, f.reducedCard = c1000, f.largeCard = c2200;
      break;
    default:
      f.normalCard = c2000, f.smallCard = c1000, f.reducedCard = c1000, f.largeCard = c2200;
      break;
  }
  return f;
}

TEST(FourPlayerLayout, HandTrickAndOtherHandsLieOnTheTableInEveryScreenClass) {
  for (int screenClass : {0, 1, 2, 3})
    for (int cards : {12, 10, 8}) {
      SCOPED_TRACE("class " + std::to_string(screenClass) + ", " + std::to_string(cards) + " cards");
      const FourPlayerLayoutFacts f = FactsFor(screenClass, cards);
      const RectRecord play = FourPlayerPlayArea(f.table, f.normalCard.height);
      const auto hand = FourPlayerHandPlaces(f);
      // Two rows in columns: position p lies over p + n / 2, the next column to the right.
      for (int p = 0; p < cards; ++p) {
        EXPECT_TRUE(Inside(hand[p], f.table)) << p;
        EXPECT_GE(hand[p].top, play.bottom) << p;
        for (int q = p + 1; q < cards; ++q) EXPECT_FALSE(Meet(hand[p], hand[q])) << p << " " << q;
      }
      for (int p = 0; p < cards / 2; ++p) {
        EXPECT_EQ(hand[p].left, hand[p + cards / 2].left);
        EXPECT_EQ(hand[p].bottom, hand[p + cards / 2].top);
      }
      for (int p = cards; p < kFourHandPlaces; ++p) EXPECT_EQ(hand[p], RectRecord{}) << p;
      const auto trick = FourPlayerTrickPlaces(f);
      for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(Inside(trick[s], f.table)) << s;
        for (int t = s + 1; t < 4; ++t) EXPECT_FALSE(Meet(trick[s], trick[t])) << s << " " << t;
      }
      // The human's trick place is the lowest, seat 2's the highest, seat 1's left of seat 3's.
      EXPECT_GT(trick[0].top, trick[1].top);
      EXPECT_LT(trick[2].top, trick[1].top);
      EXPECT_LT(trick[1].left, trick[3].left);
      const auto others = FourPlayerOtherHands(f);
      for (int s = 0; s < 3; ++s)
        for (int p = 0; p < cards; ++p) EXPECT_TRUE(Inside(others[s][p], f.table)) << s << " " << p;
    }
}

TEST(FourPlayerLayout, ASchafkopfHandStartsOneCardFurtherRight) {
  for (int screenClass : {0, 1, 2}) {
    const auto eight = FourPlayerHandPlaces(FactsFor(screenClass, 8));
    const auto ten = FourPlayerHandPlaces(FactsFor(screenClass, 10));
    EXPECT_EQ(eight[0].left - ten[0].left, FactsFor(screenClass, 8).normalCard.width) << screenClass;
  }
}

TEST(FourPlayerLayout, TheFullSizeHandOverlapsByTheCardStepInOneRow) {
  FourPlayerLayoutFacts f = FactsFor(2, 12);
  f.fullSizeOwnCards = true;
  f.handCardStep = 80;
  const auto hand = FourPlayerHandPlaces(f);
  for (int p = 1; p < 12; ++p) {
    EXPECT_EQ(hand[p].left - hand[p - 1].left, 81);
    EXPECT_EQ(hand[p].bottom, f.table.bottom);
  }
  EXPECT_LE(hand[11].right, f.table.right);
}

// In the pub the body gauge stands at the table's bottom right, as low as the hand: the row of full-size
// cards ends left of it (its step narrowed as far as needed), the row the same without it.
TEST(FourPlayerLayout, TheFullSizeHandEndsLeftOfTheBodyGauge) {
  constexpr std::int32_t kGauge = 48;
  // The Doppelkopf table's steps in the pub at the screen classes 0 to 3.
  const std::int32_t storySteps[4] = {57, 80 * 4 / 9 + 1, 78, 78};
  for (int screenClass : {0, 1, 2, 3}) {
    SCOPED_TRACE("class " + std::to_string(screenClass));
    FourPlayerLayoutFacts f = FactsFor(screenClass, 12);
    f.fullSizeOwnCards = true;
    f.handCardStep = storySteps[screenClass];
    const auto open = FourPlayerHandPlaces(f);
    f.gaugeWidth = kGauge;
    const auto hand = FourPlayerHandPlaces(f);
    const RectRecord gauge{f.table.right - kGauge, f.table.bottom - 96, f.table.right, f.table.bottom};
    for (int p = 0; p < 12; ++p) {
      EXPECT_FALSE(Meet(hand[p], gauge)) << p;
      EXPECT_EQ(hand[p].bottom, f.table.bottom) << p;
      if (p > 0) {
        EXPECT_EQ(hand[p].left - hand[p - 1].left, hand[1].left - hand[0].left) << p;
      }
    }
    EXPECT_EQ(hand[0], open[0]);
    EXPECT_GT(hand[1].left, hand[0].left);
    // Where the row left the gauge room enough, nothing moved; at the larger table it reached the gauge.
    if (open[11].right <= gauge.left - 4) {
      EXPECT_EQ(hand[11], open[11]);
    }
    if (screenClass == 2) {
      EXPECT_TRUE(Meet(open[11], gauge));
    }
  }
}

TEST(FourPlayerLayout, TheControlsOfEachQuestionStayClearOfEachOtherAndOfTheHand) {
  // The Doppelkopf panel with twelve cards, and the Schafkopf panel with eight: four buttons in the play
  // question's row, and "Gut", "Stilles Solo" and "Hochzeit" below the suit boxes.
  struct Game {
    FourPlayerPanelIds ids;
    int cards;
    std::vector<std::vector<int>> questions;
  };
  Game doko{{}, 12, {{103, 101, 102, 100}, {113, 112, 111, 110}, {104, 117, 109, 105, 106, 107, 108}, {115}, {116}}};
  FourPlayerPanelIds& d = doko.ids;
  d.reservationAnchor = 103;
  d.reservationButtons[0] = 101, d.reservationButtons[1] = 102, d.reservationButtons[2] = 100;
  d.yesNoAnchor = 113;
  d.yesNoButtons[0] = 112, d.yesNoButtons[1] = 111, d.yesNoButtons[2] = 110;
  d.choiceAnchor = 104, d.choiceList = 117, d.choiceDone = 109;
  for (int i = 0; i < 4; ++i) d.suitBoxes[i] = 105 + i;
  d.continueTrick = 115, d.deal = 116;
  Game schaf{{}, 8, {{148, 130, 131, 145, 141}, {150, 143, 144, 142}, {149, 139, 140, 135, 136, 137, 138, 133, 146, 147}, {115}, {116}}};
  FourPlayerPanelIds& s = schaf.ids;
  s.reservationAnchor = 148;
  s.reservationButtons[0] = 130, s.reservationButtons[1] = 131, s.reservationButtons[2] = 145, s.reservationButtons[3] = 141;
  s.yesNoAnchor = 150;
  s.yesNoButtons[0] = 143, s.yesNoButtons[1] = 144, s.yesNoButtons[2] = 142;
  s.choiceAnchor = 149, s.choiceList = 139, s.choiceDone = 140;
  for (int i = 0; i < 4; ++i) s.suitBoxes[i] = 135 + i;
  s.choiceExtras[0] = 133, s.choiceExtras[1] = 146, s.choiceExtras[2] = 147;
  s.continueTrick = 115, s.deal = 116;
  for (const Game& game : {doko, schaf}) {
    const FourPlayerPanelIds& ids = game.ids;
    const std::vector<std::vector<int>>& questions = game.questions;
    const struct {
      int screenClass;
      RectRecord panel, status;
    } cases[] = {{0, {0, 0, 540, 280}, {0, 0, 520, 22}}, {1, {0, 0, 540, 280}, {0, 0, 420, 20}},
                 {2, {0, 0, 640, 330}, {0, 0, 660, 26}}, {3, {0, 0, 640, 330}, {0, 0, 660, 26}}};
    for (const auto& c : cases)
      for (bool full : {false, true}) {
        SCOPED_TRACE("class " + std::to_string(c.screenClass) + (full ? ", full-size cards" : ""));
        FourPlayerControlFacts facts;
        facts.layout = FactsFor(c.screenClass, game.cards);
        facts.layout.fullSizeOwnCards = full;
        facts.layout.handCardStep = 80;
        facts.client = {0, 0, facts.layout.table.right, facts.layout.table.bottom + 1};
        facts.resultPanel = c.panel;
        facts.statusHeight = c.status.bottom;
        facts.statusWidth = c.status.right;
        const FourPlayerControlPlaces places = PlaceFourPlayerControls(facts, ids);
        const RectRecord play = FourPlayerPlayArea(facts.client, facts.layout.normalCard.height);
        for (const std::vector<int>& question : questions)
          for (std::size_t i = 0; i < question.size(); ++i) {
            RectRecord r = places.controls.at(question[i]);
            if (question[i] == ids.choiceList) r.bottom = r.top + 22;  // a combo box's place holds its dropped list
            EXPECT_TRUE(Inside(r, facts.client)) << question[i];
            if (question[i] != 116) { EXPECT_LE(r.bottom, play.bottom) << question[i] << " covers the hand"; }
            for (std::size_t j = i + 1; j < question.size(); ++j) {
              RectRecord other = places.controls.at(question[j]);
              if (question[j] == ids.choiceList) other.bottom = other.top + 22;
              EXPECT_FALSE(Meet(r, other)) << question[i] << " " << question[j];
            }
          }
        // The question boxes leave the status line free.
        const RectRecord status{0, play.bottom - c.status.bottom, c.status.right, play.bottom};
        EXPECT_FALSE(Meet(places.questionBox, status));
        EXPECT_FALSE(Meet(places.choiceBox, status));
      }
  }
}

TEST(FourPlayerKeys, TheWalkStepsOverEmptyPlacesAndReachesTheOtherRowVertically) {
  bool held[13] = {};
  for (int p = 1; p <= 12; ++p) held[p] = true;
  held[4] = held[10] = false;
  struct Case {
    std::int16_t selected;
    bool vertical, next;
    std::int16_t expected;
  } cases[] = {
      {-1, false, true, 1},   {-1, true, true, 7},    {-1, false, false, 1},  {3, false, true, 5},
      {5, false, false, 3},   {12, false, true, 1},   {1, false, false, 12},  {3, true, true, 9},
      {9, true, false, 3},    {2, true, false, 8},    {6, true, true, 12},    {4, true, true, 11},
  };
  for (const Case& c : cases) {
    const std::int16_t got = c.next ? NextFourHandPosition(c.selected, c.vertical, held, 12)
                                    : PreviousFourHandPosition(c.selected, c.vertical, held, 12);
    EXPECT_EQ(got, c.expected) << c.selected << (c.vertical ? " vertical" : "") << (c.next ? " next" : " previous");
  }
  bool none[13] = {};
  EXPECT_EQ(NextFourHandPosition(3, false, none, 12), 0);
  EXPECT_EQ(PreviousFourHandPosition(3, true, none, 12), 0);
}

TEST(FourPlayerTrick, TheHumanPlaysWhenItLeadsOrSeatThreeHasPlayed) {
  EXPECT_TRUE(HumanMayPlayInto({0, 0, 0, 0}, 0));
  EXPECT_FALSE(HumanMayPlayInto({5, 0, 0, 0}, 0));
  EXPECT_FALSE(HumanMayPlayInto({0, 5, 6, 0}, 1));
  EXPECT_TRUE(HumanMayPlayInto({0, 5, 6, 7}, 1));
}

}  // namespace
