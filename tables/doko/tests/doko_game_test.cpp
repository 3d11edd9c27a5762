// Whole Doppelkopf games at the table, played through the view as a person would: seeded deals from every
// dealer, the human saying "Gesund", every trick taken away, the result panel with the booked game, the
// next deal.
#include <algorithm>

#include "engine/four_player_engine.h"
#include "engine/move_reasons.h"
#include "engine/tests/engine_fixture.h"
#include "frame/frame_values.h"
#include "frame/strings.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/doko/doko_view_rules.h"
#include "tables/text_lists.h"
#include "tables/world_panel.h"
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

// The computer seats at the table announce when they decide to, without waiting for a convention's
// moment: the engine plays every deal in its no-waiting mode, and a weak Kontra leader's first card (the
// Herz 9) comes by the no-waiting lead, its lowest plain card up to the König.
TEST_F(DokoViewTest, TheComputerSeatsAtTheTablePlayWithoutWaiting) {
  OpenTable(0);
  DealCards("XD PD HD KD XB PB KA KT XA PA HA HT / P9 P9 PK X9 XK XK H9 HK K9 KK KB HB / "
            "XD PD HD KD XB PB KA KT XA PA HA HT / XT XT X9 PT PT PK H9 HK K9 KK HB KB",
            0);
  EXPECT_EQ(table.Engine()->image.noWaitingMode, 1);
  ASSERT_TRUE(AnswerQuestions());
  const MoveLog* log = table.Engine()->SeatMoveLog(1);
  ASSERT_TRUE(log != nullptr && log->count == 1);
  EXPECT_EQ(CardName(log->entries[0].card), "H9");
  EXPECT_EQ(log->entries[0].reason, move_reason::kLowestNineToKoenig);
}

// A row of the special points whose names do not fit after its text ("Kreuz Bube macht den letzten Stich"
// and a player's name) is drawn smaller until they do: no text of the result panel leaves its box.
TEST_F(DokoViewTest, TheSpecialPointsRowsKeepTheirNamesInTheBox) {
  OpenTable(2);
  DealSeeded(1, 1);
  PlayToGameEnd();
  ASSERT_EQ(view.tableState, kStateGameEnd);
  EnginePlayState& play = table.engine->image.play;
  play.specialTrickCount = 1;
  play.specialTricks[0] = {.seat = 2, .kind = 4};  // Kreuz Bube made the last trick
  toolbox.widthFollowsTextSize = true;
  frame.journal.clear();
  const std::size_t from = toolbox.drawn.size();
  view.Paint({});
  EXPECT_TRUE(Drawn("Kreuz Bube macht den letzten Stich"));
  EXPECT_TRUE(Drawn(view.SeatName(2))) << view.SeatName(2);
  for (const std::string& line : frame.journal) EXPECT_EQ(line.find("leaves its box"), std::string::npos) << line;
  // The other rows keep their size (12: seven pixels a character here).
  for (std::size_t i = from; i < toolbox.drawn.size(); ++i)
    if (toolbox.drawn[i].text == "Herz nicht gestochen") {
      EXPECT_EQ(toolbox.drawn[i].rect.right - toolbox.drawn[i].rect.left, 20 * 7);
    }
}

// The human's card goes with its trick: once the trick is taken away, nothing is drawn at the human's
// place of the trick until the human plays again (the card of the trick before stayed there while the
// computer seats led and played the next one).
TEST_F(DokoViewTest, TheHumansCardLeavesTheTableWithItsTrick) {
  OpenTable(0);
  DealSeeded(3, 1);
  ASSERT_TRUE(AnswerQuestions());
  const RectRecord own = view.trickRects[0];
  int taken = 0;
  for (int step = 0; step < 80 && view.tableState == kStateCardPlay; ++step) {
    if (view.trickShown != 0) {
      const std::size_t from = toolbox.drawn.size();
      view.Command(kFourContinue);
      ++taken;
      for (std::size_t i = from; i < toolbox.drawn.size(); ++i) {
        const FakeToolbox::Drawn& d = toolbox.drawn[i];
        EXPECT_FALSE(d.what == "picture" && d.rect.left == own.left && d.rect.top == own.top)
            << "a card at the human's place after trick " << taken;
      }
      continue;
    }
    for (std::int16_t position = 1; position <= kFourHandPlaces && view.trickShown == 0; ++position)
      if (view.OwnCards()[static_cast<std::size_t>(position - 1)] != 0) view.PlayCardAt(0, 0, position, true);
  }
  EXPECT_GT(taken, 8) << "the game ended early";
}

// A seat's information box opened at the result panel closes with the next deal: it does not stay over the
// questions and the first trick.
TEST_F(DokoViewTest, ASeatsInformationBoxClosesWithTheNextDeal) {
  OpenTable(0);
  DealSeeded(3, 1);
  PlayToGameEnd();
  ASSERT_EQ(view.tableState, kStateGameEnd);
  view.HandleCommand(kFourInfoBoxCommand + 1);
  ASSERT_NE(view.infoBoxShown, 0);
  view.Command(kFourDeal);
  EXPECT_EQ(view.tableState, kStateDeal);
  EXPECT_EQ(view.infoBoxShown, 0);
}

// In the pub's anteroom (7) and at the cemetery (9) the side panel paints and takes the clicks, keys and
// ticks; the table's own cards and controls stay untouched.
class RecordingSidePanel : public WorldPanel {
 public:
  void Paint(const RectRecord&) override { calls += "P"; }
  void Click(std::int32_t, std::int32_t, bool) override { calls += "C"; }
  void Key(std::int16_t) override { calls += "K"; }
  void Tick(std::uint32_t, bool) override { calls += "T"; }
  void HideWorldControls() override {}
  void ShowWorldControls() override {}
  void LoadPictures() override {}
  std::string calls;
};

