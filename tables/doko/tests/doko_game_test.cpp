// Whole Doppelkopf games at the table, played through the view as a person would: seeded deals from every
// dealer, the human saying "Gesund", every trick taken away, the result panel with the booked game, the
// next deal.
#include "games/fourplayer/four_player_score_list.h"
#include "tables/doko/tests/doko_view_fixture.h"

namespace doko_view_test {
namespace {

TEST_F(DokoViewTest, SeededGamesFromEveryDealerArePlayedToTheResultPanelAndBooked) {
  OpenTable(0);
  ASSERT_EQ(view.tableState, kStateBeforeDeal);
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    const std::int32_t entries = ScoreListEntries(table.scoreList);
    const std::size_t alertsBefore = services.alerts.size();
    DealSeeded(seed, static_cast<std::int16_t>(seed % 4));
    ASSERT_EQ(view.tableState, kStateDeal) << seed;
    const int tricks = PlayToGameEnd();
    ASSERT_EQ(view.tableState, kStateGameEnd) << seed;
    // Played out, or a computer seat claimed the rest (the human, asked, gives up).
    bool claimed = false;
    for (std::size_t i = alertsBefore; i < services.alerts.size(); ++i)
      claimed = claimed || (services.alerts[i].list == 1503 && (services.alerts[i].index == 78 || services.alerts[i].index == 79));
    if (!claimed) {
      EXPECT_EQ(table.TrickNumber(), 13) << seed;
      EXPECT_GE(tricks, 12) << seed;
    }
    EXPECT_EQ(ScoreListEntries(table.scoreList), entries + 1) << seed;
    EXPECT_TRUE(controls.Usable(kFourDeal)) << seed;
    toolbox.drawn.clear();
    view.Paint({});
    EXPECT_TRUE(Drawn("Punktewertung der/des Sieger/s")) << seed;
  }
}

}  // namespace
}  // namespace doko_view_test
