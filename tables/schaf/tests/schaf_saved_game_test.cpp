// A Schafkopf table opened from a game file: the view comes back where the game stood and the game ends as
// the one that was never saved; a game saved during the questions is dealt again with the same cards.
#include <string>

#include "games/schaf/schaf_game_file.h"
#include "tables/fourplayer/tests/saved_table_steps.h"
#include "tables/schaf/tests/schaf_view_fixture.h"

namespace schaf_view_test {
namespace {

using saved_table_steps::ListBytes;

// Save, Reopen and Finish work on the one table and view of the fixture. A test plays on after
// Save, so Reopen has to replace a table that has already reached its game end, not fill an empty
// one.
class SchafSavedGameTest : public SchafViewTest {
 protected:
  // The view's state byte travels beside the block, in savedState_, and Reopen hands it back to
  // ResumeSaved. Each Save replaces the one before.
  void Save() {
    ASSERT_TRUE(file_.Write([this](GameFileWriter& out) { WriteSchafBlock(out, table, nullptr); }));
    savedState_ = view.StateByte();
  }
  // The order matters: the block goes into the table before OpenSaved shows that table, and
  // ResumeSaved comes last with the saved state. A failed ASSERT leaves only this helper, so the
  // calling test still runs on.
  void Reopen() {
    SchafBlockRead read;
    std::string fault;
    ASSERT_TRUE(file_.Read([&read](GameFileReader& in) { return ReadSchafBlock(in, read); }, fault)) << fault;
    TakeSchafBlock(read, table);
    view.OpenSaved(&table, &session, kSchafPanel, nullptr);
    view.ResumeSaved(savedState_);
  }
  // Seeds the random numbers afresh, so that the unbroken and the reopened game draw the same ones
  // from here on. The score list comes back as bytes, which lets one comparison cover all of it.
  // EXPECT is used because ASSERT cannot stand in a function that returns a value.
  std::string Finish(int& tricks) {
    services.SeedRandom(4711);
    tricks = PlayToGameEnd();
    EXPECT_EQ(view.tableState, kStateGameEnd);
    return ListBytes(table.scoreList);
  }

  saved_table_steps::TemporaryFile file_;
  std::int16_t savedState_ = kStateBeforeDeal;
};

TEST_F(SchafSavedGameTest, AGameSavedInTheCardPlayEndsAsTheUnbrokenOne) {
  OpenTable();
  int games = 0;
  for (std::uint32_t seed = 40; seed < 80 && games < 3; ++seed) {
    SCOPED_TRACE(seed);
    DealSeeded(seed, static_cast<std::int16_t>(seed % 4));
    ASSERT_TRUE(AnswerQuestions());
    if (view.tableState != kStateCardPlay) continue;
    // The three games are saved after 1, 4 and 7 human cards. Only the first may keep a finished
    // trick on show; the other two clear it before Save.
    const int humanCards = 1 + 3 * games++;
    saved_table_steps::PlayHumanCards(view, services, humanCards);
    ASSERT_EQ(view.tableState, kStateCardPlay);
    // Saved with the finished trick still shown, or after taking it away.
    if (humanCards != 1 && view.trickShown != 0) view.Command(kFourContinue);
    const std::int16_t trick = table.TrickNumber();
    const SeatCards hand = view.OwnCards();
    Save();
    int unbrokenTricks = 0;
    const std::string unbroken = Finish(unbrokenTricks);

    Reopen();
    EXPECT_EQ(view.tableState, kStateCardPlay);
    EXPECT_EQ(table.TrickNumber(), trick);
    EXPECT_EQ(view.OwnCards(), hand);
    int tricks = 0;
    EXPECT_EQ(Finish(tricks), unbroken);
    EXPECT_EQ(tricks, unbrokenTricks);
    // Two runs without a trick would also compare equal, so the count must be above zero.
    EXPECT_GT(tricks, 0);
  }
  EXPECT_EQ(games, 3);
}

TEST_F(SchafSavedGameTest, AGameSavedDuringTheQuestionsIsDealtAgainWithTheSameCards) {
  OpenTable();
  DealSeeded(41, 2);
  ASSERT_EQ(view.tableState, kStateDeal);
  const SeatCards hand = view.OwnCards();
  const std::int16_t dealer = table.dealer;
  Save();
  // Seeded before the questions in both runs, since Finish seeds again only after they are
  // answered.
  services.SeedRandom(99);
  ASSERT_TRUE(AnswerQuestions());
  int unbrokenTricks = 0;
  const std::string unbroken = Finish(unbrokenTricks);

  Reopen();
  EXPECT_EQ(view.tableState, kStateDeal);
  EXPECT_EQ(table.dealer, dealer);
  EXPECT_EQ(view.OwnCards(), hand);
  services.SeedRandom(99);
  ASSERT_TRUE(AnswerQuestions());
  int tricks = 0;
  EXPECT_EQ(Finish(tricks), unbroken);
  EXPECT_EQ(tricks, unbrokenTricks);
  EXPECT_GT(tricks, 0);
}

TEST_F(SchafSavedGameTest, AFinishedGameComesBackToItsResultWithoutBeingBookedAgain) {
  OpenTable();
  DealSeeded(43, 1);
  int tricks = 0;
  const std::string booked = Finish(tricks);
  ASSERT_EQ(view.tableState, kStateGameEnd);
  ASSERT_GT(tricks, 0);
  Save();
  // Finish has booked the game already; a second booking on reopening would change the list's
  // bytes.
  Reopen();
  EXPECT_EQ(view.tableState, kStateGameEnd);
  EXPECT_EQ(ListBytes(table.scoreList), booked);
  EXPECT_TRUE(controls.Usable(kFourDeal));
}

// A game saved in the card play at 6:44 comes back at 6:44 and its clock goes on from there.
TEST_F(SchafSavedGameTest, TheFileBringsBackThePlayTime) {
  OpenTable();
  for (std::uint32_t seed = 40; seed < 60 && view.tableState != kStateCardPlay; ++seed) {
    DealSeeded(seed, static_cast<std::int16_t>(seed % 4));
    ASSERT_TRUE(AnswerQuestions());
  }
  ASSERT_EQ(view.tableState, kStateCardPlay);
  saved_table_steps::ExpectThePlayTimeComesBack(
      table, services, [this] { Save(); }, [this] { Reopen(); },
      [this] { view.Open(&table, &session, kSchafPanel, nullptr); });
}

}  // namespace
}  // namespace schaf_view_test
