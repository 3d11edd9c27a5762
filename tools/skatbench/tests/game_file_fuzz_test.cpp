// Damaged Skat game files: a fixed number of seeded damages of a file saved in the middle of a game (cut at
// every block boundary, lengths near 2^31, flipped bytes). Each file is refused with the message and
// leaves the table as it was, or opens into a table that plays on and deals new games by the rules; no
// block is ever made larger than the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "frame/blocks.h"
#include "frame/game_document.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "games/skat/skat_recording_controller.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_file.h"
#include "tests/support/fake_services.h"
#include "tools/benchlib/self_play_services.h"
#include "tools/skatbench/self_play.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int16_t kEngineCodes[3] = {40, 20, 44};
constexpr int kFlippedFiles = 300;
// A longer search for damages on a developer's machine: TISCH_FUZZ_FILES=<count> (and TISCH_FUZZ_SEED).
int FlippedFiles() {
  const char* count = std::getenv("TISCH_FUZZ_FILES");
  return count != nullptr ? std::atoi(count) : kFlippedFiles;
}
std::uint32_t FuzzSeed() {
  const char* seed = std::getenv("TISCH_FUZZ_SEED");
  return seed != nullptr ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 20240611u;
}
// The table may have to play out a game that a damage left without a legal card for some seat: it stops.
constexpr int kMostCards = 40;