TEST_F(DokoViewTest, TheSidePanelTakesTheAnteroomAndTheCemetery) {
  OpenTable(0);
  RecordingSidePanel side;
  view.owner = &side;
  for (std::int16_t state : {kStateEntrance, kStateCemetery}) {
    side.calls.clear();
    view.SetStateByte(state);
    const std::size_t drawn = toolbox.drawn.size();
    view.Paint({});
    view.Click(300, 300, false);
    view.Key('a');
    view.Tick(1000, false);
    EXPECT_EQ(side.calls, "PCKT") << state;
    EXPECT_EQ(toolbox.drawn.size(), drawn) << state;
  }
  view.owner = nullptr;
}

// While a modal film loop runs no card is taken, with a beep and the journal's word for it; afterwards the same
// card is.
TEST_F(DokoViewTest, NoCardIsTakenWhileAFilmLoopRuns) {
  OpenTable(0);
  DealSeeded(3, 3);  // seat 0 leads the first trick
  for (int step = 0; step < 10 && view.tableState != kStateCardPlay; ++step) {
    if (controls.Usable(kDokoHealthy)) view.Command(kDokoHealthy);
    else if (controls.Usable(kDokoContinue)) view.Command(kDokoContinue);
    else if (controls.Usable(kDokoAnswerContinue)) view.Command(kDokoAnswerContinue);
  }
  ASSERT_EQ(view.tableState, kStateCardPlay);
  std::int16_t trick[4] = {}, leader = 0;
  view.GetTrick(trick, leader);
  ASSERT_EQ(leader, 0);
  const SeatCards before = view.OwnCards();
  frame.journalKept = true;
  const int beeps = services.beeps;
  FilmLoopRunning = true;
  view.PlayCardAt(0, 0, 1, true);
  FilmLoopRunning = false;
  EXPECT_EQ(view.OwnCards(), before);
  EXPECT_EQ(services.beeps, beeps + 1);
  ASSERT_FALSE(frame.journal.empty());
  EXPECT_EQ(frame.journal.back(), "doko card refused: a film runs");
  view.PlayCardAt(0, 0, 1, true);
  EXPECT_NE(view.OwnCards(), before);
}

// On the large table the score pad lies centred below the table, and the beer mat right of the hand; in a
// solo the area right of the hand is blank under the beer mat.
TEST_F(DokoViewTest, TheScorePadAndTheBeerMatOfTheLargeTable) {
  OpenTable(2);
  DealSeeded(3, 3);
  ASSERT_TRUE(AnswerQuestions());
  ASSERT_EQ(view.tableState, kStateCardPlay);
  RectRecord tableArea, hand;
  view.GetTableRect(tableArea);
  view.GetHandArea(hand);
  const RectRecord client = toolbox.ClientRect(view.window);
  const RectRecord rightOfHand{hand.right, hand.top, client.right, client.bottom};
  auto paint = [&](bool solo) {
    table.engine->image.gameKind.flags = solo ? 4 : 1;
    toolbox.drawn.clear();
    view.Paint({});
    bool pad = false, blank = false, mat = false;
    for (const FakeToolbox::Drawn& d : toolbox.drawn) {
      if (d.what == "picture" && d.id == 3210) {
        pad = true;
        EXPECT_EQ(d.rect.left, (tableArea.left + tableArea.right - 120) / 2);
        EXPECT_EQ(d.rect.top, tableArea.bottom + 30);
      }
      if (d.what == "white" && d.rect == rightOfHand) blank = !mat;
      if (d.what == "picture" && d.id == 3211) {
        mat = true;
        EXPECT_EQ(d.rect.left, hand.right + 45);
      }
    }
    EXPECT_TRUE(pad) << solo;
    EXPECT_TRUE(mat) << solo;
    EXPECT_EQ(blank, solo);
  };
  paint(false);
  paint(true);
}

// A doubling's label at the computer seat that said it stays in its frame through the trick: every paint
// of the card play (what a box uncovered is painted so) draws it again, framed.
TEST_F(DokoViewTest, EveryPaintOfTheCardPlayDrawsTheDoublingsLabelInItsFrame) {
  OpenTable(0);
  DealSeeded(1, 3);
  ASSERT_TRUE(AnswerQuestions());
  ASSERT_EQ(view.tableState, kStateCardPlay);
  AnnouncementList& said = table.engine->image.announcements;
  said.entries[said.count++] = AnnouncementEntry{1, 2};  // seat 2 says "Re"
  view.DrawAnnouncementLabels(2, -1, 1);
  const std::string label = LoadListString(kDokoTextList, AnnouncementTextItem(1));
  RectRecord frame;
  view.GetAreaRect(34, frame);
  for (int paint = 1; paint <= 2; ++paint) {
    const std::size_t from = toolbox.drawn.size();
    view.Paint({});
    const auto drawn = [&](const std::string& what, const std::string& text) {
      return std::find_if(toolbox.drawn.begin() + static_cast<std::ptrdiff_t>(from), toolbox.drawn.end(),
                          [&](const FakeToolbox::Drawn& d) { return d.what == what && d.text == text; });
    };
    const auto text = drawn("text", label);
    ASSERT_NE(text, toolbox.drawn.end()) << "paint " << paint;
    const auto framed = std::find_if(text, toolbox.drawn.end(), [&](const FakeToolbox::Drawn& d) {
      return d.what == "frame" && d.rect.left == frame.left && d.rect.top == frame.top &&
             d.rect.right == frame.right && d.rect.bottom == frame.bottom;
    });
    EXPECT_NE(framed, toolbox.drawn.end()) << "paint " << paint;
  }
}

}  // namespace
}  // namespace doko_view_test
