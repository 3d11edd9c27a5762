/*
 * Runs Stream, and GameDocumentReader with its big-endian reads, against real files in a temporary
 * folder. Stream calls are judged mainly by lastOperation and lastError, which later calls
 * overwrite, so the checks stand right behind the call they belong to. A stream that was never
 * opened raises an alert on use, while one that has been closed fails quietly and keeps its flags.
 * Short writes, which ordinary files hardly ever produce, come from a replacement FileApi handed
 * to the constructor. The last two tests read length-prefixed blocks into memory that the caller
 * owns and frees.
 */
#include "frame/stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "frame/blocks.h"
#include "frame/game_document.h"
#include "tests/support/fake_services.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a folder of its own under the system's temporary folder.
class StreamTest : public ::testing::Test {
 protected:
  // The random number beside the test name keeps repeated or parallel runs out of each other's
  // folders.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tisch-stream-" + std::string(info->name()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  // The error_code form of remove_all does not throw, so a folder that cannot be removed does not
  // fail the test.
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  // The unnamed ofstream is destroyed at the end of its statement, so the content is written and
  // the file closed before the path is returned. Binary mode keeps line ends and zeros as given.
  std::string MakeFile(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return PathOf(name);
  }
  std::string Content(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The letters repeat after 26, so position 26 holds 'A' again and position 50 holds 'Y'.
  static std::string Sixty() {
    std::string s;
    for (int i = 0; i < 60; ++i) s += static_cast<char>('A' + i % 26);
    return s;
  }

  fs::path dir_;
};

TEST_F(StreamTest, OpenKindsCreateTruncateOrRequireTheFile) {
  const std::string existing = MakeFile("old.dat", "content");
  {
    // Each stream lives in a block of its own and is gone before the file is looked at from
    // outside.
    Stream s;
    s.Open(PathOf("new.dat").c_str(), kGenericWrite);  // kind 0 creates
    EXPECT_TRUE(s.isOpen);
    EXPECT_EQ(s.mode, kWriting);
    EXPECT_EQ(s.lastError, kStreamOk);
  }
  EXPECT_TRUE(fs::exists(PathOf("new.dat")));
  {
    Stream s;
    s.OpenExisting(existing.c_str(), kGenericWrite);  // kind 2 keeps the content
    EXPECT_TRUE(s.isOpen);
  }
  EXPECT_EQ(Content(existing), "content");
  {
    Stream s;
    s.Open(existing.c_str(), kGenericWrite);  // kind 0 empties it
    EXPECT_TRUE(s.isOpen);
  }
  EXPECT_EQ(Content(existing), "");
  {
    Stream s;
    // The second argument does not make this call create a file: with the same argument, the
    // missing path further down fails and stays missing.
    s.OpenForReading(existing.c_str(), kOpenOrCreate);
    EXPECT_EQ(s.mode, kReading);
    EXPECT_STREQ(s.path, existing.c_str());
  }

  // A failed open: nothing created, the close of the invalid handle reported.
  const std::string missing = PathOf("missing.dat");
  // One way to fail per entry: a missing file for writing, a missing file for reading, a missing
  // folder, a folder in place of a file, and a name of 300 characters.
  const std::vector<std::function<void(Stream&)>> failing = {
      [&](Stream& s) { s.OpenExisting(missing.c_str(), kGenericWrite); },
      [&](Stream& s) { s.OpenForReading(missing.c_str(), kOpenOrCreate); },
      [&](Stream& s) { s.Open(PathOf("no-folder/x.dat").c_str(), kGenericWrite); },
      [&](Stream& s) { s.Open(dir_.string().c_str(), kGenericRead); },  // a folder is no file
      [&](Stream& s) { s.Open((PathOf("") + std::string(300, 'x')).c_str(), kGenericWrite); },
  };
  for (std::size_t i = 0; i < failing.size(); ++i) {
    Stream s;
    failing[i](s);
    EXPECT_FALSE(s.isOpen) << i;
    EXPECT_EQ(s.mode, kNotOpened) << i;
    // The report of the close replaces that of the open, so after a failed open isOpen and mode
    // are what tell a caller that it failed.
    EXPECT_EQ(s.lastOperation, kOpClose) << i;
    EXPECT_EQ(s.lastError, kCloseFailed) << i;
    EXPECT_EQ(s.handle, kNullFile) << i;
  }
  EXPECT_FALSE(fs::exists(missing));
  // Only old.dat and new.dat are there, so none of the five failed opens left a file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(StreamTest, ReadsReportShortAndFailedReads) {
  const std::string path = MakeFile("sixty.dat", Sixty());
  Stream s;
  s.OpenForReading(path.c_str(), kOpenOrCreate);
  char buffer[100] = {};
  // Starts at a value no read here can return, so a count that was never written would show.
  std::uint32_t got = 99;
  s.Read(buffer, 100, got);  // past the end: not an error for a plain read
  EXPECT_EQ(got, 60u);
  EXPECT_EQ(s.lastOperation, kOpRead);
  EXPECT_EQ(s.lastError, kStreamOk);
  EXPECT_EQ(std::string(buffer, 60), Sixty());

  // The exact form turns the same shortage, 60 of 100 bytes, into an error.
  s.ReadExactlyAt(0, buffer, 100);
  EXPECT_EQ(s.lastError, kShortExactRead);
  // Bytes 50 to 59 end exactly with the file, which must not count as short.
  s.ReadExactlyAt(50, buffer, 10);
  EXPECT_EQ(s.lastError, kStreamOk);
  EXPECT_EQ(std::string(buffer, 10), Sixty().substr(50));
  s.ReadAt(26, buffer, 3, got);
  EXPECT_EQ(std::string(buffer, got), "ABC");

  // A read that fails keeps its own error, not the short-read one.
  Stream writer;
  writer.Open(MakeFile("w.dat", Sixty()).c_str(), kGenericWrite);
  // The handle has only write access, and zero bytes is also fewer than 100. The failure must win
  // over the short count.
  writer.ReadExactly(buffer, 100);
  EXPECT_EQ(writer.lastError, kReadFailed);
  // So does a position the file cannot take, and nothing is read from the old position.
  s.Seek(SeekMethod::Begin, 0);
  s.ReadAt(-5, buffer, 10, got);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(s.lastError, kReadFailed);
}

TEST_F(StreamTest, PositionedWritesSeekFromTheStart) {
  const std::string path = PathOf("pos.dat");
  {
    Stream s;
    s.Open(path.c_str(), kGenericWrite);
    s.WriteExactly("0123456789", 10);
    EXPECT_EQ(s.lastError, kStreamOk);
    EXPECT_EQ(s.lastOperation, kOpWrite);
    std::uint32_t put = 0;
    // Replaces bytes 3 to 5 and leaves the rest, giving "012abc6789".
    s.WriteAt(3, "abc", 3, put);
    EXPECT_EQ(put, 3u);
    s.WriteExactlyAt(12, "Z", 1);  // beyond the end: the gap is zeros
    EXPECT_EQ(s.lastError, kStreamOk);
    // Seek returns the new position, so seeking to the end gives the size: 10 bytes, a gap of 2
    // and the Z make 13.
    EXPECT_EQ(s.Seek(SeekMethod::End, 0), 13);
    EXPECT_EQ(s.Seek(SeekMethod::Current, -13), 0);
  }
  // The explicit length 13 is needed because the expected text has zeros inside.
  EXPECT_EQ(Content(path), std::string("012abc6789\0\0Z", 13));
}

TEST_F(StreamTest, TruncateAndDelete) {
  const std::string path = MakeFile("cut.dat", Sixty());
  {
    Stream s;
    s.OpenExisting(path.c_str(), kGenericWrite);
    s.TruncateAt(10);
    EXPECT_EQ(s.lastOperation, kOpSetEnd);
    EXPECT_EQ(s.lastError, kStreamOk);
  }
  EXPECT_EQ(fs::file_size(path), 10u);
  {
    Stream s;
    s.OpenForReading(path.c_str(), kOpenOrCreate);
    s.TruncateAt(5);  // no right to write
    EXPECT_EQ(s.lastError, kTruncateFailed);
  }
  EXPECT_EQ(fs::file_size(path), 10u);

  Stream s;
  s.OpenForReading(path.c_str(), kOpenOrCreate);
  s.Close();
  // Delete works from the path, which stays in the stream after Close. The second call finds no
  // file and reports that.
  s.Delete();
  EXPECT_EQ(s.lastOperation, kOpDelete);
  EXPECT_EQ(s.lastError, kStreamOk);
  EXPECT_FALSE(fs::exists(path));
  s.Delete();
  EXPECT_EQ(s.lastError, kDeleteFailed);
}

TEST_F(StreamTest, CloseTwiceReportsTheSecondAndKeepsTheFlags) {
  Stream s;
  s.OpenForReading(MakeFile("c.dat", "x").c_str(), kOpenOrCreate);
  s.Close();
  EXPECT_EQ(s.lastOperation, kOpClose);
  EXPECT_EQ(s.lastError, kStreamOk);
  s.Close();
  EXPECT_EQ(s.lastError, kCloseFailed);
  // isOpen records that an open succeeded, not that the handle can still be used; Close leaves it
  // and mode as they were.
  EXPECT_TRUE(s.isOpen);
  EXPECT_EQ(s.mode, kReading);
  char c;
  std::uint32_t got = 5;
  s.Read(&c, 1, got);  // the handle is gone: the read fails without an alert
  EXPECT_EQ(s.lastError, kReadFailed);
  EXPECT_EQ(got, 0u);
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(StreamTest, AStreamNeverOpenedAlertsOnEveryCallAndTouchesNothing) {
  Stream s;
  char buffer[8];
  std::uint32_t count = 7;
  s.Read(buffer, 8, count);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(s.lastOperation, kOpRead);
  EXPECT_EQ(s.lastError, kReadFailed);
  s.ReadExactly(buffer, 8);
  EXPECT_EQ(s.lastError, kReadFailed);
  s.Write("abc", 3, count);
  EXPECT_EQ(s.lastOperation, kOpWrite);
  EXPECT_EQ(s.lastError, kWriteFailed);
  s.ReadPlain(buffer, 8, count);  // alerts, records nothing
  // Still the operation of the Write before it, which shows that ReadPlain left the record alone.
  EXPECT_EQ(s.lastOperation, kOpWrite);
  s.ReadAt(4, buffer, 8, count);
  EXPECT_EQ(s.lastError, kReadFailed);
  auto& alerts = TestServices().alerts;
  // One alert for each of the five calls. ReadAt both positions and reads but alerts only once.
  ASSERT_EQ(alerts.size(), 5u);
  for (const auto& a : alerts) {
    EXPECT_EQ(a.text, "Programierungsfehler: File not open");
    EXPECT_EQ(a.title, "Stop");
  }
}

TEST_F(StreamTest, LazyOpen) {
  Stream library;
  // The path is filled in by hand because EnsureOpen opens whatever path the stream already holds.
  std::strcpy(library.path, PathOf("Sounds.dll").c_str());
  // For this path only the mode is set: no handle, no recorded operation and no file.
  library.EnsureOpen(1, kReading);
  EXPECT_EQ(library.mode, kReading);
  EXPECT_EQ(library.lastOperation, kOpNone);
  EXPECT_EQ(library.handle, kNullFile);
  EXPECT_FALSE(fs::exists(library.path));

  Stream refused;
  std::strcpy(refused.path, PathOf("lazy.dat").c_str());
  // The refusal is recorded as an error of the lazy open, and the file is not created.
  refused.EnsureOpen(kRefuseLazyOpen, kWriting);
  EXPECT_EQ(refused.lastOperation, kOpLazyOpen);
  EXPECT_EQ(refused.lastError, kLazyOpenRefused);
  EXPECT_FALSE(fs::exists(refused.path));

  Stream lazy;
  std::strcpy(lazy.path, PathOf("lazy.dat").c_str());
  lazy.EnsureOpen(1, kWriting);
  EXPECT_EQ(lazy.lastOperation, kOpLazyOpen);
  EXPECT_EQ(lazy.lastError, kStreamOk);
  EXPECT_TRUE(lazy.isOpen);
  lazy.WriteExactly("hey", 3);
  EXPECT_EQ(lazy.lastError, kStreamOk);
  // Clears the record, so that kOpNone after the next call proves that EnsureOpen did nothing.
  lazy.SetError(kOpNone, kStreamOk);
  lazy.EnsureOpen(kRefuseLazyOpen, kReading);  // already open: nothing happens
  EXPECT_EQ(lazy.lastOperation, kOpNone);
  EXPECT_EQ(lazy.mode, kWriting);
  lazy.Close();
  EXPECT_EQ(Content(PathOf("lazy.dat")), "hey");
}

TEST_F(StreamTest, CreateEmptiesTheFileWithTheModesAccess) {
  const std::string path = MakeFile("made.dat", "old content");
  Stream s;
  // Opening this way keeps the old content, so it is Create that has to empty the file. It reuses
  // the stored path, and the writing mode left from this open gives it the right to write.
  s.OpenExisting(path.c_str(), kGenericWrite);
  s.Close();
  s.Create();
  EXPECT_EQ(s.lastOperation, kOpCreate);
  EXPECT_EQ(s.lastError, kStreamOk);
  s.WriteExactly("new", 3);
  EXPECT_EQ(s.lastError, kStreamOk);
  s.Close();
  EXPECT_EQ(Content(path), "new");

  Stream lost;
  lost.Open(PathOf("gone/made.dat").c_str(), kGenericWrite);
  // The folder is missing, so Create fails too. Here the error stays kOpenFailed, unlike after a
  // failed Open, which ends with kCloseFailed.
  lost.Create();
  EXPECT_EQ(lost.lastError, kOpenFailed);
}

// Files whose writes stop one byte short, or fail after part of the data.
class ShortWriteFiles : public FileApi {
 public:
  FileHandle Open(const char* p, unsigned a, FileShare s, FileDisposition d) override {
    return PlatformFiles().Open(p, a, s, d);
  }
  bool Close(FileHandle f) override { return PlatformFiles().Close(f); }
  bool Read(FileHandle f, void* b, std::uint32_t n, std::uint32_t& done) override {
    return PlatformFiles().Read(f, b, n, done);
  }
  // Passes on n - 1 bytes, so a request for 4 writes 3 and reports 3. The caller must ask for at
  // least 1, since 0 - 1 wraps to the largest 32-bit count. With failAfterPart the part is still
  // written, but the call returns false.
  bool Write(FileHandle f, const void* b, std::uint32_t n, std::uint32_t& done) override {
    const bool ok = PlatformFiles().Write(f, b, n - 1, done);
    return ok && !failAfterPart;
  }
  std::int32_t Seek(FileHandle f, std::int32_t d, SeekMethod m) override {
    return PlatformFiles().Seek(f, d, m);
  }
  bool SetEnd(FileHandle f) override { return PlatformFiles().SetEnd(f); }
  bool Delete(const char* p) override { return PlatformFiles().Delete(p); }
  bool failAfterPart = false;
};

TEST_F(StreamTest, ShortAndFailedExactWrites) {
  ShortWriteFiles files;
  // The stream works through files, which is declared first and therefore destroyed after it.
  Stream s(files);
  s.Open(PathOf("short.dat").c_str(), kGenericWrite);
  s.WriteExactly("abcd", 4);
  EXPECT_EQ(s.lastOperation, kOpWrite);
  EXPECT_EQ(s.lastError, kShortExactWrite);
  files.failAfterPart = true;
  // Again 3 of 4 bytes are written, but now the call itself fails, and that must not be reported
  // as a short write.
  s.WriteExactlyAt(0, "abcd", 4);
  EXPECT_EQ(s.lastError, kWriteFailed);  // the failure stays the error

  Stream reader;
  reader.OpenForReading(MakeFile("ro.dat", "x").c_str(), kOpenOrCreate);
  reader.WriteExactly("abcd", 4);
  EXPECT_EQ(reader.lastError, kWriteFailed);
}

TEST_F(StreamTest, BigEndianValuesAndSizedBlocks) {
  // The Swap functions reverse the bytes, while ToFileOrder and FromFileOrder give the value back
  // unchanged.
  EXPECT_EQ(FileStream::Swap32(0x12345678u), 0x78563412u);
  EXPECT_EQ(FileStream::Swap16(0xABCD), 0xCDAB);
  EXPECT_EQ(FileStream::Swap16B(0xABCD), 0xCDAB);
  EXPECT_EQ(FileStream::ToFileOrder(0x12345678u), 0x12345678u);
  EXPECT_EQ(FileStream::FromFileOrder(0x12345678u), 0x12345678u);
  EXPECT_EQ(FileStream::FromFileOrder16(0xABCD), 0xABCD);
  EXPECT_EQ(FileStream().streamWord, 0);

  // Holds zeros, so its length is given: 4 + 2 + 4 + 4 + 3 + 4 + 4 + 2 = 27. The reads below
  // follow this order, each starting where the one before stopped, so a new entry needs its read
  // at the same place.
  const std::string data(
      "\x12\x34\x56\x78"  // 32-bit
      "\xAB\xCD"          // 16-bit
      "\x01\x02\xFF\xFF"  // 16-bit padded to 4
      "\x00\x00\x00\x03"  // block of 3
      "xyz"
      "\x00\x00\x00\x00"  // empty block
      "\x00\x00\x00\x02"  // block of 2
      "pq",
      27);
  GameDocumentReader s;
  s.OpenForReading(MakeFile("be.dat", data).c_str(), kOpenOrCreate);
  std::uint32_t u32 = 0;
  ASSERT_TRUE(s.ReadBigEndian(&u32, 4));
  EXPECT_EQ(u32, 0x12345678u);
  std::uint16_t u16 = 0;
  ASSERT_TRUE(s.ReadBigEndian(&u16, 2));
  EXPECT_EQ(u16, 0xABCD);
  // Consumes 4 bytes but takes the value from the first 2: 01 02 gives 0x0102 and FF FF is passed
  // over.
  ASSERT_TRUE(s.ReadBigEndianPadded(&u16, 4, 2));
  EXPECT_EQ(u16, 0x0102);

  // Larger than the stored block, so the size of 3 afterwards shows that it was shrunk and not
  // just filled.
  void* block = AllocBlock(40);
  ASSERT_TRUE(s.ReadSizedBlock(block));  // resized to the stored length
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GetBlockSize(block), 3u);
  EXPECT_EQ(std::memcmp(block, "xyz", 3), 0);
  EXPECT_TRUE(s.ReadSizedBlock(block));  // length 0 frees it
  EXPECT_EQ(block, nullptr);
  // The variable is null after the empty block, so this call also covers making a new block from
  // nothing.
  EXPECT_TRUE(s.ReadSizedBlock(block));  // a block that ends exactly with the file
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, "pq", 2), 0);
  EXPECT_EQ(TestServices().beeps, 0);
  EXPECT_FALSE(s.ReadSizedBlock(block));  // no length left: a beep
  EXPECT_EQ(TestServices().beeps, 1);
  EXPECT_FALSE(s.ReadBigEndian(&u32, 4));
  FreeBlock(block);
}

