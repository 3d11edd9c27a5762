#include "frame/game_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/record_layout.h"
#include "frame/session_state.h"
#include "frame/settings_ranges.h"
#include "tests/support/fake_services.h"

namespace fs = std::filesystem;

namespace {

// The platform's files, with a write, a flush or the replacing move that can be made to fail, and the
// system text of the failure.
class FailingFiles : public FileApi {
 public:
  FileHandle Open(const char* p, unsigned a, FileShare s, FileDisposition d) override {
    return PlatformFiles().Open(p, a, s, d);
  }
  bool Close(FileHandle f) override { return PlatformFiles().Close(f); }
  bool Read(FileHandle f, void* b, std::uint32_t n, std::uint32_t& done) override {
    return PlatformFiles().Read(f, b, n, done);
  }
  bool Write(FileHandle f, const void* b, std::uint32_t n, std::uint32_t& done) override {
    ++writes;
    if (writeRoom >= 0 && n > static_cast<std::uint32_t>(writeRoom)) {
      // The disk is full: what fits is written, then the write fails.
      PlatformFiles().Write(f, b, static_cast<std::uint32_t>(writeRoom), done);
      writeRoom = 0;
      return false;
    }
    if (writeRoom >= 0) writeRoom -= static_cast<int>(n);
    return PlatformFiles().Write(f, b, n, done);
  }
  std::int32_t Seek(FileHandle f, std::int32_t d, SeekMethod m) override { return PlatformFiles().Seek(f, d, m); }
  bool SetEnd(FileHandle f) override { return PlatformFiles().SetEnd(f); }
  bool Delete(const char* p) override { return PlatformFiles().Delete(p); }
  bool Flush(FileHandle f) override { return !failFlush && PlatformFiles().Flush(f); }
  bool Replace(const char* from, const char* to) override {
    return !failReplace && PlatformFiles().Replace(from, to);
  }
  std::string LastErrorText() override { return "Der Datenträger ist voll."; }

  int writeRoom = -1;  // bytes that can still be written, -1 no limit
  bool failFlush = false;
  bool failReplace = false;
  int writes = 0;
};

class AnsweringDialogs : public GameFileDialogs {
 public:
  bool AskSavePath(std::string& path, int game) override {
    offered = path;
    askedGame = game;
    path = answer;
    return !answer.empty();
  }
  std::string answer;
  std::string offered;
  int askedGame = -1;
};

constexpr std::size_t kEmptyFileSize = 4 + kGameFileHeaderSize + kSessionStateBytes + 6 * 4 + kSettingsImageSize;

class GameDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tisch-document-" + std::string(info->name()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    session_.SetDefaults(1024);
    document_.Bind(nullptr, nullptr, nullptr, &session_);
    document_.BindDialogs(&dialogs_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Write(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  fs::path dir_;
  SessionState session_;
  FailingFiles files_;
  SavedGameDocument document_{files_};
  AnsweringDialogs dialogs_;
};

TEST_F(GameDocumentTest, HeaderTilesItsBytesAndStartsEmpty) {
  LayoutCoverage coverage(kGameFileHeaderSize);
  GameFileHeader header = EmptyGameFileHeader();
  VisitGameFileHeader(coverage, header);
  EXPECT_EQ(coverage.FirstFault(), kGameFileHeaderSize);
  EXPECT_FALSE(coverage.overflow);

  EXPECT_EQ(document_.formatNumber, 118);
  EXPECT_EQ(document_.header.declarerSeat, -1);
  EXPECT_EQ(document_.header.viewState, -1);
  EXPECT_EQ(document_.header.gameKind, -1);
  for (std::int16_t winner : document_.header.trickWinners) EXPECT_EQ(winner, -1);

  // A trick goes to its place; the first word and a number beyond the tricks stay as they were.
  document_.SetGameKind(0);
  const std::uint8_t cards[3] = {5, 6, 7};
  document_.RecordTrick(3, cards, 2);
  document_.RecordTrick(12, cards, 1);
  EXPECT_EQ(document_.header.trickCards[2][1], 6);
  EXPECT_EQ(document_.header.trickWinners[3], 2);
  EXPECT_EQ(document_.header.trickWinners[0], -1);
  EXPECT_EQ(document_.header.trickWinners[11], -1);
}

// A file without a game: the format, the header, the session block without a session and the settings.
TEST_F(GameDocumentTest, FileWithoutAGameHoldsHeaderSessionAndSettings) {
  dialogs_.answer = PathOf("leer.dat");
  ASSERT_TRUE(document_.Save(0, false, false));
  EXPECT_EQ(dialogs_.offered, "Skat.dat");
  EXPECT_TRUE(document_.hasFile);
  EXPECT_EQ(std::string(document_.path), PathOf("leer.dat"));

  const std::string bytes = Content(PathOf("leer.dat"));
  ASSERT_EQ(bytes.size(), kEmptyFileSize);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x76\0\0\0", 4));
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[4 + 136]), 0xFF);  // game kind -1
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[4 + 132]), 0);     // the view's state
  const std::size_t session = 4 + kGameFileHeaderSize;
  EXPECT_EQ(bytes.substr(session, kSessionStateBytes + 24), std::string(kSessionStateBytes + 24, '\0'));
  const SettingsImageBytes image = SettingsImageToBytes(session_);
  EXPECT_EQ(bytes.substr(session + kSessionStateBytes + 24),
            std::string(reinterpret_cast<const char*>(image.data()), image.size()));

  // The document has its file now: the next save rewrites it without asking.
  dialogs_.answer.clear();
  EXPECT_TRUE(document_.Save(3, false, false));
  EXPECT_EQ(static_cast<std::uint8_t>(Content(PathOf("leer.dat"))[4 + 132]), 3);
  EXPECT_FALSE(fs::exists(PathOf("leer.dat~")));
}

