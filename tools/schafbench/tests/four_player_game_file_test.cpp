// Doppelkopf and Schafkopf game files through real tables: a series saved between deals and opened into a
// fresh table goes on as the table that was never saved; damaged Doppelkopf blocks are refused or open into
// a table that plays by the rules; and a Schafkopf file keeps the Doppelkopf table's V4 snapshot.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_snapshot.h"
#include "frame/blocks.h"
#include "frame/game_document.h"
#include "frame/game_settings.h"
#include "games/doko/doko_game_file.h"
#include "games/doko/doko_recording_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_game_file.h"
#include "games/schaf/schaf_recording_controller.h"
#include "tools/dokobench/doko_self_play.h"
#include "tools/schafbench/schaf_self_play.h"
#include "tests/support/temporary_game_file.h"
#include "tools/skatbench/tests/self_play_fixture.h"

namespace fs = std::filesystem;

namespace {

// The main Doppelkopf engine and the V4 build at two seats each; the Schafkopf engine in three styles.
constexpr std::int16_t kDokoCodes[4] = {22, 37, 21, 38};
constexpr std::int16_t kSchafCodes[4] = {7, 6, 7, 8};
constexpr int kFlippedFiles = 150;

std::string ScoreListBytes(const void* list) {
  if (list == nullptr) return {};
  std::int32_t count = 0;
  std::memcpy(&count, list, 4);
  return std::string(static_cast<const char*>(list), kFourPlayerListHeaderBytes + kFourPlayerListEntryBytes * count);
}

class FourPlayerGameFile : public SelfPlayFixture<> {
 protected:
  void SetUp() override {
    SelfPlayFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tisch-fourfile-" + std::string(info->name()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    SelfPlayFixture::TearDown();
  }

 public:
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Writes what `write` writes into a file of its own.
  bool WriteFile(const std::string& path, const std::function<void(GameFileWriter&)>& write) {
    return WriteGameFileWith(path, write);
  }
  // Reads the file with `read`, which must take it whole.
  bool ReadFile(const std::string& path, const std::function<bool(GameFileReader&)>& read, std::string& fault) {
    return ReadGameFileWith(
        path, [&read](GameFileReader& in) { return read(in) && (in.BytesLeft() == 0 || in.Refuse("bytes after the end")); },
        fault);
  }