// A length word is only a claim of the file: a block longer than what follows it is refused before any
// memory is taken, and the block the caller holds stays as it was.
TEST_F(StreamTest, SizedBlockLongerThanTheFileIsRefused) {
  // The claims are 2147483647 bytes, 0xFFFFFFF0, which is -16 if taken as signed and would then
  // seem to fit, and 4 bytes where 3 follow. Each literal is split before "abc" because a, b and c
  // are hex digits and would otherwise join the last escape.
  struct Case {
    const char* what;
    std::string data;
  } cases[] = {
      {"seven bytes claiming two gigabytes", std::string("\x7F\xFF\xFF\xFF" "abc", 7)},
      {"a length with the sign bit", std::string("\xFF\xFF\xFF\xF0" "abc", 7)},
      {"one byte short", std::string("\x00\x00\x00\x04" "abc", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDocumentReader s;
    s.OpenForReading(MakeFile("claim.dat", c.data).c_str(), kOpenOrCreate);
    void* block = AllocBlock(5);
    void* const before = block;
    // Taken after the caller's own block is made, so an equal count later means the refused read
    // left no extra block behind.
    const int slotsBefore = BlockSlotsInUse();
    EXPECT_FALSE(s.ReadSizedBlock(block));
    EXPECT_EQ(s.lastError, kSizedBlockBeyondFile);
    EXPECT_EQ(block, before);
    EXPECT_EQ(GetBlockSize(block), 5u);
    EXPECT_EQ(BlockSlotsInUse(), slotsBefore);
    // Nothing of the block was read: the rest of the file is still there.
    char rest[3] = {};
    std::uint32_t got = 0;
    // The position is just behind the length word, so all three remaining bytes can still be read.
    s.Read(rest, 3, got);
    EXPECT_EQ(got, 3u);
    // The refused read leaves the block with the caller, who still has to free it.
    FreeBlock(block);
  }
}

}  // namespace