// The name the save dialog offers, by game and interface language.
TEST(GameFileNames, DefaultNameFollowsTheGameAndTheLanguage) {
  struct Case {
    int game;
    bool english;
    const char* name;
  } cases[] = {{0, false, "Skat.dat"},    {0, true, "Skat.dat"},  {1, false, "Vierer3.dat"},
               {1, true, "Vierer3.dat"},  {2, false, "Schaf.dat"}, {2, true, "Sheep.dat"}};
  for (const Case& c : cases) EXPECT_EQ(DefaultGameFileName(c.game, c.english), c.name) << c.game << c.english;
}

TEST_F(GameDocumentTest, CancelledDialogSavesNothing) {
  EXPECT_FALSE(document_.Save(0, false, false));
  EXPECT_FALSE(document_.hasFile);
  EXPECT_TRUE(fs::is_empty(dir_));
}

// Whatever fails on the way, the file that was there stays byte for byte, nothing new is left beside it,
// the system's text is shown in the error box, and the save answers false.
TEST_F(GameDocumentTest, FailedSaveKeepsTheOldFile) {
  struct Case {
    const char* what;
    int writeRoom;
    bool failFlush;
    bool failReplace;
  };
  const Case cases[] = {{"short write", 200, false, false},
                        {"failed flush", -1, true, false},
                        {"failed replace", -1, false, true}};
  const std::string target = PathOf("Skat.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(target, "the last good game");
    document_.CloseIfOpen();
    dialogs_.answer = target;
    files_.writeRoom = c.writeRoom;
    files_.failFlush = c.failFlush;
    files_.failReplace = c.failReplace;
    TestServices().alerts.clear();
    EXPECT_FALSE(document_.Save(3, false, false));
    EXPECT_EQ(Content(target), "the last good game");
    EXPECT_FALSE(fs::exists(target + "~"));
    EXPECT_FALSE(document_.hasFile);
    ASSERT_EQ(TestServices().alerts.size(), 1u);
    EXPECT_EQ(TestServices().alerts[0].title, "Fehler/Error");
    EXPECT_EQ(TestServices().alerts[0].text, "Der Datenträger ist voll.");
  }
}