 private:
  fs::path dir_;
};

struct GameSummary {
  std::int32_t kind = 0;
  std::int16_t declarer = -1;
  std::int16_t seatValues[4] = {};
  int cards = 0;
  bool operator==(const GameSummary& o) const {
    return kind == o.kind && declarer == o.declarer && cards == o.cards &&
           std::equal(seatValues, seatValues + 4, o.seatValues);
  }
};

template <class Game>
GameSummary Summary(const Game& g) {
  GameSummary s;
  s.kind = g.kind;
  s.declarer = g.declarer;
  std::copy(g.seatValues, g.seatValues + 4, s.seatValues);
  s.cards = g.cards;
  return s;
}

void PrintTo(const GameSummary& s, std::ostream* out) {
  *out << "kind " << s.kind << " declarer " << s.declarer << " cards " << s.cards << " values " << s.seatValues[0]
       << "/" << s.seatValues[1] << "/" << s.seatValues[2] << "/" << s.seatValues[3];
}

// A Doppelkopf series saved after five games and opened into a fresh table deals and plays the next five
// as the table that was never saved, the V4 seats with their engine's state from the file.
TEST_F(FourPlayerGameFile, DoppelkopfSeriesGoesOnAfterItWasOpened) {
  std::vector<GameSummary> unbroken;
  std::string unbrokenList;
  {
    DokoSelfPlay run(services, kDokoCodes);
    ASSERT_TRUE(run.Ready());
    for (std::uint32_t seed = 1; seed <= 10; ++seed) unbroken.push_back(Summary(run.PlayGame(seed)));
    unbrokenList = ScoreListBytes(run.Table().scoreList);
  }
  const std::string path = PathOf("Vierer3.dat");
  {
    DokoSelfPlay run(services, kDokoCodes);
    for (std::uint32_t seed = 1; seed <= 5; ++seed) run.PlayGame(seed);
    ASSERT_TRUE(WriteFile(path, [&](GameFileWriter& out) { WriteDokoBlock(out, run.Table()); }));
  }
  DokoSelfPlay run(services, kDokoCodes);
  DokoBlockRead read;
  std::string fault;
  ASSERT_TRUE(ReadFile(path, [&](GameFileReader& in) { return ReadDokoBlock(in, read); }, fault)) << fault;
  ASSERT_NE(read.snapshot, nullptr);
  TakeDokoBlock(read, run.Table());
  for (std::uint32_t seed = 6; seed <= 10; ++seed) {
    const DokoSelfPlayGame game = run.PlayGame(seed);
    EXPECT_EQ(game.breaches, 0) << game.firstBreach;
    EXPECT_EQ(Summary(game), unbroken[seed - 1]) << "seed " << seed;
  }
  EXPECT_EQ(ScoreListBytes(run.Table().scoreList), unbrokenList);
}

TEST_F(FourPlayerGameFile, SchafkopfSeriesGoesOnAfterItWasOpened) {
  std::vector<GameSummary> unbroken;
  std::string unbrokenList;
  {
    SchafSelfPlay run(services, kSchafCodes);
    ASSERT_TRUE(run.Ready());
    for (std::uint32_t seed = 1; seed <= 10; ++seed) unbroken.push_back(Summary(run.PlayGame(seed)));
    unbrokenList = ScoreListBytes(run.Table().scoreList);
  }
  const std::string path = PathOf("Schaf.dat");
  {
    SchafSelfPlay run(services, kSchafCodes);
    for (std::uint32_t seed = 1; seed <= 5; ++seed) run.PlayGame(seed);
    ASSERT_TRUE(WriteFile(path, [&](GameFileWriter& out) { WriteSchafBlock(out, run.Table(), nullptr); }));
  }
  SchafSelfPlay run(services, kSchafCodes);
  SchafBlockRead read;
  std::string fault;
  ASSERT_TRUE(ReadFile(path, [&](GameFileReader& in) { return ReadSchafBlock(in, read); }, fault)) << fault;
  TakeSchafBlock(read, run.Table());
  for (std::uint32_t seed = 6; seed <= 10; ++seed) {
    const SchafSelfPlayGame game = run.PlayGame(seed);
    EXPECT_EQ(game.breaches, 0) << game.firstBreach;
    EXPECT_EQ(Summary(game), unbroken[seed - 1]) << "seed " << seed;
  }
  EXPECT_EQ(ScoreListBytes(run.Table().scoreList), unbrokenList);
}

// Damaged blocks of a game (seeded flipped bytes, cuts, lengths near 2^31) are refused without changing the
// table, or open into a table whose next deals keep the rules; no block is larger than the file. The game
// brings its self-play run, its block's writer, reader and taker, and the size of the block's last part.
template <class Run, class Read>
void DamagedBlocksAreRefusedOrPlayByTheRules(FourPlayerGameFile& test, Run& run,
                                             const std::function<void(GameFileWriter&)>& write,
                                             const std::function<bool(GameFileReader&, Read&)>& read,
                                             const std::function<void(Read&)>& take, std::size_t lastPart) {
  for (std::uint32_t seed = 1; seed <= 3; ++seed) run.PlayGame(seed);
  const std::string path = test.PathOf("gut.dat");
  ASSERT_TRUE(test.WriteFile(path, write));
  std::ifstream in(path, std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> damaged;
  for (std::size_t cut : {std::size_t{0}, std::size_t{3}, good.size() / 3, good.size() - lastPart - 4, good.size() - 1})
    damaged.push_back(good.substr(0, cut));
  std::string huge = good;
  std::memcpy(huge.data(), "\xF0\xFF\xFF\x7F", 4);  // the score list's length
  damaged.push_back(huge);
  std::mt19937 random(20240612u);
  for (int file = 0; file < kFlippedFiles; ++file) {
    std::string bytes = good;
    for (int flip = 0, flips = 1 + static_cast<int>(random() % 3); flip < flips; ++flip)
      bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
    damaged.push_back(bytes);
  }
  int refused = 0, opened = 0;
  std::uint32_t seed = 100;
  for (const std::string& bytes : damaged) {
    std::ofstream(test.PathOf("kaputt.dat"), std::ios::binary) << bytes;
    const std::string before = ScoreListBytes(run.Table().scoreList);
    Read block;
    std::string fault;
    if (!test.ReadFile(test.PathOf("kaputt.dat"), [&](GameFileReader& r) { return read(r, block); }, fault)) {
      ++refused;
      EXPECT_FALSE(fault.empty());
      EXPECT_EQ(ScoreListBytes(run.Table().scoreList), before);
      continue;
    }
    ++opened;
    take(block);
    for (int game = 0; game < 2; ++game) {
      const auto played = run.PlayGame(seed++);
      EXPECT_EQ(played.breaches, 0) << played.firstBreach;
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(opened, 0);
}

TEST_F(FourPlayerGameFile, DamagedDoppelkopfBlocksAreRefusedOrPlayByTheRules) {
  DokoSelfPlay run(services, kDokoCodes);
  ASSERT_TRUE(run.Ready());
  DamagedBlocksAreRefusedOrPlayByTheRules<DokoSelfPlay, DokoBlockRead>(
      *this, run, [&](GameFileWriter& out) { WriteDokoBlock(out, run.Table()); },
      [](GameFileReader& in, DokoBlockRead& read) { return ReadDokoBlock(in, read); },
      [&](DokoBlockRead& read) { TakeDokoBlock(read, run.Table()); }, 4650);
}

TEST_F(FourPlayerGameFile, DamagedSchafkopfBlocksAreRefusedOrPlayByTheRules) {
  SchafSelfPlay run(services, kSchafCodes);
  ASSERT_TRUE(run.Ready());
  DamagedBlocksAreRefusedOrPlayByTheRules<SchafSelfPlay, SchafBlockRead>(
      *this, run, [&](GameFileWriter& out) { WriteSchafBlock(out, run.Table(), nullptr); },
      [](GameFileReader& in, SchafBlockRead& read) { return ReadSchafBlock(in, read); },
      [&](SchafBlockRead& read) { TakeSchafBlock(read, run.Table()); }, 356);
}

// A Schafkopf file keeps the Doppelkopf table's V4 snapshot behind its engine, with nothing of the
// Schafkopf game in the header but its kind.
TEST_F(FourPlayerGameFile, SchafkopfFileKeepsTheDoppelkopfSnapshot) {
  ASSERT_TRUE(CreateSessionAndSettings(1024));
  DokoRecordingController doko;
  SchafRecordingController schaf;
  SavedGameDocument document;
  document.Bind(nullptr, &doko, &schaf, GlobalSessionState);
  ASSERT_TRUE(doko.BindDocument(GlobalSessionState, GlobalDokoSettings, &document));
  ASSERT_TRUE(schaf.BindDocument(GlobalSessionState, GlobalSchafSettings, GlobalDokoSettings, &document, &doko));
  document.SetGameKind(2);
  services.SeedRandom(7);
  schaf.StartNewGame(false);
  const std::string path = PathOf("Schaf.dat");
  ASSERT_TRUE(document.WriteGameFile(path));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  auto word = [&bytes](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    return v;
  };
  EXPECT_EQ(word(0), 118u);
  EXPECT_EQ(word(4 + 136) & 0xFFFF, 2u);
  EXPECT_EQ(bytes.substr(4, 48), std::string(48, '\0'));  // no deal recorded
  EXPECT_EQ(std::memcmp(bytes.data() + 142, "3Schaf ", 8), 0);
  std::size_t at = 150;
  at += 4 + word(at);  // the score list
  at += 204 + 164 + 2556;
  for (int log = 0; log < 4; ++log) at += 4 + word(at);
  ASSERT_EQ(word(at), SnapshotBlockSize(kDokoV4SnapshotEngineBytes));
  EXPECT_EQ(word(at + 4) & 0xFFFF, 104u);
  EXPECT_EQ(bytes.size(), at + 4 + 4650 + 912 + 12 + 356 + 140 + 24 + 3532);

  ASSERT_EQ(document.ReadGameFile(path), GameFileOpen::kRead) << document.RefusalReason();
  document.TakeReadFile();
}

// A Doppelkopf or Schafkopf file whose rules record holds a value no dialog allows (a Ramsch tariff of
// 5000 would book money from nothing at every Ramsch) is refused with the message the damaged files get,
// and the running table keeps its rules and its score list.
class FourPlayerRulesOutOfRange : public FourPlayerGameFile {
 protected:
  void SetUp() override {
    FourPlayerGameFile::SetUp();
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    doko_ = std::make_unique<DokoRecordingController>();
    schaf_ = std::make_unique<SchafRecordingController>();
    document_.Bind(nullptr, doko_.get(), schaf_.get(), GlobalSessionState);
    ASSERT_TRUE(doko_->BindDocument(GlobalSessionState, GlobalDokoSettings, &document_));
    ASSERT_TRUE(
        schaf_->BindDocument(GlobalSessionState, GlobalSchafSettings, GlobalDokoSettings, &document_, doko_.get()));
  }
  // The tables go before the settings records their engines write back into.
  void TearDown() override {
    schaf_.reset();
    doko_.reset();
    FourPlayerGameFile::TearDown();
  }

  static std::uint32_t Word(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    return v;
  }

  // Saves the game's table with the rules as they are, and writes the same file with `change` made to the
  // rules record in it under another name, which it answers; `recordAt` finds the record in the file's bytes.
  template <class Record, class Bytes>
  std::string FileWithChangedRules(int game, std::size_t (*recordAt)(const std::string&),
                                   Bytes (*toBytes)(const Record&), Record (*fromBytes)(const Bytes&),
                                   const std::function<void(Record&)>& change) {
    document_.SetGameKind(static_cast<std::int16_t>(game));
    const std::string path = PathOf(game == 1 ? "Vierer3.dat" : "Schaf.dat");
    EXPECT_TRUE(document_.WriteGameFile(path));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::size_t at = recordAt(bytes);
    Bytes image{};
    std::memcpy(image.data(), bytes.data() + at, image.size());
    Record record = fromBytes(image);
    change(record);
    image = toBytes(record);
    std::memcpy(bytes.data() + at, image.data(), image.size());
    const std::string changed = PathOf("kaputt.dat");
    std::ofstream(changed, std::ios::binary | std::ios::trunc) << bytes;
    return changed;
  }

  // The file is refused with the message, and neither the open nor a take after it changes the table.
  void ExpectRefusedAndTableKept(const std::string& path, const void* rules, std::size_t rulesSize,
                                 const void* scoreList) {
    const std::string rulesBefore(static_cast<const char*>(rules), rulesSize);
    const std::string listBefore = ScoreListBytes(scoreList);
    const std::string fileBefore = document_.path;
    const std::int64_t alertsBefore = services.alerts;
    services.alertTexts.clear();
    EXPECT_EQ(document_.ReadGameFile(path), GameFileOpen::kRefused);
    EXPECT_EQ(document_.RefusalReason().rfind("rules: ", 0), 0u) << document_.RefusalReason();
    EXPECT_EQ(services.alerts, alertsBefore + 1);
    ASSERT_EQ(services.alertTexts.size(), 1u);
    EXPECT_NE(services.alertTexts[0].find("keine lesbare Spieldatei"), std::string::npos) << services.alertTexts[0];
    EXPECT_NE(services.alertTexts[0].find(path), std::string::npos);
    document_.TakeReadFile();
    EXPECT_EQ(std::string(static_cast<const char*>(rules), rulesSize), rulesBefore);
    EXPECT_EQ(ScoreListBytes(scoreList), listBefore);
    EXPECT_EQ(std::string(document_.path), fileBefore) << "the table keeps the file it was saved in";
  }

  std::unique_ptr<DokoRecordingController> doko_;
  std::unique_ptr<SchafRecordingController> schaf_;
  SavedGameDocument document_;
};

TEST_F(FourPlayerRulesOutOfRange, DoppelkopfFilesWithRulesNoDialogAllowsAreRefused) {
  services.SeedRandom(3);
  doko_->StartNewGame(false);
  auto recordAt = [](const std::string& bytes) -> std::size_t { return 150 + 4 + Word(bytes, 150); };
  const struct {
    const char* what;
    std::function<void(DokoSettings&)> change;
  } cases[] = {
      {"a poverty of four trumps", [](DokoSettings& r) { r.trumpPovertyMax = 4; }},
      {"a style no list offers", [](DokoSettings& r) { r.playerCodes[2] = 50; }},
      {"a pause of the conventions beyond 10 s", [](DokoSettings& r) { r.conventionWait = 500; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = FileWithChangedRules<DokoSettings, DokoSettingsBytes>(
        1, recordAt, DokoSettingsToBytes, DokoSettingsFromBytes, c.change);
    ExpectRefusedAndTableKept(path, GlobalDokoSettings, sizeof(DokoSettings), doko_->scoreList);
  }
  // The same file with the rules as they were opens.
  const std::string path = FileWithChangedRules<DokoSettings, DokoSettingsBytes>(
      1, recordAt, DokoSettingsToBytes, DokoSettingsFromBytes, [](DokoSettings&) {});
  EXPECT_EQ(document_.ReadGameFile(path), GameFileOpen::kRead) << document_.RefusalReason();
}

TEST_F(FourPlayerRulesOutOfRange, SchafkopfFilesWithRulesNoDialogAllowsAreRefused) {
  services.SeedRandom(7);
  schaf_->StartNewGame(false);
  // The record follows the score list, the controller's state, the engine with its four move logs and the
  // Doppelkopf snapshot.
  auto recordAt = [](const std::string& bytes) -> std::size_t {
    std::size_t at = 150;
    at += 4 + Word(bytes, at);
    at += 204 + 164 + 2556;
    for (int log = 0; log < 4; ++log) at += 4 + Word(bytes, at);
    return at + 4 + Word(bytes, at);
  };
  const struct {
    const char* what;
    std::function<void(SchafSettings&)> change;
  } cases[] = {
      {"a Ramsch tariff of 5000", [](SchafSettings& r) { r.tariffs[9] = 5000; }},
      {"Laufende from seven trumps", [](SchafSettings& r) { r.runnersFrom = 7; }},
      {"a partner card no list offers", [](SchafSettings& r) { r.partnerKindA = 31; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = FileWithChangedRules<SchafSettings, SchafSettingsBytes>(
        2, recordAt, SchafSettingsToBytes, SchafSettingsFromBytes, c.change);
    ExpectRefusedAndTableKept(path, GlobalSchafSettings, sizeof(SchafSettings), schaf_->scoreList);
  }
  const std::string path = FileWithChangedRules<SchafSettings, SchafSettingsBytes>(
      2, recordAt, SchafSettingsToBytes, SchafSettingsFromBytes, [](SchafSettings&) {});
  EXPECT_EQ(document_.ReadGameFile(path), GameFileOpen::kRead) << document_.RefusalReason();
}

}  // namespace
