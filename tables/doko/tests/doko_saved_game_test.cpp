// A Doppelkopf table opened from a game file: the view comes back where the game stood and the game ends as
// the one that was never saved; a game saved during the questions is dealt again with the same cards.
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "frame/blocks.h"
#include "frame/game_document.h"
#include "games/doko/doko_game_file.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/doko/tests/doko_view_fixture.h"

namespace doko_view_test {
namespace {

namespace fs = std::filesystem;

class DokoSavedGameTest : public DokoViewTest {
 protected:
  DokoSavedGameTest()
      : path_((fs::temp_directory_path() / ("tisch-doko-view-" + std::to_string(std::random_device{}()))).string()) {}
  ~DokoSavedGameTest() override {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }

  void Save() {
    Stream stream;
    stream.Open(path_.c_str(), kGenericWrite);
    GameFileWriter out(stream);
    WriteDokoBlock(out, table);
    stream.Close();
    ASSERT_TRUE(out.ok);
    savedState_ = view.StateByte();
  }
  // The table takes the file and the view opens on it as the program opens a saved game.
  void Reopen() {
    Stream stream;
    stream.OpenFile(path_.c_str(), kOpenExistingOnly, kGenericRead);
    const std::int32_t size = stream.Seek(SeekMethod::End, 0);
    stream.Seek(SeekMethod::Begin, 0);
    GameFileReader in(stream, size);
    DokoBlockRead read;
    ASSERT_TRUE(ReadDokoBlock(in, read)) << in.fault;
    stream.Close();
    TakeDokoBlock(read, table);
    view.OpenSaved(&table, &session, kDokoPanel, nullptr);
    view.ResumeSaved(savedState_);
  }
  // Plays to the end on the same chance; the score list afterwards.
  std::string Finish(int& tricks) {
    services.SeedRandom(4711);
    tricks = PlayToGameEnd();
    EXPECT_EQ(view.tableState, kStateGameEnd);
    const auto* list = static_cast<const char*>(table.scoreList);
    return std::string(list, GetBlockSize(table.scoreList));
  }
  // Plays the human's cards until `humanCards` were taken.
  void PlayHumanCards(int humanCards) {
    for (int played = 0, step = 0; played < humanCards && step < 60 && view.tableState == kStateCardPlay; ++step) {
      if (view.trickShown != 0) {
        view.Command(kFourContinue);
        continue;
      }
      for (std::int16_t position = 1; position <= 12; ++position) {
        if (view.OwnCards()[static_cast<std::size_t>(position - 1)] == 0) continue;
        const std::size_t before = services.alerts.size();
        view.PlayCardAt(0, 0, position, true);
        if (services.alerts.size() == before && view.OwnCards()[static_cast<std::size_t>(position - 1)] == 0) {
          ++played;
          break;
        }
      }
    }
  }

  std::string path_;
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
  EXPECT_EQ(std::string(static_cast<const char*>(table.scoreList), GetBlockSize(table.scoreList)), booked);
  EXPECT_TRUE(controls.Usable(kFourDeal));
}

}  // namespace
}  // namespace doko_view_test
