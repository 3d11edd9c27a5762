#include "frame/game_document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "frame/record_layout.h"
#include "frame/session_state.h"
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

TEST_F(GameDocumentTest, SettingsOutsideTheirRangesAreRefused) {
  std::string why;
  SettingsImage image = session_;
  EXPECT_TRUE(GameSettingsSound(image, why)) << why;
  SettingsImage name = image;
  std::memset(name.playerNames[2], 'x', kPlayerNameSize);
  SettingsImage code = image;
  code.skatPlayerCodes[2] = 200;
  SettingsImage mode = image;
  mode.sessionMode = 3;
  for (const SettingsImage* bad : {&name, &code, &mode}) EXPECT_FALSE(GameSettingsSound(*bad, why));
}

}  // namespace