class TrackingServices : public SelfPlayServices {
 public:
  void* AllocateMemory(std::size_t bytes) override {
    if (tracking && bytes > largest) largest = bytes;
    return SelfPlayServices::AllocateMemory(bytes);
  }
  void* ResizeMemory(void* memory, std::size_t bytes) override {
    if (tracking && bytes > largest) largest = bytes;
    return SelfPlayServices::ResizeMemory(memory, bytes);
  }
  bool tracking = false;
  std::size_t largest = 0;
};

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void PutWord(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

std::uint32_t Word(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

class SkatGameFileFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallServices(&services_);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tisch-skatfuzz-" + std::string(info->name()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    document_.reset();
    run_.reset();
    if (GlobalSessionState != nullptr) DestroySessionAndSettings();
    InstallServices(&TestServices());
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  void MakeTable() {
    auto table = std::make_unique<SkatRecordingController>();
    recorder_ = table.get();
    run_ = std::make_unique<SkatSelfPlay>(services_, kEngineCodes, std::move(table));
    document_ = std::make_unique<SavedGameDocument>();
    document_->Bind(recorder_, nullptr, nullptr, GlobalSessionState);
    document_->SetGameKind(0);
    recorder_->document = document_.get();
  }

  // A game declared and seven cards into it.
  void PlayIntoAGame() {
    SkatRecordingController& t = *recorder_;
    for (std::uint32_t seed = 1;; ++seed) {
      services_.SeedRandom(seed);
      t.dealer = static_cast<std::int16_t>((seed + 2) % 3);
      t.StartNewGame(false);
      std::int16_t winner = 0;
      for (std::int16_t seat = 1; seat < 3; ++seat)
        if (t.bidLimits[seat] > t.bidLimits[winner]) winner = seat;
      if (t.bidLimits[winner] < 18) continue;
      t.currentBid = 18;
      t.BeginGameRecord(winner, 0);
      if (t.DeclareGame(t.deck[kSkatPlace1], t.deck[kSkatPlace2], -1)) break;
    }
    for (int card = 0; card < 7; ++card) PlayCard(card % 3 == 0);
  }

  void PlayCard(bool opensTrick) {
    SkatRecordingController& t = *recorder_;
    if (opensTrick) t.PrepareCardPlay(true);
    const SkatGameRecord& r = *t.record;
    int placed = 0;
    for (int s = 0; s < 3; ++s) placed += r.trickCard[s] != 0 ? 1 : 0;
    if (opensTrick) placed = 0;
    bool claim = false;
    t.PlayComputerSeat(static_cast<std::int16_t>((r.leader + placed) % 3), claim);
    if (placed == 2) t.CompleteTrick();
  }

  // The running game's bytes: what a refused file must leave as it was.
  std::string TableFingerprint() const {
    const SkatRecordingController& t = *recorder_;
    std::string print(reinterpret_cast<const char*>(t.record), sizeof(SkatGameRecord));
    print.append(reinterpret_cast<const char*>(&t.engine->image), sizeof(EngineImage));
    print.append(reinterpret_cast<const char*>(t.deck), sizeof t.deck);
    print.append(reinterpret_cast<const char*>(t.scoreList), GetBlockSize(t.scoreList));
    return print;
  }

  // Opens the damaged file: refused with the one message and nothing changed, or taken and played on.
  void TryFile(const std::string& bytes, const std::string& what, int& refused, int& opened) {
    SCOPED_TRACE(what);
    const std::string path = PathOf("kaputt.dat");
    WriteFileBytes(path, bytes);
    const std::string before = TableFingerprint();
    const std::int64_t alertsBefore = services_.alerts;
    services_.tracking = true;
    services_.largest = 0;
    const GameFileOpen result = document_->ReadGameFile(path);
    services_.tracking = false;
    EXPECT_LE(services_.largest, bytes.size());
    if (result != GameFileOpen::kRead) {
      ++refused;
      EXPECT_EQ(services_.alerts, alertsBefore + 1);
      EXPECT_EQ(TableFingerprint(), before);
      return;
    }
    ++opened;
    EXPECT_EQ(services_.alerts, alertsBefore);
    document_->TakeReadFile();
    // The game that was open plays on as far as the table lets it, then two new deals by the rules.
    SkatRecordingController& t = *recorder_;
    for (int card = 0; card < kMostCards && t.gameUnderWay != 0 && !t.IsGameDecided() && t.record->trickNumber <= 10;
         ++card) {
      const SkatGameRecord& r = *t.record;
      int placed = 0;
      for (int s = 0; s < 3; ++s) placed += r.trickCard[s] != 0 ? 1 : 0;
      PlayCard(placed == 3);
    }
    for (std::uint32_t seed = 500; seed < 502; ++seed) {
      const SelfPlayGame game = run_->PlayGame(seed);
      EXPECT_EQ(game.breaches, 0) << game.firstBreach;
    }
  }

  TrackingServices services_;
  fs::path dir_;
  std::unique_ptr<SkatSelfPlay> run_;
  SkatRecordingController* recorder_ = nullptr;
  std::unique_ptr<SavedGameDocument> document_;
};

TEST_F(SkatGameFileFuzz, DamagedFilesAreRefusedOrPlayByTheRules) {
  MakeTable();
  ASSERT_TRUE(run_->Ready());
  PlayIntoAGame();
  const std::string path = PathOf("Skat.dat");
  ASSERT_TRUE(document_->WriteGameFile(path));
  const std::string good = FileBytes(path);

  // The block boundaries and the places of the lengths, walked through the file as the reader walks it.
  std::vector<std::size_t> boundaries = {0, 4, 4 + kGameFileHeaderSize, 150};
  std::vector<std::size_t> lengths;
  std::size_t at = 150;
  auto block = [&] {
    lengths.push_back(at);
    at += 4 + Word(good, at);
    boundaries.push_back(at);
  };
  auto fixed = [&](std::size_t size) {
    at += size;
    boundaries.push_back(at);
  };
  block();  // score list
  fixed(250);
  fixed(160);
  fixed(2556);
  for (int log = 0; log < 4; ++log) block();
  block();  // V4 snapshot
  block();  // B snapshot
  fixed(244);
  fixed(kSessionStateBytes);
  for (int list = 0; list < 6; ++list) block();
  fixed(kSettingsImageSize);
  ASSERT_EQ(at, good.size());

  int refused = 0, opened = 0;
  for (std::size_t boundary : boundaries) {
    for (std::size_t cut : {boundary - (boundary > 0 ? 1 : 0), boundary, boundary + 1}) {
      if (cut >= good.size()) continue;
      TryFile(good.substr(0, cut), "cut at " + std::to_string(cut), refused, opened);
    }
  }
  for (std::size_t place : lengths) {
    for (std::uint32_t length : {0x7FFFFFFFu, 0x80000000u, 0x7FFFFFF0u, 0xFFFFFFFFu, 0x40000000u}) {
      std::string bytes = good;
      PutWord(bytes, place, length);
      TryFile(bytes, "length " + std::to_string(length) + " at " + std::to_string(place), refused, opened);
    }
  }
  std::mt19937 random(FuzzSeed());
  const int flippedFiles = FlippedFiles();
  for (int file = 0; file < flippedFiles; ++file) {
    std::string bytes = good;
    const int flips = 1 + static_cast<int>(random() % 3);
    std::string what = "flipped";
    for (int flip = 0; flip < flips; ++flip) {
      const std::size_t place = random() % bytes.size();
      const auto mask = static_cast<char>(1 + random() % 255);
      bytes[place] = static_cast<char>(bytes[place] ^ mask);
      what += " " + std::to_string(place);
    }
    TryFile(bytes, what, refused, opened);
  }
  // The good file itself opens.
  TryFile(good, "the good file", refused, opened);
  std::printf("refused %d opened %d\n", refused, opened);
  EXPECT_GT(refused, 0);
  EXPECT_GT(opened, 0);
}

}  // namespace
