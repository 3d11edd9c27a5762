/*
 * Drives the command that claims the remaining tricks and checks where its outcome lands. The
 * fixture wires a recording view, the table and a redraw counter into the command's targets;
 * answers to its alerts are queued and its notes read back through the fake services. A cancelled
 * claim must leave no trace, a failed one reports to the view, and game 1 is passed to a separate
 * callback. The redraw counter outlives a single test, so tests that check it zero it first.
 */
#include "tables/claim_command.h"

#include <gtest/gtest.h>

#include "club/game_session_link.h"
#include "frame/strings.h"
#include "tables/pane_base.h"
#include "tables/tests/info_table_fixture.h"

namespace {

using skat_test::NaturalCard;

// A table view that records how the claim ended.
class ClaimView : public PaneBase {
 public:
  void FinishGame(std::uint8_t flag, std::int16_t n) override { finished.push_back(flag); }
  std::vector<int> finished;
};

int redraws = 0;

class ClaimCommand : public info_test::InfoTable {
 protected:
  ClaimCommandTargets Targets(std::int16_t game = 0) {
    ClaimCommandTargets t;
    t.view = &view;
    t.game = game;
    t.skat = &table;
    t.redrawWindows = [] { ++redraws; };
    return t;
  }
  std::string LastNote() { return services.alerts.empty() ? "" : services.alerts.back().text; }
  ClaimView view;
};

TEST_F(ClaimCommand, CancelledNothingHappens) {
  DeclareHerzHand(false);
  services.alertAnswers.push_back(AlertResult::Cancel);
  redraws = 0;
  PlayActivity = 0;
  ClaimRemainingTricksCommand(Targets());
  EXPECT_TRUE(view.finished.empty());
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(PlayActivity, 0);
}

TEST_F(ClaimCommand, AFailingSuitGameClaimNamesWhereAndPlayGoesOn) {
  DeclareHerzHand(false);
  std::int16_t flag = 0, claimSeat = 0;
  table.StartCardPlay(flag, claimSeat);
  redraws = 0;
  ClaimRemainingTricksCommand(Targets());
  ASSERT_EQ(view.finished, std::vector<int>{1});
  const std::string note = LastNote();
  // rfind with position 0 can match only at the start, so this is a prefix test; the missing "^1"
  // below shows that the place was filled in.
  EXPECT_EQ(note.rfind("Ihre Karten sind in ", 0), 0u) << note;
  EXPECT_NE(note.find(" nicht sicher. Lassen Sie uns weiterspielen!"), std::string::npos);
  EXPECT_EQ(note.find("^1"), std::string::npos);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(PlayActivity, 1);
}

TEST_F(ClaimCommand, FourPlayerClaimsGoToTheirView) {
  // Static, so the lambda can write it without a capture.
  static int claimed = -1;
  ClaimCommandTargets t = Targets(1);
  t.claimFourPlayer = [](PaneBase*, std::int16_t seat) { claimed = seat; };
  ClaimRemainingTricksCommand(t);
  EXPECT_EQ(claimed, 0);
  EXPECT_TRUE(view.finished.empty());
}

}  // namespace
