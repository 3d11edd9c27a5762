// The Skat table's places per screen class: the hand, the Skat, the trick, the computer seats' hands, the
// result panel and the panel's controls, with the sizes of the generated card pictures; and that the
// controls of one question never meet each other, the cards or the table's edge.
#include "tables/skat/skat_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "tables/skat/skat_panel.h"

namespace {

// The sizes that one screen class hands to the layout, so that the tests need no pictures loaded.
// In the places expected below, small is the size of the person's own cards (118 by 94 in class
// 0), hand that of the computer seats' cards (76 by 60) and trick that of the cards on the table
// (101 by 80).
struct ClassSizes {
  int screenClass;
  RectRecord table, background;
  CardSize small, hand, trick, full;
};
// Row k must describe screen class k, because tests pick a row by class number and also by loop
// index.
const ClassSizes kClasses[] = {
    {0, {0, 0, 792, 556}, {0, 0, 792, 346}, {118, 94}, {76, 60}, {101, 80}, {100, 140}},
    {1, {0, 0, 636, 436}, {0, 0, 636, 260}, {101, 80}, {76, 60}, {76, 60}, {80, 112}},
    {2, {0, 0, 1016, 724}, {0, 0, 1016, 510}, {118, 94}, {101, 80}, {101, 80}, {100, 140}},
};

// Sets the facts that vary between these tests. The story table and the compact layout keep their
// defaults here, and a test that needs them sets them on the returned copy.
SkatLayoutFacts Facts(const ClassSizes& c, int state, bool raised = true, bool full = false) {
  SkatLayoutFacts f;
  f.screenClass = c.screenClass;
  f.tableState = state;
  f.raisedLayout = raised;
  f.fullSizeOwnCards = full;
  f.table = c.table;
  f.background = c.background;
  f.smallCard = c.small;
  f.handCard = c.hand;
  f.tableCard = c.trick;
  f.fullCard = c.full;
  return f;
}

// True only when the two share area: the comparisons are strict because right and bottom lie just
// outside a rectangle. A first hand row ending at 462 and a second starting at 463 do not meet,
// nor would two that share the edge 462.
bool Meet(const RectRecord& a, const RectRecord& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The step is asked for cards 100 wide in every class, also in class 1, whose full card is 80
// wide, so the expected values belong to that width and not to the table of sizes.
TEST(SkatLayout, ScaleInfoBoxAndHandStepPerScreenClass) {
  EXPECT_DOUBLE_EQ(SkatLayoutScale(0), 1.1683);
  EXPECT_DOUBLE_EQ(SkatLayoutScale(1), 1.0);
  EXPECT_EQ(SkatInfoBoxWidth(0), 114);
  EXPECT_EQ(SkatInfoBoxWidth(1), 0);
  EXPECT_EQ(SkatInfoBoxWidth(2), 124);
  struct Case {
    int screenClass, state;
    bool story;
    std::int32_t step;
  } cases[] = {{0, 1, false, 59}, {0, 2, false, 48}, {0, 3, false, 73}, {0, 3, true, 70},  {1, 1, false, 44},
               {1, 3, false, 57}, {1, 3, true, 55},  {2, 1, false, 84}, {2, 2, false, 73}, {2, 3, true, 95}};
  for (const Case& c : cases) {
    SkatLayoutFacts f = Facts(kClasses[c.screenClass], c.state, true, true);
    f.storyTable = c.story;
    EXPECT_EQ(HandCardStep(f, 100), c.step) << c.screenClass << " " << c.state;
  }
}

// Own cards lie in two rows of five, one pixel apart. In class 0 the fifth card starts at 25 + 4 *
// 119 = 501 and the sixth, below the first, at 368 + 95 = 463.
TEST(SkatLayout, HandSkatAndTrickPlacesPerScreenClass) {
  struct Expected {
    RectRecord first, sixth, fifth, skat1, skat2, trick1, trick0, trick2;
  } expected[] = {
      {{25, 368, 143, 462},
       {25, 463, 143, 557},
       {501, 368, 619, 462},
       {251, 159, 369, 253},
       {451, 159, 569, 253},
       {246, 144, 347, 224},
       {344, 242, 445, 322},
       {444, 144, 545, 224}},
      {{1, 276, 102, 356},
       {1, 357, 102, 437},
       {409, 276, 510, 356},
       {215, 87, 316, 167},
       {386, 87, 487, 167},
       {218, 123, 294, 183},
       {302, 205, 378, 265},
       {386, 123, 462, 183}},
      {{131, 536, 249, 630},
       {131, 631, 249, 725},
       {607, 536, 725, 630},
       {215, 323, 333, 417},
       {403, 323, 521, 417},
       {335, 265, 436, 345},
       {458, 390, 559, 470},
       {591, 265, 692, 345}},
  };
  // The trick's places come from left to right, not by seat: index 0 is seat 1 on the left, index
  // 1 the person's card below in the middle, index 2 seat 2 on the right.
  for (int k = 0; k < 3; ++k) {
    const SkatLayoutFacts f = Facts(kClasses[k], 3);
    const auto hand = OwnHandPlaces(f);
    EXPECT_EQ(hand[0], expected[k].first) << k;
    EXPECT_EQ(hand[5], expected[k].sixth) << k;
    EXPECT_EQ(hand[4], expected[k].fifth) << k;
    const auto skat = SkatPlaces(f);
    EXPECT_EQ(skat[0], expected[k].skat1) << k;
    EXPECT_EQ(skat[1], expected[k].skat2) << k;
    const auto trick = TrickPlaces(f);
    EXPECT_EQ(trick[0], expected[k].trick1) << k;
    EXPECT_EQ(trick[1], expected[k].trick0) << k;
    EXPECT_EQ(trick[2], expected[k].trick2) << k;
  }
  // Without the raised layout the trick is a plain V of table cards.
  const auto plain = TrickPlaces(Facts(kClasses[0], 3, false));
  // Here the left edges are an even 95 apart (236, 331, 426), while the raised layout puts them at
  // 246, 344 and 444. The tops stay the same.
  EXPECT_EQ(plain[0], (RectRecord{236, 144, 337, 224}));
  EXPECT_EQ(plain[1], (RectRecord{331, 242, 432, 322}));
  EXPECT_EQ(plain[2], (RectRecord{426, 144, 527, 224}));
}

// The 74 pixels between left edges are one more than the step of 73 expected above for class 0 in
// state 3. The tenth card therefore ends at 3 + 666 + 100 = 769, inside the table's 792.
TEST(SkatLayout, FullSizeOwnCardsLieSideBySideFromTheLeftEdge) {
  const auto hand = OwnHandPlaces(Facts(kClasses[0], 3, true, true));
  EXPECT_EQ(hand[0], (RectRecord{3, 417, 103, 557}));
  EXPECT_EQ(hand[1].left, 3 + 74);
  EXPECT_EQ(hand[9].right, 3 + 9 * 74 + 100);
}

// Places 0 to 9 are the left seat's and 10 to 19 the right seat's. Each right place is the left
// one reflected in the width of 792: 10 to 86 becomes 706 to 782, and 109 to 185 becomes 607 to
// 683.
TEST(SkatLayout, ComputerHandsClimbFromTheBottomCornersInMirrorImage) {
  const auto places = ComputerHandPlaces(Facts(kClasses[0], 3));
  EXPECT_EQ(places[0], (RectRecord{10, 256, 86, 316}));
  EXPECT_EQ(places[9], (RectRecord{109, 40, 185, 100}));
  EXPECT_EQ(places[10], (RectRecord{706, 256, 782, 316}));
  EXPECT_EQ(places[19], (RectRecord{607, 40, 683, 100}));
  SkatLayoutFacts compact = Facts(kClasses[1], 3);
  compact.compactLayout = true;
  const auto small = ComputerHandPlaces(compact);
  // Compact: the hands start 60 pixels above the play area's bottom and climb more steeply.
  EXPECT_EQ(small[0].top, 436 - 162 - 60 - 60);
  // The first top is 154, after 162 for two rows of own cards with their gaps, 60 for the card and
  // 60 for the margin. Integer division gives (154 - 5) / 10 = 14, so the second card lies 14
  // pixels higher.
  EXPECT_EQ(small[1].top - small[0].top, -((small[0].top - 5) / 10));
}

// Runs 30 layouts: three classes, generated or full-size own cards, and five questions.
TEST(SkatLayout, TheControlsOfEachQuestionNeverMeetEachOtherTheCardsOrTheTableEdge) {
  // Only controls listed together are compared. Higher and Hold stand in separate lists, so they
  // may share a place; a control that can appear beside others must be added to their list to be
  // checked.
  const std::vector<std::vector<int>> questions = {
      {kSkatBidList, kSkatHigher, kSkatPass, kSkatTakeSkat, kSkatLeaveSkat},
      {kSkatBidList, kSkatHold, kSkatPass, kSkatTakeSkat, kSkatLeaveSkat},
      {kSkatGameList, kSkatHandBox, kSkatOpenBox, kSkatSchneiderBox, kSkatSchwarzBox, kSkatPush},
      {kSkatContinue},
      {kSkatDeal}};
  // Runs parallel to the questions: entry q is the table state in which question q is asked, so
  // the two lists must grow together.
  const int states[] = {1, 1, 2, 3, 4};
  for (const ClassSizes& c : kClasses)
    for (bool full : {false, true})
      for (std::size_t q = 0; q < questions.size(); ++q) {
        SkatControlFacts facts;
        facts.layout = Facts(c, states[q], true, full);
        facts.client = {0, 0, c.table.right, c.table.bottom + 1};
        facts.resultPanel = c.screenClass == 2 ? RectRecord{0, 0, 640, 330} : RectRecord{0, 0, 540, 280};
        facts.statusHeight = c.screenClass == 0 ? 22 : c.screenClass == 1 ? 20 : 26;
        const auto places = SkatControlPlaces(facts);
        // The top of the own cards' area, from which the status line's rectangle is built upwards.
        // In class 0 this is 556 - 190 = 366, so the line spans 344 to 366 and ends just above the
        // hand's top at 368.
        const std::int32_t playBottom = c.table.bottom - (2 * c.small.height + 2);
        const std::int32_t statusWidth = c.screenClass == 0 ? 520 : c.screenClass == 1 ? 420 : 660;
        const RectRecord status{0, playBottom - facts.statusHeight, statusWidth, playBottom};
        const auto hand = OwnHandPlaces(facts.layout);
        const auto skat = SkatPlaces(facts.layout);
        const auto seats = ComputerHandPlaces(facts.layout);
        for (std::size_t i = 0; i < questions[q].size(); ++i) {
          const RectRecord a = places.at(questions[q][i]);
          const std::string where = "class " + std::to_string(c.screenClass) + (full ? " full" : "") +
                                    " control " + std::to_string(questions[q][i]);
          EXPECT_GE(a.left, 0) << where;
          EXPECT_GE(a.top, 0) << where;
          EXPECT_LE(a.right, c.table.right) << where;
          EXPECT_LE(a.bottom, c.table.bottom + 1) << where;
          // Starting at i + 1 compares each pair once and never a control with itself.
          for (std::size_t j = i + 1; j < questions[q].size(); ++j)
            EXPECT_FALSE(Meet(a, places.at(questions[q][j]))) << where << " and " << questions[q][j];
          if (states[q] == 4) continue;  // the result panel replaces the hand and the status line
          EXPECT_FALSE(Meet(a, status)) << where << " and the status line";
          for (const RectRecord& card : hand) EXPECT_FALSE(Meet(a, card)) << where << " and the hand";
          // The Skat's places are checked only for the game question's state; the bidding controls
          // are not held to them.
          if (states[q] == 2) {
            for (const RectRecord& card : skat) EXPECT_FALSE(Meet(a, card)) << where << " and the Skat";
          }
          for (const RectRecord& card : seats)
            EXPECT_FALSE(Meet(a, card)) << where << " and a computer seat's cards";
        }
      }
}

// The panel is centred across and ends 6 pixels above the client's bottom: (792 - 540) / 2 = 126,
// 557 - 6 = 551 and 551 - 280 = 271.
TEST(SkatLayout, TheDealButtonLiesOnTheResultPanel) {
  const RectRecord panel = ResultPanelPlace({0, 0, 792, 557}, {0, 0, 540, 280});
  EXPECT_EQ(panel, (RectRecord{126, 271, 666, 551}));
  SkatControlFacts facts;
  facts.layout = Facts(kClasses[0], 4);
  facts.client = {0, 0, 792, 557};
  facts.resultPanel = {0, 0, 540, 280};
  const RectRecord deal = SkatControlPlaces(facts).at(kSkatDeal);
  EXPECT_EQ(deal.bottom, panel.bottom - 12);
  // Both centres are halved as integers, so a difference of half a pixel can pass.
  EXPECT_EQ((deal.left + deal.right) / 2, (panel.left + panel.right) / 2);
}

}  // namespace
