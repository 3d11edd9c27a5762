// Skat game files through real tables: a table saved and opened again, between deals or in the middle of a
// game, plays on as the table that was never saved; the file's bytes stand where the format puts them; and
// damaged files are refused or give a table that plays by the rules.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/blocks.h"
#include "frame/game_document.h"
#include "games/skat/skat_recording_controller.h"
#include "games/skat/skat_score_list.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_file.h"
#include "tools/skatbench/self_play.h"
#include "tools/skatbench/tests/self_play_fixture.h"

namespace fs = std::filesystem;

namespace {

// The main engine, the V4 build and build B: every engine of the table has state of its own in the file.
constexpr std::int16_t kCodes[3] = {40, 20, 44};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ScoreListBytes(const SkatTableController& table) {
  if (table.scoreList == nullptr) return {};
  const std::int32_t count = SkatScoreEntryCount(table.scoreList);
  return std::string(static_cast<const char*>(table.scoreList), kSkatScoreHeaderSize + kSkatScoreEntrySize * count);
}

// What one deal came to: every card in the order played, the card points and the score list.
struct DealPlayed {
  std::vector<int> cards;
  int points[3] = {};
  std::int16_t word = 0;
  std::string scoreList;
  bool operator==(const DealPlayed& o) const {
    return cards == o.cards && std::equal(points, points + 3, o.points) && word == o.word && scoreList == o.scoreList;
  }
};

void PrintTo(const DealPlayed& d, std::ostream* out) {
  *out << "game " << d.word << " points " << d.points[0] << "/" << d.points[1] << "/" << d.points[2] << " cards";
  for (int card : d.cards) *out << " " << card;
}

class SkatGameFile : public SelfPlayFixture<> {
 protected:
  void SetUp() override {
    SelfPlayFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tisch-skatfile-" + std::string(info->name()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    table_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    SelfPlayFixture::TearDown();
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // A new recording table with every seat a computer seat, bound to the document; the one before goes
  // first (the simple player's look-aheads play on the table set up last). The generator's state stays as
  // it was, so that making the table changes no deal or choice.
  SkatRecordingController& NewTable() {
    const RandomGenerator random = services.random;
    table_.reset();
    if (GlobalSessionState == nullptr) CreateSessionAndSettings(1024);
    SessionState& session = *GlobalSessionState;
    session.skatRamsch = 1;
    session.skatKontraRe = 1;
    for (int seat = 0; seat < 3; ++seat) session.skatPlayerCodes[seat] = kCodes[seat];
    stalled_ = false;
    table_ = std::make_unique<SkatRecordingController>();
    table_->Setup(&session, false);
    table_->SetComputerSeats(true, true, true);
    for (std::int16_t seat = 0; seat < 3; ++seat) table_->SetSeatPlayer(kCodes[seat], seat);
    document_ = std::make_unique<SavedGameDocument>();
    document_->Bind(table_.get(), nullptr, nullptr, &session);
    document_->SetGameKind(0);
    table_->document = document_.get();
    services.random = random;
    return *table_;
  }

  // The seed's deal, bid by the highest limit at 18 and declared by the computer; false when nobody bids.
  bool DealAndDeclare(std::uint32_t seed) {
    SkatRecordingController& t = *table_;
    services.SeedRandom(seed);
    t.dealer = static_cast<std::int16_t>((seed + 2) % 3);
    t.StartNewGame(false);
    std::int16_t winner = 0;
    for (std::int16_t seat = 1; seat < 3; ++seat)
      if (t.bidLimits[seat] > t.bidLimits[winner]) winner = seat;
    if (t.bidLimits[winner] < 18) return false;
    t.currentBid = 18;
    t.BeginGameRecord(winner, 0);
    return t.DeclareGame(t.deck[kSkatPlace1], t.deck[kSkatPlace2], -1);
  }

  bool GameOver() const { return stalled_ || table_->IsGameDecided() || table_->record->trickNumber > 10; }

  // The next card of the game: the first card of a trick opens it, the third completes it.
  void PlayNextCard(DealPlayed& played) {
    SkatRecordingController& t = *table_;
    const SkatGameRecord& r = *t.record;
    // The record's trick places are not cleared before the first trick: the cards played so far tell.
    const int placed = static_cast<int>(played.cards.size() % 3);
    if (placed == 0) t.PrepareCardPlay(true);
    const auto seat = static_cast<std::int16_t>((r.leader + placed) % 3);
    bool claim = false;
    t.PlayComputerSeat(seat, claim);
    if (r.trickCard[seat] == 0) {
      ADD_FAILURE() << "seat " << seat << " placed no card in trick " << int(r.trickNumber);
      stalled_ = true;
      return;
    }
    played.cards.push_back(r.trickCard[seat]);
    if (placed == 2) t.CompleteTrick();
  }

  void Finish(DealPlayed& played) {
    while (!GameOver()) PlayNextCard(played);
    for (int side = 0; side < 3; ++side) played.points[side] = table_->record->cardPoints[side];
    played.word = table_->declarationWord;
    played.scoreList = ScoreListBytes(*table_);
  }

  // Saves the table, then opens the file into a fresh table.
  void SaveAndReopen() {
    ASSERT_TRUE(document_->WriteGameFile(PathOf("Skat.dat")));
    NewTable();
    ASSERT_EQ(document_->ReadGameFile(PathOf("Skat.dat")), GameFileOpen::kRead) << document_->RefusalReason();
    document_->TakeReadFile();
  }

  fs::path dir_;
  bool stalled_ = false;
  std::unique_ptr<SkatRecordingController> table_;
  std::unique_ptr<SavedGameDocument> document_;
};

// Saved after a few cards of a game (none, in the middle of a trick, after whole tricks, after the last
// one), the opened table plays the rest of the game and the next deal card for card as the unbroken table,
// and books the same score list.
TEST_F(SkatGameFile, ReopenedTablePlaysOnAsTheUnbrokenTable) {
  const int savePoints[] = {0, 1, 5, 14, 29, 30};
  int compared = 0;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    for (int savePoint : savePoints) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " after card " + std::to_string(savePoint));
      NewTable();
      if (!DealAndDeclare(seed)) break;
      DealPlayed unbroken;
      Finish(unbroken);
      DealPlayed unbrokenNext;
      if (DealAndDeclare(seed + 100)) Finish(unbrokenNext);

