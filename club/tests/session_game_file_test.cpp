// The game session's block of a game file: a league saved in mid-season and a cup in its Hoffnungslauf
// come back into a fresh session that shows the same schedule, results and standings, and the league goes
// on to the same end; damaged blocks are refused and leave the session as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "club/session_game_file.h"
#include "club/tests/session_fixture.h"
#include "frame/blocks.h"
#include "frame/record_layout.h"
#include "frame/services.h"
#include "tests/support/fake_services.h"

namespace fs = std::filesystem;

namespace {

std::string BlockBytes(void* block) {
  if (block == nullptr) return {};
  std::string bytes(static_cast<const char*>(block), GetBlockSize(block));
  FreeBlock(block);
  return bytes;
}

// What the result windows show of a session: its schedule, each game day's results and the standings.
std::string Shown(GameSession& s) {
  std::string shown;
  void* block = nullptr;
  s.QuerySchedule(0, block, 0);
  shown += BlockBytes(block);
  for (std::int32_t day = 1; day <= s.rounds; ++day) {
    block = nullptr;
    s.QueryGameDayResults(0, block, day);
    shown += BlockBytes(block);
  }
  block = nullptr;
  s.QueryStandings(0, block);
  shown += BlockBytes(block);
  shown += std::to_string(s.currentGameDay) + "/" + std::to_string(s.rounds) + "/" + std::to_string(s.mode) + "/" +
           std::to_string(s.participants) + "/" + std::to_string(s.hoffnungslaufRunning) + "/" +
           std::to_string(s.humanCount);
  for (std::int32_t p : s.qualifiedList) shown += " q" + std::to_string(p);
  return shown;
}

class SessionGameFileTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    path_ = (fs::temp_directory_path() / ("tisch-session-file-" + std::to_string(std::random_device{}()))).string();
    other.BindGames(&games);
    other.Init(nullptr, &Settings(), nullptr);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove(path_, ignored);
    other.Init(nullptr, nullptr, nullptr);
    SessionTest::TearDown();
  }

  std::vector<std::uint8_t> Save(GameSession& s) {
    SessionGameFile file(s);
    {
      Stream stream;
      stream.Open(path_.c_str(), kGenericWrite);
      GameFileWriter out(stream);
      file.WriteSessionBlock(out);
      stream.Close();
      EXPECT_TRUE(out.ok);
    }
    std::ifstream in(path_, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Reads the bytes into `into`'s block reader (taken when `take`); the reader's fault when refused.
  bool Load(const std::vector<std::uint8_t>& bytes, GameSession& into, std::string& fault, bool take = true) {
    {
      std::ofstream out(path_, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    SessionGameFile file(into);
    Stream stream;
    stream.OpenFile(path_.c_str(), kOpenExistingOnly, kGenericRead);
    GameFileReader in(stream, static_cast<std::int32_t>(bytes.size()));
    const bool sound = file.ReadSessionBlock(in) && (in.BytesLeft() == 0 || in.Refuse("bytes after the end"));
    stream.Close();
    fault = in.fault;
    if (sound && take) file.TakeReadBlock();
    return sound;
  }
  void NextDay(GameSession& s) { s.SessionCommand(-1, kCommandNextGameDay, 0, false); }

  SpySession other;
  std::string path_;
};

TEST_F(SessionGameFileTest, ALeagueSavedInMidSeasonComesBackAndGoesOnToTheSameEnd) {
  MakeSession(kLeague, 9, 2);
  for (int day = 0; day < 10; ++day) NextDay(session);
  ASSERT_EQ(session.currentGameDay, 11);
  const std::vector<std::uint8_t> bytes = Save(session);

  std::string fault;
  ASSERT_TRUE(Load(bytes, other, fault)) << fault;
  EXPECT_EQ(Shown(other), Shown(session));
  EXPECT_EQ(other.playersPerTable, 3);
  // Saving the restored session again gives the same bytes.
  EXPECT_EQ(Save(other), bytes);

  // Both run to the end on the same chance.
  TestServices().SeedRandom(77);
  while (session.CountTold(kTextLeagueOver) == 0 && session.currentGameDay < 40) NextDay(session);
  TestServices().SeedRandom(77);
  while (other.CountTold(kTextLeagueOver) == 0 && other.currentGameDay < 40) NextDay(other);
  EXPECT_EQ(other.currentGameDay, 29);
  EXPECT_EQ(Shown(other), Shown(session));
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(SessionGameFileTest, ACupInItsHoffnungslaufKeepsTheMainRoundAndTheQualified) {
  MakeSession(kCup, 12, 2);
  for (int r = 0; r < 4; ++r) {
    PairingRecord& row = session.pairingList[r];
    for (int s = 0; s < 3; ++s) row.participants[s] = 3 * r + s;
    GiveSums(row, 100, 50, r, 2);
    row.placesByPoints[0] = 2;
    row.placesByPoints[1] = 1;
    row.done = 1;
  }
  session.savedRoundList = std::move(session.pairingList);
  session.hoffnungslaufRunning = 1;
  session.StartHoffnungslauf();
  ASSERT_EQ(session.qualifiedList.Count(), 4);
  ASSERT_TRUE(session.savedRoundList.Exists());

  std::string fault;
  ASSERT_TRUE(Load(Save(session), other, fault)) << fault;
  EXPECT_EQ(Shown(other), Shown(session));
  ASSERT_EQ(other.savedRoundList.Count(), 4);
  for (int r = 0; r < 4; ++r) {
    ASSERT_NE(other.savedRoundList[r].scoreList, nullptr);
    EXPECT_EQ(std::memcmp(other.savedRoundList[r].scoreList, session.savedRoundList[r].scoreList, kFakeScoreListSize),
              0);
  }
}

TEST_F(SessionGameFileTest, AFileWithoutASessionClearsTheListsOfTheRunningOne) {
  MakeSession(kLeague, 9, 2);
  // What a program without a session writes: the zero state and six absent lists.
  std::vector<std::uint8_t> bytes(kSessionStateBytes, 0);
  bytes.resize(bytes.size() + 6 * 4, 0);
  std::string fault;
  // The zero state names game day 0, which no session has.
  EXPECT_FALSE(Load(bytes, other, fault));
  bytes[112] = 1;  // current game day 1
  bytes[110] = 1;  // the three-person game
  ASSERT_TRUE(Load(bytes, session, fault)) << fault;
  EXPECT_FALSE(session.pairingList.Exists());
  EXPECT_FALSE(session.standings.Exists());
  EXPECT_EQ(session.mode, 1);
}

// Offsets in the block of a league of nine after one game day.
struct Damage {
  const char* what;
  std::size_t at;  // from the block's start
  std::uint32_t value;
  int width;
};

TEST_F(SessionGameFileTest, DamagedBlocksAreRefusedAndChangeNothing) {
  MakeSession(kLeague, 9, 2);
  NextDay(session);
  const std::vector<std::uint8_t> bytes = Save(session);
  const std::string shown = Shown(session);
  const std::size_t rowsAt = kSessionStateBytes + 4;  // the pairing list's block, after its length
  const std::size_t rows = session.pairingList.Count();
  // The name list's block lies after the pairing list and one block per row.
  std::size_t namesAt = rowsAt + kPairingListHeaderSize + kPairingRecordSize * rows;
  for (std::size_t r = 0; r < rows; ++r) {
    std::uint32_t length = 0;
    std::memcpy(&length, &bytes[namesAt], 4);
    namesAt += 4 + length;
  }
  namesAt += 4;
  const Damage damages[] = {
      {"an unknown mode", 110, 3, 2},
      {"a game day beyond the rounds", 112, 500, 4},
      {"a game kind beyond Schafkopf", 0, 3, 4},
      {"more rows than the list holds", rowsAt + 4, static_cast<std::uint32_t>(rows + 1), 4},
      {"a length near 2^31", rowsAt - 4, 0x7ffffff0u, 4},
      {"a negative length", rowsAt - 4, 0x80000004u, 4},
      {"a participant beyond the list", rowsAt + kPairingListHeaderSize + 4, 600, 4},
      {"a place beyond the seats", rowsAt + kPairingListHeaderSize + 24, 9, 1},
      {"more humans than names", namesAt, 10, 4},
      {"a player code beyond the codes", namesAt + kNameListHeaderSize + 40, 99, 4},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<std::uint8_t> damaged = bytes;
    for (int i = 0; i < d.width; ++i) damaged[d.at + i] = static_cast<std::uint8_t>(d.value >> (8 * i));
    std::string fault;
    EXPECT_FALSE(Load(damaged, session, fault));
    EXPECT_FALSE(fault.empty());
    EXPECT_EQ(Shown(session), shown);
  }
  // A name that fills its field without its end.
  {
    std::vector<std::uint8_t> damaged = bytes;
    std::memset(&damaged[namesAt + kNameListHeaderSize + 4], 'x', kNameBytes);
    std::string fault;
    EXPECT_FALSE(Load(damaged, session, fault));
    EXPECT_NE(fault.find("name list"), std::string::npos) << fault;
  }
  // A row's score list that the games cannot read.
  {
    std::vector<std::uint8_t> damaged = bytes;
    const std::size_t firstList = rowsAt + kPairingListHeaderSize + kPairingRecordSize * rows;
    std::uint32_t length = 0;
    std::memcpy(&length, &damaged[firstList], 4);
    ASSERT_EQ(length, kFakeScoreListSize);
    const std::uint32_t shorter = length - 4;
    std::memcpy(&damaged[firstList], &shorter, 4);
    damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(firstList + 4),
                  damaged.begin() + static_cast<std::ptrdiff_t>(firstList + 8));
    std::string fault;
    EXPECT_FALSE(Load(damaged, session, fault));
    EXPECT_NE(fault.find("score list"), std::string::npos) << fault;
  }
  // Cut anywhere: refused.
  for (std::size_t cut = 0; cut < bytes.size(); cut += 37) {
    std::vector<std::uint8_t> damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    std::string fault;
    EXPECT_FALSE(Load(damaged, session, fault)) << cut;
  }
  EXPECT_EQ(Shown(session), shown);
}

// Seeded damages: a byte flipped, a length near 2^31, a count raised. Each file is refused, or opens into a
// session whose windows can be shown and whose game days go on.
TEST_F(SessionGameFileTest, SeededDamagesAreRefusedOrOpenIntoASessionThatGoesOn) {
  constexpr int kMutations = 200;
  MakeSession(kLeague, 9, 2);
  for (int day = 0; day < 3; ++day) NextDay(session);
  const std::vector<std::uint8_t> bytes = Save(session);
  std::mt19937 chance(20261215);
  int refused = 0;
  for (int m = 0; m < kMutations; ++m) {
    std::vector<std::uint8_t> damaged = bytes;
    const std::size_t at = chance() % (damaged.size() - 4);
    switch (m % 3) {
      case 0:
        damaged[at] ^= static_cast<std::uint8_t>(1u << (chance() % 8));
        break;
      case 1: {
        const std::uint32_t near = 0x7fffffffu - chance() % 64;
        std::memcpy(&damaged[at], &near, 4);
        break;
      }
      default:
        damaged[at] = static_cast<std::uint8_t>(damaged[at] + 1 + chance() % 3);
        break;
    }
    SCOPED_TRACE("mutation " + std::to_string(m) + " at " + std::to_string(at));
    other.Init(nullptr, &Settings(), nullptr);
    std::string fault;
    if (!Load(damaged, other, fault)) {
      EXPECT_FALSE(fault.empty());
      ++refused;
      continue;
    }
    Shown(other);
    NextDay(other);
    NextDay(other);
  }
  EXPECT_GT(refused, 0);
}

// The pairings in which a participant plays: in a league of nine at tables of three, one on each of the
// season's game days; the empty fourth place of those tables and a number beyond the league count none.
TEST_F(SessionGameFileTest, EachParticipantOfALeagueIsCountedInItsPairings) {
  MakeSession(kLeague, 9, 2);
  ASSERT_GT(session.rounds, 0);
  SessionGameFile file(session);
  for (std::int32_t participant = 0; participant < 9; ++participant)
    EXPECT_EQ(file.PairingsOf(participant), session.rounds) << participant;
  EXPECT_EQ(file.PairingsOf(kNoParticipant), 0);
  EXPECT_EQ(file.PairingsOf(9), 0);
}

TEST(SessionFileStateLayout, TilesItsHundredAndFortyBytes) {
  SessionFileState state{};
  LayoutCoverage coverage(kSessionStateBytes);
  VisitSessionFileState(coverage, state);
  EXPECT_EQ(coverage.FirstFault(), kSessionStateBytes);
  EXPECT_FALSE(coverage.overflow);
  ParticipantRecord participant{};
  LayoutCoverage participants(kParticipantRecordSize);
  VisitParticipantRecord(participants, participant);
  EXPECT_EQ(participants.FirstFault(), kParticipantRecordSize);
  EXPECT_FALSE(participants.overflow);
}

}  // namespace
