// A Doppelkopf table opened from a game file: the view comes back where the game stood and the game ends as
// the one that was never saved; a game saved during the questions is dealt again with the same cards.
#include <string>

#include "games/doko/doko_game_file.h"
#include "tables/doko/tests/doko_view_fixture.h"
#include "tables/fourplayer/tests/saved_table_steps.h"

namespace doko_view_test {
namespace {

using saved_table_steps::ListBytes;

class DokoSavedGameTest : public DokoViewTest {
 protected:
  void Save() {
    ASSERT_TRUE(file_.Write([this](GameFileWriter& out) { WriteDokoBlock(out, table); }));
    savedState_ = view.StateByte();
  }
  // The table takes the file and the view opens on it as the program opens a saved game.
  void Reopen() {
    DokoBlockRead read;
    std::string fault;
    ASSERT_TRUE(file_.Read([&read](GameFileReader& in) { return ReadDokoBlock(in, read); }, fault)) << fault;
    TakeDokoBlock(read, table);
    view.OpenSaved(&table, &session, kDokoPanel, nullptr);
    view.ResumeSaved(savedState_);
  }
  // Plays to the end on the same chance; the score list afterwards.
  std::string Finish(int& tricks) {
    services.SeedRandom(4711);
    tricks = PlayToGameEnd();
    EXPECT_EQ(view.tableState, kStateGameEnd);
    return ListBytes(table.scoreList);
  }
  void PlayHumanCards(int humanCards) { saved_table_steps::PlayHumanCards(view, services, humanCards); }

  saved_table_steps::TemporaryFile file_;
  std::int16_t savedState_ = kStateBeforeDeal;
};

TEST_F(DokoSavedGameTest, AGameSavedInTheCardPlayEndsAsTheUnbrokenOne) {
  OpenTable();
  for (const int humanCards : {1, 4, 9}) {
    SCOPED_TRACE(humanCards);
    DealSeeded(300 + humanCards, static_cast<std::int16_t>(humanCards % 4));
    AnswerQuestions();
    ASSERT_EQ(view.tableState, kStateCardPlay);
    PlayHumanCards(humanCards);
    ASSERT_EQ(view.tableState, kStateCardPlay);
    // Saved with the finished trick still shown, or after taking it away with the next trick begun by the
    // seats before the human.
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
    EXPECT_GT(tricks, 0);
  }
}

TEST_F(DokoSavedGameTest, AGameSavedDuringTheQuestionsIsDealtAgainWithTheSameCards) {
  OpenTable();
  DealSeeded(77, 2);
  ASSERT_EQ(view.tableState, kStateDeal);
  const SeatCards hand = view.OwnCards();
  const std::int16_t dealer = table.dealer;
  Save();
  int unbrokenTricks = 0;
  services.SeedRandom(99);
  AnswerQuestions();
  const std::string unbroken = Finish(unbrokenTricks);

  Reopen();
  EXPECT_EQ(view.tableState, kStateDeal);
  EXPECT_EQ(table.dealer, dealer);
  EXPECT_EQ(view.OwnCards(), hand);
  services.SeedRandom(99);
  AnswerQuestions();
  int tricks = 0;
  EXPECT_EQ(Finish(tricks), unbroken);
  EXPECT_EQ(tricks, unbrokenTricks);
  EXPECT_GT(tricks, 0);
}

TEST_F(DokoSavedGameTest, AFinishedGameComesBackToItsResultWithoutBeingBookedAgain) {
  OpenTable();
  DealSeeded(5, 1);
  AnswerQuestions();
  int tricks = 0;
  const std::string booked = Finish(tricks);
  ASSERT_EQ(view.tableState, kStateGameEnd);
  Save();
  Reopen();
  EXPECT_EQ(view.tableState, kStateGameEnd);
  EXPECT_EQ(ListBytes(table.scoreList), booked);
  EXPECT_TRUE(controls.Usable(kFourDeal));
}

// A game saved in the card play at 6:44 comes back at 6:44 and its clock goes on from there.
TEST_F(DokoSavedGameTest, TheFileBringsBackThePlayTime) {
  OpenTable();
  for (std::uint32_t seed = 40; seed < 60 && view.tableState != kStateCardPlay; ++seed) {
    DealSeeded(seed, static_cast<std::int16_t>(seed % 4));
    ASSERT_TRUE(AnswerQuestions());
  }
  ASSERT_EQ(view.tableState, kStateCardPlay);
  saved_table_steps::ExpectThePlayTimeComesBack(
      table, services, [this] { Save(); }, [this] { Reopen(); },
      [this] { view.Open(&table, &session, kDokoPanel, nullptr); });
}

}  // namespace
}  // namespace doko_view_test