      NewTable();
      ASSERT_TRUE(DealAndDeclare(seed));
      DealPlayed broken;
      while (!GameOver() && static_cast<int>(broken.cards.size()) < savePoint) PlayNextCard(broken);
      SaveAndReopen();
      Finish(broken);
      EXPECT_EQ(broken, unbroken);
      DealPlayed brokenNext;
      if (DealAndDeclare(seed + 100)) Finish(brokenNext);
      EXPECT_EQ(brokenNext, unbrokenNext);
      ++compared;
    }
  }
  EXPECT_GE(compared, 30);
}

// A game saved in its card play at 6:44 comes back at 6:44: the file holds the play time up to the save,
// not only to the clock's last reading.
TEST_F(SkatGameFile, TheFileBringsBackThePlayTimeOfTheSave) {
  NewTable();
  std::uint32_t seed = 1;
  while (seed < 20 && !DealAndDeclare(seed)) ++seed;
  DealPlayed played;
  for (int card = 0; card < 7; ++card) PlayNextCard(played);
  // From a whole second, so that the clock's readings on the way stay within their seconds.
  services.clockMs = (services.clockMs / 1000 + 10) * 1000;
  table_->StartClock();
  services.clockMs += 404'000;
  SaveAndReopen();
  EXPECT_EQ(table_->playTime, 404);
}