// After the first short write nothing more is written: no block lands in a later block's place.
TEST_F(GameDocumentTest, ShortWriteStopsEveryLaterBlock) {
  Stream stream(files_);
  stream.Open(PathOf("kurz.dat").c_str(), kGenericWrite);
  GameFileWriter out(stream);
  files_.writeRoom = 6;
  out.Int32(118);
  out.SizedBlock("abcdef", 6);
  const int writesAtFailure = files_.writes;
  out.Int32(7);
  out.AbsentBlock();
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(files_.writes, writesAtFailure);
  stream.Close();
  EXPECT_EQ(Content(PathOf("kurz.dat")).size(), 6u);
}

// A file is read whole and checked before anything changes: a file of another format, one cut short or
// with bytes after its end, and a length beyond the file are refused with the message.
TEST_F(GameDocumentTest, ReaderRefusesFilesThatAreNotSound) {
  dialogs_.answer = PathOf("gut.dat");
  ASSERT_TRUE(document_.Save(0, false, false));
  const std::string good = Content(PathOf("gut.dat"));

  std::string otherFormat = good;
  otherFormat[0] = 117;
  std::string hugeLength = good;
  const std::size_t pairingList = 4 + kGameFileHeaderSize + kSessionStateBytes;
  std::memcpy(hugeLength.data() + pairingList, "\xF0\xFF\xFF\x7F", 4);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"other format", otherFormat},
               {"cut short", good.substr(0, good.size() - 1)},
               {"bytes after the end", good + "x"},
               {"length near 2^31", hugeLength},
               {"empty", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(PathOf("schlecht.dat"), c.bytes);
    TestServices().alerts.clear();
    EXPECT_EQ(document_.ReadGameFile(PathOf("schlecht.dat")), GameFileOpen::kRefused);
    ASSERT_EQ(TestServices().alerts.size(), 1u);
    EXPECT_EQ(TestServices().alerts[0].index, 290);
  }
  EXPECT_EQ(document_.ReadGameFile(PathOf("gut.dat")), GameFileOpen::kRead);
}

// The settings a file brings back are those of the game and its players; the person's own stay.
TEST_F(GameDocumentTest, OpenedFileBringsBackTheGameSettingsOnly) {
  session_.skatRamsch = 0;
  session_.skatPlayerCodes[1] = 34;
  session_.screenClass = 1;
  std::strcpy(session_.playerNames[1], "Gustav");
  dialogs_.answer = PathOf("einst.dat");
  ASSERT_TRUE(document_.Save(0, false, false));

  session_.skatRamsch = 1;
  session_.skatPlayerCodes[1] = 20;
  session_.screenClass = 2;
  std::strcpy(session_.playerNames[1], "Hans");
  document_.CloseIfOpen();
  ASSERT_EQ(document_.ReadGameFile(PathOf("einst.dat")), GameFileOpen::kRead);
  document_.TakeReadFile();
  EXPECT_EQ(session_.skatRamsch, 0);
  EXPECT_EQ(session_.skatPlayerCodes[1], 34);
  EXPECT_STREQ(session_.playerNames[1], "Gustav");
  EXPECT_EQ(session_.screenClass, 2);
  EXPECT_TRUE(document_.hasFile);
  EXPECT_EQ(std::string(document_.path), PathOf("einst.dat"));
}

