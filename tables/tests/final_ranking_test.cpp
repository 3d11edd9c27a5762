/*
 * Checks that three names are sorted by their place values and that each kind of final ranking
 * gives its event number.
 */
#include "tables/final_ranking.h"

#include <gtest/gtest.h>

namespace {

TEST(FinalRanking, NamesInTheOrderOfTheirPlaces) {
  const std::string names[3] = {"A", "B", "C"};
  struct Case {
    // Indexed by player, with 2 the best place: in {2, 0, 1} A has 2, C has 1 and B has 0, hence
    // "ACB".
    std::int16_t places[3];
    const char* order;
  };
  // Every permutation the session's ranking gives, and the places' table of the dialog.
  for (const Case& c : {Case{{2, 1, 0}, "ABC"}, Case{{2, 0, 1}, "ACB"}, Case{{1, 2, 0}, "BAC"},
                        Case{{0, 2, 1}, "BCA"}, Case{{1, 0, 2}, "CAB"}, Case{{0, 1, 2}, "CBA"}}) {
    std::string ordered[3];
    OrderByPlaces(c.places, names, ordered);
    EXPECT_EQ(ordered[0] + ordered[1] + ordered[2], c.order)
        << c.places[0] << c.places[1] << c.places[2];
  }
}

TEST(FinalRanking, EventsByKind) {
  EXPECT_EQ(FinalRankingEvent(kFinalRankingOfCup), 1508);
  EXPECT_EQ(FinalRankingEvent(kFinalRankingOfSeries), 1505);
  EXPECT_EQ(FinalRankingEvent(kFinalRankingOfLeague), 1513);
}

}  // namespace