// Saved between deals, the table deals and plays its next games as the table that was never saved.
TEST_F(SkatGameFile, ReopenedSeriesGoesOnAsTheUnbrokenOne) {
  std::vector<SelfPlayGame> unbroken;
  std::string unbrokenList;
  {
    auto table = std::make_unique<SkatRecordingController>();
    SkatSelfPlay run(services, kCodes, std::move(table));
    ASSERT_TRUE(run.Ready());
    for (std::uint32_t seed = 1; seed <= 10; ++seed) unbroken.push_back(run.PlayGame(seed));
    unbrokenList = ScoreListBytes(run.Table());
  }
  std::string file = PathOf("Serie.dat");
  {
    auto table = std::make_unique<SkatRecordingController>();
    SkatRecordingController* recorder = table.get();
    SkatSelfPlay run(services, kCodes, std::move(table));
    for (std::uint32_t seed = 1; seed <= 5; ++seed) run.PlayGame(seed);
    SavedGameDocument document;
    document.Bind(recorder, nullptr, nullptr, GlobalSessionState);
    document.SetGameKind(0);
    ASSERT_TRUE(document.WriteGameFile(file));
  }
  auto table = std::make_unique<SkatRecordingController>();
  SkatRecordingController* recorder = table.get();
  SkatSelfPlay run(services, kCodes, std::move(table));
  SavedGameDocument document;
  document.Bind(recorder, nullptr, nullptr, GlobalSessionState);
  ASSERT_EQ(document.ReadGameFile(file), GameFileOpen::kRead) << document.RefusalReason();
  document.TakeReadFile();
  for (std::uint32_t seed = 6; seed <= 10; ++seed) {
    const SelfPlayGame game = run.PlayGame(seed);
    const SelfPlayGame& expected = unbroken[seed - 1];
    EXPECT_EQ(game.breaches, 0) << game.firstBreach;
    EXPECT_EQ(game.kind, expected.kind) << "seed " << seed;
    EXPECT_EQ(game.declarer, expected.declarer) << "seed " << seed;
    EXPECT_EQ(game.value, expected.value) << "seed " << seed;
    EXPECT_EQ(game.cards, expected.cards) << "seed " << seed;
  }
  EXPECT_EQ(ScoreListBytes(run.Table()), unbrokenList);
}

// The bytes of a Skat file after ten tricks: the format, the header with every trick and its winner, the
// tag and each block at its place.
TEST_F(SkatGameFile, FileAfterTenTricksHoldsEveryTrickInItsPlace) {
  std::uint32_t seed = 1;
  for (;; ++seed) {
    ASSERT_LT(seed, 60u) << "no game of ten tricks";
    NewTable();
    if (!DealAndDeclare(seed)) continue;
    DealPlayed played;
    Finish(played);
    if (played.cards.size() == 30) break;
  }
  SkatRecordingController& t = *table_;
  const std::string path = PathOf("Zehn.dat");
  document_->header.viewState = 4;
  ASSERT_TRUE(document_->WriteGameFile(path));
  const std::string bytes = Bytes(path);
  auto word = [&bytes](std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
  };
  ASSERT_GT(bytes.size(), 200u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x76\0\0\0", 4));
  constexpr std::size_t kHeader = 4;
  EXPECT_EQ(word(kHeader + 136), 0);  // Skat
  EXPECT_EQ(word(kHeader + 56), t.record->declarer);
  EXPECT_EQ(word(kHeader + 48), t.declarationWord);
  EXPECT_EQ(word(kHeader + 134), 1);  // finished
  EXPECT_EQ(word(kHeader + 108), -1);
  EXPECT_EQ(word(kHeader + 108 + 2 * 11), -1);
  SkatEngine& engine = *t.engine;
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(word(kHeader + 108 + 2 * n), engine.image.play.tricks[n - 1].winner) << "trick " << n;
    for (int seat = 0; seat < 3; ++seat) {
      const int card = static_cast<std::uint8_t>(bytes[kHeader + 60 + 4 * (n - 1) + seat]);
      EXPECT_EQ(SkatTableController::ToEngineOrder(static_cast<std::uint8_t>(card)),
                engine.image.play.tricks[n - 1].cards[seat])
          << "trick " << n << " seat " << seat;
    }
  }
  EXPECT_EQ(std::memcmp(bytes.data() + 142, "1Skat  ", 8), 0);
  const std::size_t list = GetBlockSize(t.scoreList);
  const std::size_t engineBlock = 150 + 4 + list + 250 + 160;
  EXPECT_EQ(word(engineBlock), 104);  // the engine's format word
  const std::size_t snapshots = engineBlock + 2556 + 4 * (4 + 386);
  EXPECT_EQ(word(snapshots), static_cast<std::int16_t>(SkatSnapshotSize(kSkatV4Snapshot)));
  EXPECT_EQ(word(snapshots + 4), 104);
  const std::size_t bSnapshot = snapshots + 4 + SkatSnapshotSize(kSkatV4Snapshot);
  EXPECT_EQ(word(bSnapshot), static_cast<std::int16_t>(SkatSnapshotSize(kSkatBSnapshot)));
  EXPECT_EQ(bytes.size(), bSnapshot + 4 + SkatSnapshotSize(kSkatBSnapshot) + 244 + 140 + 24 + 3532);
}