// A file goes on in the way of play it was saved in, whichever the program is in when it opens it: a plain
// table's game at the plain table, a pub room's game in the pub with its room's stake (the money stays the
// person's own).
TEST_F(GameDocumentTest, OpenedFileBringsBackItsWayOfPlay) {
  struct Case {
    const char* what;
    std::int16_t saved, now;
  } const cases[] = {
      {"a plain table's game opened in the pub", kTablePlay, kStoryPlay},
      {"a pub room's game opened at the plain table", kStoryPlay, kTablePlay},
      {"a pub room's game opened in the pub", kStoryPlay, kStoryPlay},
      {"a plain table's game opened at the plain table", kTablePlay, kTablePlay},
  };
  const bool storyBefore = StoryMode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session_.playMode = c.saved;
    session_.entranceValue = 250;
    session_.surchargeBits = 3;
    session_.moneyTenths = 700;
    dialogs_.answer = PathOf("weise.dat");
    document_.CloseIfOpen();
    ASSERT_TRUE(document_.Save(0, false, false));

    session_.playMode = c.now;
    StoryMode = c.now == kStoryPlay;
    session_.entranceValue = 40;
    session_.surchargeBits = 0;
    session_.moneyTenths = 900;
    ASSERT_EQ(document_.ReadGameFile(PathOf("weise.dat")), GameFileOpen::kRead);
    document_.TakeReadFile();
    const bool pub = c.saved == kStoryPlay;
    EXPECT_EQ(session_.playMode, c.saved);
    EXPECT_EQ(StoryMode, pub);
    EXPECT_EQ(document_.fileFromStory, pub);
    EXPECT_EQ(session_.entranceValue, pub ? 250 : 40);
    EXPECT_EQ(session_.surchargeBits, pub ? 3 : 0);
    EXPECT_EQ(session_.moneyTenths, 900);
  }
  StoryMode = storyBefore;
}

// A file opened by name: an existing one as asked; a new name is made for writing by the stream's lazy
// open; a path that cannot be opened at all leaves the document without a file.
TEST_F(GameDocumentTest, OpenPathOpensOrLeavesTheDocumentWithoutAFile) {
  Write(PathOf("da.dat"), "held");
  const struct {
    const char* what;
    std::string path;
    bool opens;
    std::uint8_t mode;
  } cases[] = {
      {"an existing file", PathOf("da.dat"), true, kReading},
      {"a new name", PathOf("neu.dat"), true, kWriting},
      {"a folder that is not there", PathOf("fehlt/x.dat"), false, kNotOpened},
      {"a name too long for the stream", PathOf(std::string(kStreamPathSize, 'n')), false, kNotOpened},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The document names another file before.
    dialogs_.answer = PathOf("vorher.dat");
    document_.CloseIfOpen();
    ASSERT_TRUE(document_.Save(0, false, false));
    ASSERT_TRUE(document_.hasFile);

    EXPECT_EQ(document_.OpenPath(c.path.c_str(), kGenericRead), c.opens);
    EXPECT_EQ(document_.isOpen, c.opens);
    EXPECT_EQ(document_.hasFile, c.opens);
    EXPECT_EQ(document_.mode, c.mode);
    if (c.opens) {
      EXPECT_EQ(std::string(document_.path), c.path);
      EXPECT_TRUE(fs::exists(c.path));
    }
    document_.CloseIfOpen();
  }
  // The existing file was opened as it was, not emptied.
  EXPECT_EQ(Content(PathOf("da.dat")), "held");
}

