// What the Skat table shows whenever the program lets the screen show what is drawn so far: at each pause
// and each film of the table, and after each step the person takes. The toolbox's record is read as the
// screen, each place showing what was drawn over it last: the play time stands in its box through the
// bidding, and the person's hand stays on the table while the computer seats play the first trick of their
// declarer's game.
#include <string>
#include <vector>

#include "frame/session_state.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace skat_view_test {
namespace {

bool Meet(const RectRecord& a, const RectRecord& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Outlines (the selection's frame) leave what lies under them to be seen.
bool Covers(const FakeToolbox::Drawn& d) { return d.what != "text" && d.what != "frame" && d.what != "invert"; }

class SkatScreen : public SkatViewTest {
 protected:
  void SetUp() override {
    OpenTable(0);
    frame.onWait = [this](std::int32_t) { Look("a pause"); };
  }
  void TearDown() override {
    frame.onWait = nullptr;
    world.onFilm = nullptr;
  }

  // Deals a seeded game by the dealer given.
  void Deal(std::uint32_t seed, std::int16_t dealer) {
    services.SeedRandom(seed);
    table.dealer = static_cast<std::int16_t>((dealer + 2) % 3);  // the deal moves the dealer on
    view.Command(kSkatDeal);
    Look("the deal");
  }
  void Step(std::int16_t command) {
    view.Command(command);
    Look("the step " + std::to_string(command));
  }

  // The play time is in its box: its text was drawn there after the last picture or fill that covered it.
  bool TimeShown() const {
    const RectRecord& box = view.timeRect;
    for (std::size_t i = toolbox.drawn.size(); i-- > 0;) {
      const FakeToolbox::Drawn& d = toolbox.drawn[i];
      if (d.what == "text" && d.rect.left >= box.left && d.rect.left < box.right && d.rect.top > box.top &&
          d.rect.top <= box.bottom)
        return true;
      if (Covers(d) && Meet(d.rect, box)) return false;
    }
    return false;
  }
  // The places of the hand (1 to 10) that hold a card and show none: what was drawn over them last is no
  // card of theirs.
  std::vector<int> BlankHandPlaces() {
    SeatCards cards{};
    table.GetSeatCards(cards, 0);
    std::vector<int> blank;
    for (int p = 0; p < kOwnHandPlaces; ++p) {
      const std::uint8_t card = cards[static_cast<std::size_t>(p)];
      if (card < 1 || card > 32) continue;
      const RectRecord& place = view.placeRects[static_cast<std::size_t>(p)];
      bool shown = false;
      for (std::size_t i = toolbox.drawn.size(); i-- > 0;) {
        const FakeToolbox::Drawn& d = toolbox.drawn[i];
        if (!Covers(d) || !Meet(d.rect, place)) continue;
        shown = (d.what == "picture" || d.what == "stretched") && d.rect.left == place.left &&
                d.rect.top == place.top;
        break;
      }
      if (!shown) blank.push_back(p + 1);
    }
    return blank;
  }
  // What the screen shows now, in the states with a hand on the table.
  void Look(const std::string& moment) {
    if (view.tableState < kStateDeal || view.tableState > kStateCardPlay) return;
    const std::string where = moment + " in state " + std::to_string(view.tableState);
    EXPECT_TRUE(TimeShown()) << "the play time's box is blank at " << where;
    const std::vector<int> blank = BlankHandPlaces();
    std::string places;
    for (int p : blank) places += " " + std::to_string(p);
    EXPECT_TRUE(blank.empty()) << "the hand's places" << places << " are blank at " << where;
  }
};

// The person bids (holds and raises up to 30) from each seat of the bidding, or passes at once: the status
// line with the bid value is drawn after every step, and the play time stays in its box beside it.
TEST_F(SkatScreen, ThePlayTimeAndTheHandStayDrawnThroughTheBidding) {
  struct Case {
    std::int16_t dealer;
    std::int16_t bidsUpTo;  // 0: passes at once
  };
  for (const Case c : {Case{0, 30}, Case{1, 30}, Case{2, 30}, Case{1, 0}, Case{2, 0}}) {
    SCOPED_TRACE("dealer " + std::to_string(c.dealer) + ", bids up to " + std::to_string(c.bidsUpTo));
    Deal(11, c.dealer);
    ASSERT_EQ(view.tableState, kStateDeal);
    int step = 0;
    for (; step < 40 && view.tableState == kStateDeal && !controls.Usable(kSkatTakeSkat); ++step) {
      if (c.bidsUpTo > 0 && controls.Usable(kSkatHold) && table.currentBid <= c.bidsUpTo) {
        Step(kSkatHold);
      } else if (c.bidsUpTo > 0 && controls.Usable(kSkatHigher) && table.currentBid < c.bidsUpTo) {
        Step(kSkatHigher);
      } else {
        ASSERT_TRUE(controls.Usable(kSkatPass));
        Step(kSkatPass);
      }
    }
    EXPECT_GT(step, 0) << "the person was asked nothing";
    // Back to the next deal from wherever the game went.
    view.SetTableState(kStateBeforeDeal, 1);
  }
}

// A computer seat declares with the person as rearhand: seat 1 leads the first trick and seat 2 follows
// before the person's turn. The view shows those cards as the table is painted again, seat 2's after a pause
// (or each with its film): the hand lies on the table all the while.
TEST_F(SkatScreen, TheHandStaysDrawnWhileTheComputerSeatsPlayTheFirstTrickOfTheirGame) {
  for (const bool films : {false, true}) {
    SCOPED_TRACE(films ? "with films" : "with pauses");
    session.animationsOn = films ? 1 : 0;
    int filmsPlayed = 0;
    if (films) {
      world.onFilm = [&](int) {
        ++filmsPlayed;
        Look("a film");
        return true;
      };
    }
    bool found = false;
    std::size_t invalidatedBefore = 0;
    for (std::uint32_t seed = 1; seed < 40 && !found; ++seed) {
      Deal(seed, 0);
      invalidatedBefore = toolbox.invalidated.size();
      for (int step = 0; step < 20 && view.tableState == kStateDeal && controls.Usable(kSkatPass); ++step)
        Step(kSkatPass);
      const SkatGameRecord* r = table.record;
      found = view.tableState == kStateCardPlay && r != nullptr && r->declarer != 0 &&
              r->gameClass != kSkatClassRamsch;
      if (!found) view.SetTableState(kStateBeforeDeal, 1);
    }
    ASSERT_TRUE(found) << "no computer seat declared in 40 deals";
    // The person's turn comes with the table painted again, which the step asked for.
    ASSERT_GT(toolbox.invalidated.size(), invalidatedBefore);
    const std::size_t waitsBefore = frame.waits.size();
    filmsPlayed = 0;
    view.Paint(toolbox.ClientRect(kPanel));
    Look("the end of the painting");
    std::int16_t seat2 = 0;
    table.GetTrickCard(2, seat2);
    EXPECT_NE(seat2, 0) << "seat 2 has not played before the person";
    if (films) {
      EXPECT_EQ(filmsPlayed, 2);
    } else {
      EXPECT_EQ(frame.waits.size(), waitsBefore + 1) << "no pause before seat 2's card";
    }
    world.onFilm = nullptr;
    view.SetTableState(kStateBeforeDeal, 1);
  }
}

}  // namespace
}  // namespace skat_view_test