// A Skat file whose settings hold a rule value no dialog allows is refused with the message the damaged
// files get, and the running table keeps its game, its score list and its settings.
TEST_F(SkatGameFile, FilesWithRulesNoDialogAllowsAreRefused) {
  NewTable();
  std::uint32_t seed = 1;
  while (!DealAndDeclare(seed)) ASSERT_LT(++seed, 60u) << "nobody bid";
  DealPlayed played;
  Finish(played);
  const std::string path = PathOf("Regeln.dat");
  ASSERT_TRUE(document_->WriteGameFile(path));
  const std::string good = Bytes(path);
  const std::size_t imageAt = good.size() - kSettingsImageSize;
  auto changed = [&](const std::function<void(SettingsImage&)>& change) {
    SettingsImageBytes image{};
    std::memcpy(image.data(), good.data() + imageAt, image.size());
    SettingsImage settings = SettingsImageFromBytes(image);
    change(settings);
    image = SettingsImageToBytes(settings);
    std::string bytes = good;
    std::memcpy(bytes.data() + imageAt, image.data(), image.size());
    return bytes;
  };
  const struct {
    const char* what;
    std::function<void(SettingsImage&)> change;
  } cases[] = {
      {"5001 games per pairing", [](SettingsImage& s) { s.gamesPerPairing = 5001; }},
      {"a time limit of no minutes", [](SettingsImage& s) { s.timeLimitMinutes = 0; }},
      {"more compulsory solos than games", [](SettingsImage& s) { s.compulsorySoloCount = 31; }},
      {"a stake above the dearest room's", [](SettingsImage& s) { s.entranceValue = 2'000'000'000; }},
  };
  const SkatRecordingController& t = *table_;
  const std::string listBefore = ScoreListBytes(t);
  const std::string recordBefore(reinterpret_cast<const char*>(t.record), sizeof(*t.record));
  const SettingsImageBytes settingsBefore = SettingsImageToBytes(*GlobalSessionState);
  const std::string pathBefore = document_->path;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(PathOf("kaputt.dat"), std::ios::binary | std::ios::trunc) << changed(c.change);
    services.alertTexts.clear();
    const std::int64_t alertsBefore = services.alerts;
    EXPECT_EQ(document_->ReadGameFile(PathOf("kaputt.dat")), GameFileOpen::kRefused);
    EXPECT_EQ(document_->RefusalReason().rfind("settings: ", 0), 0u) << document_->RefusalReason();
    EXPECT_EQ(services.alerts, alertsBefore + 1);
    ASSERT_EQ(services.alertTexts.size(), 1u);
    EXPECT_NE(services.alertTexts[0].find("keine lesbare Spieldatei"), std::string::npos) << services.alertTexts[0];
    document_->TakeReadFile();
    EXPECT_EQ(ScoreListBytes(t), listBefore);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.record), sizeof(*t.record)), recordBefore);
    EXPECT_EQ(SettingsImageToBytes(*GlobalSessionState), settingsBefore);
    EXPECT_EQ(std::string(document_->path), pathBefore);
  }
  std::ofstream(PathOf("heil.dat"), std::ios::binary | std::ios::trunc) << changed([](SettingsImage&) {});
  EXPECT_EQ(document_->ReadGameFile(PathOf("heil.dat")), GameFileOpen::kRead) << document_->RefusalReason();
}

}  // namespace