// The deal record goes into the header: its 32 places, the ten bytes of declaration, bid and declarer as
// they stand, the cards laid away, tricks 1-10 without winners, the view's state, and the finished mark only
// when asked for. The rest of the header stays.
TEST_F(GameDocumentTest, ImportDealFillsTheHeaderWithOrWithoutTheFinishedMark) {
  LayoutCoverage coverage(kDealRecordSize);
  DealRecord deal{};
  VisitDealRecord(coverage, deal);
  ASSERT_EQ(coverage.FirstFault(), kDealRecordSize);
  ASSERT_FALSE(coverage.overflow);

  std::uint8_t record[kDealRecordSize];
  for (std::size_t i = 0; i < kDealRecordSize; ++i) record[i] = static_cast<std::uint8_t>(i + 1);
  record[76] = 1;
  const struct {
    bool withFlag;
    std::int16_t finished;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withFlag);
    document_.header = EmptyGameFileHeader();
    std::memset(document_.header.dealCards, 0x55, kHeaderDealBytes);
    const std::uint8_t played[3] = {9, 9, 9};
    for (int trick = 1; trick < kHeaderTricks; ++trick) document_.RecordTrick(trick, played, 2);
    document_.header.gameFinished = 7;
    document_.header.gameKind = 0;

    document_.ImportDeal(record, c.withFlag);
    std::uint8_t image[kGameFileHeaderSize] = {};
    LayoutWriter layout(image, kGameFileHeaderSize);
    VisitGameFileHeader(layout, document_.header);
    const GameFileHeader& h = document_.header;
    EXPECT_EQ(std::memcmp(image, record, 32), 0) << "the deal";
    EXPECT_EQ(image[32], 0x55) << "the places of the four-player deal stay";
    EXPECT_EQ(std::memcmp(image + 48, record + 32, 12), 0) << "declaration, bid, declarer, cards laid away";
    for (int trick = 1; trick <= 10; ++trick) {
      EXPECT_EQ(std::memcmp(h.trickCards[trick - 1], record + 44 + 3 * (trick - 1), 3), 0) << trick;
      EXPECT_EQ(h.trickCards[trick - 1][3], 0) << trick;
      EXPECT_EQ(h.trickWinners[trick], -1) << trick;
    }
    EXPECT_EQ(h.trickWinners[11], 2) << "trick 11 is not in the record";
    EXPECT_EQ(h.viewState, 75 | 76 << 8);
    EXPECT_EQ(h.gameFinished, c.finished);
    EXPECT_EQ(h.gameKind, 0);
  }
}

// The game session's pairings as the document asks for them.
class PairingSession : public GameFileSession {
 public:
  std::int32_t PairingsOf(std::int32_t participant) override {
    std::int32_t count = 0;
    for (const auto& pairing : pairings)
      if (std::find(pairing.begin(), pairing.end(), participant) != pairing.end()) ++count;
    return count;
  }
  std::vector<std::array<std::int32_t, 4>> pairings;
};

// A list of `count` entries of 16 bytes in a block of `size` bytes (at least the head): entry i is led by
// participant `first + i` and filled with its number.
void* NarrowList(std::uint16_t count, std::size_t size, std::int32_t first = 0) {
  void* block = AllocBlock(size);
  auto* bytes = static_cast<std::uint8_t*>(block);
  LayoutWriter(bytes, size).Field(kScoreListCountAt, count);
  for (std::size_t i = 0; i < count && kScoreListHead + (i + 1) * kNarrowScoreEntry <= size; ++i) {
    std::uint8_t* entry = bytes + kScoreListHead + i * kNarrowScoreEntry;
    std::memset(entry, static_cast<int>(0x10 + i % 0xE0), kNarrowScoreEntry);
    LayoutWriter(entry, kNarrowScoreEntry).Field(0, static_cast<std::int32_t>(first + static_cast<std::int32_t>(i)));
  }
  return block;
}

TEST_F(GameDocumentTest, ConvertScoreListWidensEachEntryAndCountsItsPairings) {
  PairingSession session;
  session.pairings = {{1, 2, 3, -1}, {2, 4, 5, 6}, {7, 2, 1, -1}};
  document_.BindSession(&session);
  void* list = NarrowList(4, kScoreListHead + 4 * kNarrowScoreEntry);
  const std::string narrow(static_cast<const char*>(list), GetBlockSize(list));
  ASSERT_TRUE(document_.ConvertScoreList(list));
  ASSERT_EQ(GetBlockSize(list), kScoreListHead + 4 * kWideScoreEntry);
  const auto* bytes = static_cast<const std::uint8_t*>(list);
  EXPECT_EQ(std::memcmp(bytes, narrow.data(), kScoreListHead), 0);
  const std::int32_t pairingsOf[4] = {0, 2, 3, 1};  // participants 0 to 3
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::uint8_t* entry = bytes + kScoreListHead + i * kWideScoreEntry;
    EXPECT_EQ(std::memcmp(entry, narrow.data() + kScoreListHead + i * kNarrowScoreEntry, kNarrowScoreEntry), 0);
    std::int32_t pairings = -1;
    LayoutReader(entry, kWideScoreEntry).Field(kWideEntryPairingsAt, pairings);
    EXPECT_EQ(pairings, pairingsOf[i]);
  }
  FreeBlock(list);
  document_.BindSession(nullptr);
}

// The block's new size by the count the list holds; a list shorter than its count says, or none, is left
// as it was.
TEST_F(GameDocumentTest, ConvertScoreListSizesTheBlockByItsCount) {
  const struct {
    const char* what;
    std::uint16_t count;
    std::size_t size;
    bool converted;
  } cases[] = {
      {"empty", 0, kScoreListHead, true},
      {"the most entries a list can count", 0xFFFF, kScoreListHead + 0xFFFF * kNarrowScoreEntry, true},
      {"room to spare", 2, kScoreListHead + 5 * kNarrowScoreEntry, true},
      {"entries beyond the block", 3, kScoreListHead + 2 * kNarrowScoreEntry, false},
      {"shorter than its head", 0, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    void* list = NarrowList(c.count, c.size, 100);
    EXPECT_EQ(document_.ConvertScoreList(list), c.converted);
    EXPECT_EQ(GetBlockSize(list), c.converted ? kScoreListHead + std::size_t{c.count} * kWideScoreEntry : c.size);
    if (c.converted && c.count > 0) {
      std::int32_t participant = 0;
      LayoutReader(static_cast<const std::uint8_t*>(list) + kScoreListHead + (c.count - 1u) * kWideScoreEntry,
                   kWideScoreEntry)
          .Field(0, participant);
      EXPECT_EQ(participant, 100 + c.count - 1) << "the last entry in its place";
    }
    FreeBlock(list);
  }
  void* none = nullptr;
  EXPECT_FALSE(document_.ConvertScoreList(none));
  EXPECT_FALSE(TestServices().quitRequested);
}

// A list that cannot grow raises the quit request and stays as it was.
TEST_F(GameDocumentTest, ConvertScoreListThatCannotGrowRaisesTheQuitRequest) {
  void* list = NarrowList(3, kScoreListHead + 3 * kNarrowScoreEntry);
  void* const before = list;
  const std::string narrow(static_cast<const char*>(list), GetBlockSize(list));
  TestServices().failAllocationsAfter = 0;
  EXPECT_FALSE(document_.ConvertScoreList(list));
  TestServices().failAllocationsAfter = -1;
  EXPECT_TRUE(TestServices().quitRequested);
  EXPECT_EQ(list, before);
  EXPECT_EQ(std::string(static_cast<const char*>(list), GetBlockSize(list)), narrow);
  FreeBlock(list);
}

// A value is taken at each edge of what its dialog allows and refused one step beyond it.
template <class Record>
struct RangeCase {
  const char* what;
  void (*change)(Record&);
  bool sound;
};

template <class Record>
void ExpectRanges(const Record& start, bool (*sound)(const Record&, std::string&),
                  std::initializer_list<RangeCase<Record>> cases) {
  std::string why;
  ASSERT_TRUE(sound(start, why)) << why;
  for (const RangeCase<Record>& c : cases) {
    Record r = start;
    c.change(r);
    why.clear();
    EXPECT_EQ(sound(r, why), c.sound) << c.what;
    if (!c.sound) {
      EXPECT_FALSE(why.empty()) << c.what;
    }
  }
}

using SettingsCase = RangeCase<SettingsImage>;

TEST_F(GameDocumentTest, SettingsOutsideTheirRangesAreRefused) {
  const SettingsImage start = session_;
  ExpectRanges<SettingsImage>(
      start, GameSettingsSound,
      {
          {"a name without its end",
           [](SettingsImage& s) { std::memset(s.playerNames[2], 'x', kPlayerNameSize); }, false},
          {"player code 200", [](SettingsImage& s) { s.skatPlayerCodes[2] = 200; }, false},
          {"session kind 3", [](SettingsImage& s) { s.sessionMode = 3; }, false},
          {"5000 games per pairing", [](SettingsImage& s) { s.gamesPerPairing = 5000; }, true},
          {"5001 games per pairing", [](SettingsImage& s) { s.gamesPerPairing = 5001; }, false},
          {"3 games per pairing", [](SettingsImage& s) { s.gamesPerPairing = 3; }, false},
          {"50 players of a league", [](SettingsImage& s) { s.leagueParticipants = 50; }, true},
          {"51 players", [](SettingsImage& s) { s.leagueParticipants = 51; }, false},
          {"the 1536 players of a cup of ten days", [](SettingsImage& s) { s.leagueParticipants = 1536; }, true},
          {"3 players", [](SettingsImage& s) { s.leagueParticipants = 3; }, false},
          {"end after a Bierlachs limit", [](SettingsImage& s) { s.gameEndMode = 2; }, true},
          {"end mode 3", [](SettingsImage& s) { s.gameEndMode = 3; }, false},
          {"a Bierlachs limit of 0", [](SettingsImage& s) { s.bierlachsLimit = 0; }, false},
          {"Bock with every trigger", [](SettingsImage& s) { s.bockFlags = kSkatBockOn | kSkatBockTriggers; }, true},
          {"Bock triggers without Bock", [](SettingsImage& s) { s.bockFlags = 2; }, false},
          {"a Bock trigger of no box", [](SettingsImage& s) { s.bockFlags = 1 | 512; }, false},
          {"negative Bock games", [](SettingsImage& s) { s.bockGames = -1; }, false},
          {"32767 minutes", [](SettingsImage& s) { s.timeLimitMinutes = 32767; }, true},
          {"no minutes", [](SettingsImage& s) { s.timeLimitMinutes = 0; }, false},
          {"time limit mode 0", [](SettingsImage& s) { s.timeLimitMode = 0; }, false},
          {"as many compulsory solos as games", [](SettingsImage& s) { s.compulsorySoloCount = 30; }, true},
          {"more compulsory solos than games", [](SettingsImage& s) { s.compulsorySoloCount = 31; }, false},
          {"every build's table kind", [](SettingsImage& s) { s.leagueTableType = kSkatBuildStyleBits; }, true},
          {"a table kind of no box", [](SettingsImage& s) { s.cupTableType = 0x80; }, false},
          {"a style of no box", [](SettingsImage& s) { s.leagueStyleMask = 1 << 26; }, false},
          {"the dearest stake", [](SettingsImage& s) { s.entranceValue = kMostStakeCents; }, true},
          {"a stake above it", [](SettingsImage& s) { s.entranceValue = kMostStakeCents + 1; }, false},
          {"a negative stake", [](SettingsImage& s) { s.entranceValue = -1; }, false},
          {"a gain raise of 26 %", [](SettingsImage& s) { s.surchargePercent[3] = 26; }, false},
          {"an entrance option of no box", [](SettingsImage& s) { s.surchargeBits = 0x80; }, false},
          {"the soul bet 2", [](SettingsImage& s) { s.stakeTimesFive = 2; }, false},
          {"the plain table", [](SettingsImage& s) { s.playMode = 1; }, true},
          {"no way of play", [](SettingsImage& s) { s.playMode = 0; }, false},
          {"a way of play 3", [](SettingsImage& s) { s.playMode = 3; }, false},
      });
}

TEST(FourPlayerRulesRanges, DoppelkopfRulesOutsideTheirDialogsAreRefused) {
  DokoSettings start{};
  SetDokoDefaults(start);
  using Case = RangeCase<DokoSettings>;
  ExpectRanges<DokoSettings>(
      start, DokoRulesSound,
      {
          Case{"the V4 build's last style", [](DokoSettings& r) { r.playerCodes[1] = 44; }, true},
          Case{"a code beyond the list", [](DokoSettings& r) { r.playerCodes[1] = 46; }, false},
          Case{"a code of no style", [](DokoSettings& r) { r.playerCodes[2] = 10; }, false},
          Case{"no code", [](DokoSettings& r) { r.playerCodes[0] = 0; }, false},
          Case{"a poverty of one trump", [](DokoSettings& r) { r.trumpPovertyMax = 1; }, true},
          Case{"a poverty of four trumps", [](DokoSettings& r) { r.trumpPovertyMax = 4; }, false},
          Case{"six kings", [](DokoSettings& r) { r.throwInKings = 6; }, true},
          Case{"seven nines", [](DokoSettings& r) { r.throwInNines = 7; }, false},
          Case{"the Supersau of the tens", [](DokoSettings& r) { r.superSauRank = kSuperSauTens; }, true},
          Case{"a Supersau of the Damen", [](DokoSettings& r) { r.superSauRank = 4; }, false},
          Case{"a pause of 10 s", [](DokoSettings& r) { r.conventionWait = 100; }, true},
          Case{"a pause of 10.1 s", [](DokoSettings& r) { r.conventionWait = 101; }, false},
          Case{"an expectation", [](DokoSettings& r) { r.conventions[1] = kConventionExpected; }, true},
          Case{"a convention word 2", [](DokoSettings& r) { r.conventions[1] = 2; }, false},
          Case{"a special point 2", [](DokoSettings& r) { r.specialPoints[0] = 2; }, false},
          Case{"every solo", [](DokoSettings& r) { r.soloKinds = kFourPlayerSoloKinds; }, true},
          Case{"a solo of no box", [](DokoSettings& r) { r.soloKinds = 0x2000; }, false},
          Case{"every Bock trigger", [](DokoSettings& r) { r.bockFlags = kFourPlayerBockTriggers; }, true},
          Case{"a Bock trigger of no box", [](DokoSettings& r) { r.bockFlags = 1; }, false},
          Case{"the Bierlachs end of Skat", [](DokoSettings& r) { r.gameEndMode = 2; }, false},
          Case{"no minutes", [](DokoSettings& r) { r.timeLimitMinutes = 0; }, false},
          Case{"more compulsory solos than games", [](DokoSettings& r) { r.compulsorySoloCount = 25; }, false},
          Case{"official rules 2", [](DokoSettings& r) { r.officialRules = 2; }, false},
          Case{"a switch 2", [](DokoSettings& r) { r.throwInAnd = 2; }, false},
      });
}

TEST(FourPlayerRulesRanges, SchafkopfRulesOutsideTheirDialogsAreRefused) {
  SchafSettings start{};
  SetSchafDefaults(start);
  using Case = RangeCase<SchafSettings>;
  ExpectRanges<SchafSettings>(
      start, SchafRulesSound,
      {
          Case{"a Ramsch tariff of 999", [](SchafSettings& r) { r.tariffs[9] = 999; }, true},
          Case{"a Ramsch tariff of 5000", [](SchafSettings& r) { r.tariffs[9] = 5000; }, false},
          Case{"a negative base tariff", [](SchafSettings& r) { r.tariffs[0] = -1; }, false},
          Case{"a Durchmarsch of 1000", [](SchafSettings& r) { r.tariffDurchmarsch = 1000; }, false},
          Case{"Laufende from six", [](SchafSettings& r) { r.runnersFrom = 6; }, true},
          Case{"Laufende from seven", [](SchafSettings& r) { r.runnersFrom = 7; }, false},
          Case{"solo Laufende from none", [](SchafSettings& r) { r.runnersFromSolo = 0; }, false},
          Case{"the Herz As as partner card", [](SchafSettings& r) { r.partnerKindA = 16; }, true},
          Case{"a partner card of no entry", [](SchafSettings& r) { r.partnerKindB = 30; }, false},
          Case{"the last style", [](SchafSettings& r) { r.playerCodes[3] = 19; }, true},
          Case{"a Doppelkopf style", [](SchafSettings& r) { r.playerCodes[3] = 21; }, false},
          Case{"all-pass mode 4", [](SchafSettings& r) { r.allPassMode = 4; }, false},
          Case{"Stock 2", [](SchafSettings& r) { r.withStock = 2; }, false},
          Case{"a solo of no box", [](SchafSettings& r) { r.soloKinds = 0x4000; }, false},
      });
}

}  // namespace
