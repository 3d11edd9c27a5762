/*
 * Writes the game session into a saved game and reads it back: a state record of fixed size, then
 * the pairing list, name list, participant list, standings, qualified list and the saved main
 * round. Writing and reading must keep this same order, as no block carries a name.
 * ReadSessionBlock checks everything and parks the result in a ReadSession, leaving the running
 * session untouched. TakeReadBlock then swaps the parked lists into the session, while
 * DropReadBlock discards them. A refused file therefore costs the player nothing of the current
 * game.
 */
#include "club/session_game_file.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "club/game_session.h"
#include "frame/record_layout.h"
#include "frame/services.h"
#include "frame/settings_ranges.h"

namespace {

constexpr std::size_t kSessionStateSize = kSessionStateBytes;
constexpr std::size_t kParticipantListHeaderSize = 4;
constexpr std::size_t kQualifiedHeaderSize = 4;
constexpr std::int32_t kMostRounds = 1000000;
constexpr std::int32_t kMostPlayerCode = 52;

// Appends one record as exactly Size bytes, zeroed first so that bytes the visitor doesn't fill
// are 0. The same visitor serves the writer here and the reader in GetRecord, which keeps both
// directions on one layout.
template <class R, std::size_t Size, class Visit>
void PutRecord(std::vector<std::uint8_t>& bytes, const R& record, Visit visit) {
  // The offset is kept instead of a pointer, because resize may move the bytes.
  const std::size_t at = bytes.size();
  bytes.resize(at + Size, 0);
  LayoutWriter w(bytes.data() + at, Size);
  visit(w, record);
}

// The image must hold Size bytes; for list records CountTiles has established that before the
// call.
template <class R, std::size_t Size, class Visit>
R GetRecord(const std::uint8_t* image, Visit visit) {
  R record{};
  LayoutReader r(image, Size);
  visit(r, record);
  return record;
}

// Stores the low byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01. The
// four bytes must already exist, as nothing is appended.
void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void PutHalf(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
// Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign.
std::int32_t Word(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}
// The result is signed, so a caller reading a count has to turn it back into an unsigned 16-bit
// value.
std::int16_t Half(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }
// A name field without a zero inside its own size would let later string reads run past its end.
bool ZeroEnded(const char* text, std::size_t size) { return std::memchr(text, 0, size) != nullptr; }

// A row list's block: header and rows, the score lists as words of 0.
std::vector<std::uint8_t> RowListBytes(const SessionList<PairingRecord>& list) {
  std::vector<std::uint8_t> bytes(kPairingListHeaderSize, 0);
  PutWord(bytes, 4, static_cast<std::uint32_t>(list.Count()));
  for (const PairingRecord& row : list)
    PutRecord<PairingRecord, kPairingRecordSize>(bytes, row, [](auto& l, auto& r) { VisitPairingRecord(l, r); });
  return bytes;
}

// An absent list and an empty one stay distinct: the empty one still writes its header. The score
// lists follow the row block in row order, one block per row, and a row without one gets a block
// of size 0 so that the sequence stays in step.
void WriteRowList(GameFileWriter& out, const SessionList<PairingRecord>& list) {
  if (!list.Exists()) {
    out.AbsentBlock();
    return;
  }
  const std::vector<std::uint8_t> bytes = RowListBytes(list);
  out.SizedBlock(bytes.data(), bytes.size());
  for (const PairingRecord& row : list) {
    const std::size_t size = row.scoreList != nullptr ? Services().MemorySize(row.scoreList) : 0;
    out.SizedBlock(row.scoreList, size);
  }
}

// A list's block read whole: absent (false `present`), or its bytes.
bool ReadListBlock(GameFileReader& in, std::vector<std::uint8_t>& bytes, bool& present) {
  // Length 0 means an absent list and is a success with present false. The return value is false
  // only when the reader itself failed, so callers have to look at both.
  present = false;
  bytes.clear();
  std::uint32_t length = 0;
  if (!in.Length(length)) return false;
  if (length == 0) return true;
  bytes.resize(length);
  if (!in.Bytes(bytes.data(), length)) return false;
  present = true;
  return true;
}

// The records of a list whose header is `header` bytes and whose count stands at `countAt` (16 or 32 bits):
// the count must tile the block exactly.
bool CountTiles(const std::vector<std::uint8_t>& bytes, std::size_t header, std::size_t record, std::int32_t count) {
  // The size check comes first because the unsigned subtraction would wrap on a block shorter than
  // its header. With header 4 and records of 4 bytes, a count of 3 needs 16 bytes: 17 leaves a
  // remainder, and 20 holds 4 records instead of 3.
  if (bytes.size() < header || count < 0) return false;
  return (bytes.size() - header) % record == 0 && (bytes.size() - header) / record == static_cast<std::size_t>(count);
}

// Frees the score lists but not the rows; the pointers are cleared so that a second call finds
// nothing to free.
void FreeRowLists(SessionList<PairingRecord>& list) {
  for (PairingRecord& row : list) {
    if (row.scoreList != nullptr) Services().FreeMemory(row.scoreList);
    row.scoreList = nullptr;
  }
}

}  // namespace

// A session read from a file and not yet taken over. The rows hold their score lists as bare
// pointers, so this type owns them and frees them in its destructor. That covers a read refused
// halfway as well as the old session's lists, which land here after the swap in TakeReadBlock.
struct SessionGameFile::ReadSession {
  ~ReadSession() {
    FreeRowLists(pairingList);
    FreeRowLists(savedRoundList);
  }
  SessionFileState state{};
  SessionList<PairingRecord> pairingList;
  SessionList<NameListEntry> nameList;
  // The first humanCount entries of nameList are the human ones.
  std::int32_t humanCount = 0;
  SessionList<StandingsRow> standings;
  SessionList<std::int32_t> qualifiedList;
  SessionList<PairingRecord> savedRoundList;
};

SessionGameFile::SessionGameFile(GameSession& session) : session_(session) {}
// Defined here, where ReadSession is complete, because destroying read_ needs its destructor.
SessionGameFile::~SessionGameFile() = default;

// Copies the plain values into a SessionFileState and then writes the lists, each as a sized block
// or an absent one. playersPerTable is not stored, since TakeReadBlock derives it from gameKind.
void SessionGameFile::WriteSessionBlock(GameFileWriter& out) {
  GameSession& s = session_;
  SessionFileState state{};
  state.gameKind = s.gameKind;
  std::copy(std::begin(s.lastResultMarks), std::end(s.lastResultMarks), state.lastResultMarks);
  state.maximumParticipants = s.maximumParticipants;
  state.started = s.started;
  state.mode = s.mode;
  state.currentGameDay = s.currentGameDay;
  state.rounds = s.rounds;
  state.pairings = s.pairings;
  state.tablesPerRound = s.tablesPerRound;
  state.gamesPerPairing = s.gamesPerPairing;
  state.hoffnungslaufRunning = s.hoffnungslaufRunning;
  state.participants = s.participants;
  state.pendingValue32 = s.pendingValue32;
  state.pendingValue16 = s.pendingValue16;
  out.Record(kSessionStateSize, [&state](std::uint8_t* image) {
    LayoutWriter w(image, kSessionStateSize);
    VisitSessionFileState(w, state);
  });

  // The open tables' games so far go into their rows first.
  s.CollectTableResults();
  WriteRowList(out, s.pairingList);

  // The header carries two counts, the humans at byte 0 and all entries at byte 4.
  if (s.nameList.Exists()) {
    std::vector<std::uint8_t> bytes(kNameListHeaderSize, 0);
    PutWord(bytes, 0, static_cast<std::uint32_t>(s.humanCount));
    PutWord(bytes, 4, static_cast<std::uint32_t>(s.nameList.Count()));
    for (const NameListEntry& e : s.nameList)
      PutRecord<NameListEntry, kNameListEntrySize>(bytes, e, [](auto& l, auto& r) { VisitNameListEntry(l, r); });
    out.SizedBlock(bytes.data(), bytes.size());
  } else {
    out.AbsentBlock();
  }

  if (s.participantList.Exists()) {
    std::vector<std::uint8_t> bytes(kParticipantListHeaderSize, 0);
    PutWord(bytes, 0, static_cast<std::uint32_t>(s.participantList.Count()));
    for (const ParticipantRecord& p : s.participantList)
      PutRecord<ParticipantRecord, kParticipantRecordSize>(bytes, p,
                                                           [](auto& l, auto& r) { VisitParticipantRecord(l, r); });
    out.SizedBlock(bytes.data(), bytes.size());
  } else {
    out.AbsentBlock();
  }

  if (s.standings.Exists()) {
    std::vector<std::uint8_t> bytes(kStandingsHeaderSize, 0);
    // The standings count has 16 bits and stands at byte 2, unlike the 32-bit counts of the lists
    // above.
    PutHalf(bytes, 2, static_cast<std::uint16_t>(s.standings.Count()));
    for (const StandingsRow& row : s.standings)
      PutRecord<StandingsRow, kStandingsRowSize>(bytes, row, [](auto& l, auto& r) { VisitStandingsRow(l, r); });
    out.SizedBlock(bytes.data(), bytes.size());
  } else {
    out.AbsentBlock();
  }

  if (s.qualifiedList.Exists()) {
    // A 16-bit count at byte 0, then one word per participant from byte 4 on: 3 entries take 16
    // bytes, the last of them at byte 12.
    std::vector<std::uint8_t> bytes(kQualifiedHeaderSize + 4 * static_cast<std::size_t>(s.qualifiedList.Count()), 0);
    PutHalf(bytes, 0, static_cast<std::uint16_t>(s.qualifiedList.Count()));
    for (int i = 0; i < s.qualifiedList.Count(); ++i)
      PutWord(bytes, kQualifiedHeaderSize + 4 * i, static_cast<std::uint32_t>(s.qualifiedList[i]));
    out.SizedBlock(bytes.data(), bytes.size());
  } else {
    out.AbsentBlock();
  }

  WriteRowList(out, s.savedRoundList);
}

namespace {

// What the rows of a list may name, given the session's state.
struct RowLimits {
  // Exclusive bound; the lowest number allowed is kNoParticipant, for an empty place.
  std::int32_t participants;  // participant numbers lie below this
  std::int32_t lastDay;
  std::int32_t gameKind;
};

// Reads in two passes, as the list was written: first the block with all rows, then one score list
// block per row. On a refusal the score lists already attached stay in the list, and the
// ReadSession that owns it frees them.
bool ReadRowList(GameFileReader& in, SessionGames& games, const RowLimits& limits, SessionList<PairingRecord>& list,
                 const char* what) {
  std::vector<std::uint8_t> bytes;
  bool present = false;
  if (!ReadListBlock(in, bytes, present)) return false;
  if (!present) return true;
  const std::string name(what);
  if (bytes.size() < kPairingListHeaderSize) return in.Refuse(name + ": shorter than its header");
  const std::int32_t count = Word(bytes.data() + 4);
  if (!CountTiles(bytes, kPairingListHeaderSize, kPairingRecordSize, count))
    return in.Refuse(name + ": the count does not fit the list");
  if (!list.Resize(count)) return in.Refuse("no memory for the session's lists");
  for (std::int32_t i = 0; i < count; ++i) {
    PairingRecord row = GetRecord<PairingRecord, kPairingRecordSize>(
        bytes.data() + kPairingListHeaderSize + kPairingRecordSize * i, [](auto& l, auto& r) { VisitPairingRecord(l, r); });
    // The pointer field from the file means nothing in memory. It must be cleared before the row
    // enters the list, or the owner would try to free it.
    row.scoreList = nullptr;
    bool sound = InRange(row.gameDay, 0, limits.lastDay) && InRange(row.done, 0, 1);
    // All four places are checked, even at tables of three, because the unused one is kept in the
    // record too.
    for (int s = 0; s < kMaxSessionSeats; ++s)
      sound = sound && InRange(row.participants[s], kNoParticipant, limits.participants - 1) &&
              InRange(row.computerSeats[s], 0, 1) && InRange(row.placesByPoints[s], 0, kMaxSessionSeats - 1) &&
              InRange(row.placesByRating[s], 0, kMaxSessionSeats - 1);
    if (!sound) return in.Refuse(name + ": a row out of range");
    list[i] = row;
  }
  // Each row's score list follows, a block of its own.
  for (std::int32_t i = 0; i < count; ++i) {
    if (!ReadListBlock(in, bytes, present)) return false;
    if (!present) continue;
    // The check depends on the game kind, so the state must have been read before any row list.
    if (!games.ScoreListSound(limits.gameKind, bytes.data(), bytes.size()))
      return in.Refuse(name + ": a row's score list is not sound");
    // The copy must come from Services, since the session later measures and frees score lists
    // through the same Services.
    auto* copy = static_cast<std::uint8_t*>(Services().AllocateMemory(bytes.size()));
    if (copy == nullptr) return in.Refuse("no memory for the session's lists");
    std::memcpy(copy, bytes.data(), bytes.size());
    list[i].scoreList = copy;
  }
  return true;
}

// Checks the state's values before anything is derived from them. The current day may be one past
// the last round, which is how a finished league stands: with 5 rounds, 1 to 6 is allowed. The
// rounds are checked before the day, so rounds + 1 can't overflow.
bool StateSound(const SessionFileState& s) {
  const bool knownMode = s.mode == kPlainTable || s.mode == kLeague || s.mode == kLearningMode || s.mode == kCup ||
                         s.mode == kSessionClubServer;
  return knownMode && InRange(s.gameKind, -1, 2) && InRange(s.started, 0, 1) &&
         InRange(s.maximumParticipants, 0, kMostFileParticipants) &&
         InRange(s.participants, 0, kMostFileParticipants) && InRange(s.rounds, 0, kMostRounds) &&
         InRange(s.currentGameDay, 1, s.rounds + 1) && InRange(s.pairings, 0, kMostRounds) &&
         s.tablesPerRound >= 0 && InRange(s.gamesPerPairing, 0, kEntranceGamesPerPairingRange.highest) &&
         InRange(s.hoffnungslaufRunning, 0, 1);
}

}  // namespace

// Returns true only when every block was read and found sound; only then is read_ set. Each early
// return destroys the local ReadSession with all it has gathered, and a result parked by an
// earlier call is gone in any case.
bool SessionGameFile::ReadSessionBlock(GameFileReader& in) {
  read_.reset();
  auto read = std::make_unique<ReadSession>();
  std::uint8_t image[kSessionStateSize];
  if (!in.Bytes(image, sizeof image)) return false;
  LayoutReader stateReader(image, sizeof image);
  VisitSessionFileState(stateReader, read->state);
  const SessionFileState& state = read->state;
  if (!StateSound(state)) return in.Refuse("session: its state is out of range");

  // The rows name participants that the name list or the state counts; the name list comes after the
  // pairing list, so the rows are checked against the largest count a sound file can hold.
  RowLimits limits{kMostFileParticipants, std::max(state.rounds, state.currentGameDay), state.gameKind};
  if (!ReadRowList(in, session_.Games(), limits, read->pairingList, "session: pairing list")) return false;

  std::vector<std::uint8_t> bytes;
  bool present = false;
  if (!ReadListBlock(in, bytes, present)) return false;
  if (present) {
    if (bytes.size() < kNameListHeaderSize) return in.Refuse("session: name list shorter than its header");
    const std::int32_t humans = Word(bytes.data());
    const std::int32_t count = Word(bytes.data() + 4);
    // The human count must lie within the list, as loops over the human entries run up to it.
    if (!CountTiles(bytes, kNameListHeaderSize, kNameListEntrySize, count) || count > kMostFileParticipants ||
        !InRange(humans, 0, count))
      return in.Refuse("session: the name list's counts do not fit");
    if (!read->nameList.Resize(count)) return in.Refuse("no memory for the session's lists");
    read->humanCount = humans;
    for (std::int32_t i = 0; i < count; ++i) {
      const NameListEntry e = ReadNameListEntry(bytes.data() + kNameListHeaderSize + kNameListEntrySize * i);
      if (!ZeroEnded(e.name, sizeof e.name) || !InRange(e.number, 0, kMostFileParticipants - 1) ||
          !InRange(e.playerCode, 0, kMostPlayerCode))
        return in.Refuse("session: a name list entry out of range");
      read->nameList[i] = e;
    }
  }
  // Now the participant numbers have their bound: the state's counts or the name list's.
  const std::int32_t known =
      std::max({state.maximumParticipants, state.participants, static_cast<std::int32_t>(read->nameList.Count())});
  // Only the upper bound is left to check; ReadRowList has seen to the lower one. With a maximum
  // of 16, 12 participants and 20 names the bound is 20, so number 19 passes and 20 is refused.
  for (const PairingRecord& row : read->pairingList)
    for (std::int32_t p : row.participants)
      if (p >= known) return in.Refuse("session: a pairing names an unknown participant");

  // The participants present when the file was saved: checked, not taken.
  if (!ReadListBlock(in, bytes, present)) return false;
  // The block has to be read in any case to reach the standings behind it.
  if (present) {
    if (bytes.size() < kParticipantListHeaderSize) return in.Refuse("session: participant list shorter than its header");
    const std::int32_t count = Word(bytes.data());
    if (!CountTiles(bytes, kParticipantListHeaderSize, kParticipantRecordSize, count))
      return in.Refuse("session: the participant list's count does not fit");
    for (std::int32_t i = 0; i < count; ++i) {
      const auto p = GetRecord<ParticipantRecord, kParticipantRecordSize>(
          bytes.data() + kParticipantListHeaderSize + kParticipantRecordSize * i,
          [](auto& l, auto& r) { VisitParticipantRecord(l, r); });
      if (!ZeroEnded(p.name, sizeof p.name) || !InRange(p.localMark, 0, 1))
        return in.Refuse("session: a participant out of range");
    }
  }

  if (!ReadListBlock(in, bytes, present)) return false;
  if (present) {
    if (bytes.size() < kStandingsHeaderSize) return in.Refuse("session: standings shorter than their header");
    // The detour through the unsigned type keeps large counts positive: 40000 comes out of Half as
    // -25536 and is 40000 again after the cast.
    const std::int32_t count = static_cast<std::uint16_t>(Half(bytes.data() + 2));
    if (!CountTiles(bytes, kStandingsHeaderSize, kStandingsRowSize, count))
      return in.Refuse("session: the standings' count does not fit");
    if (!read->standings.Resize(count)) return in.Refuse("no memory for the session's lists");
    for (std::int32_t i = 0; i < count; ++i) {
      const StandingsRow row = ReadStandingsRow(bytes.data() + kStandingsHeaderSize + kStandingsRowSize * i);
      // A place may be 0 and may equal the number of participants, while a participant number
      // stays below it.
      if (!InRange(row.participant, 0, known - 1) || !InRange(row.place, 0, known) || row.pairings < 0)
        return in.Refuse("session: a standings row out of range");
      read->standings[i] = row;
    }
  }

  if (!ReadListBlock(in, bytes, present)) return false;
  if (present) {
    if (bytes.size() < kQualifiedHeaderSize) return in.Refuse("session: qualified list shorter than its header");
    const std::int32_t count = static_cast<std::uint16_t>(Half(bytes.data()));
    if (!CountTiles(bytes, kQualifiedHeaderSize, 4, count))
      return in.Refuse("session: the qualified list's count does not fit");
    if (!read->qualifiedList.Resize(count)) return in.Refuse("no memory for the session's lists");
    for (std::int32_t i = 0; i < count; ++i) {
      const std::int32_t p = Word(bytes.data() + kQualifiedHeaderSize + 4 * i);
      if (!InRange(p, 0, known - 1)) return in.Refuse("session: a qualified participant out of range");
      read->qualifiedList[i] = p;
    }
  }

  // The real bound is known by now, so this list needs no second check like the one for the
  // pairing list.
  limits.participants = known;
  if (!ReadRowList(in, session_.Games(), limits, read->savedRoundList, "session: main round list")) return false;
  read_ = std::move(read);
  return true;
}

// Puts the parked session in place of the running one and does nothing when none is parked. The
// session's participantList is left alone: those present now stay, whoever was there when the file
// was saved.
void SessionGameFile::TakeReadBlock() {
  if (read_ == nullptr) return;
  ReadSession& read = *read_;
  GameSession& s = session_;
  // The tables that ran belong to the game that gives way.
  s.ClearOpenTables();
  const SessionFileState& state = read.state;
  s.gameKind = state.gameKind;
  // Game kinds 1 and 2 are played by four, and -1 and 0 by three.
  s.playersPerTable = state.gameKind == 1 || state.gameKind == 2 ? 4 : 3;
  std::copy(std::begin(state.lastResultMarks), std::end(state.lastResultMarks), s.lastResultMarks);
  s.maximumParticipants = state.maximumParticipants;
  s.started = state.started;
  s.mode = state.mode;
  s.currentGameDay = state.currentGameDay;
  s.rounds = state.rounds;
  s.pairings = state.pairings;
  s.tablesPerRound = state.tablesPerRound;
  s.gamesPerPairing = state.gamesPerPairing;
  s.hoffnungslaufRunning = state.hoffnungslaufRunning;
  s.participants = state.participants;
  s.pendingValue32 = state.pendingValue32;
  s.pendingValue16 = state.pendingValue16;
  // The lists change places: the session's old ones go with the copy.
  s.pairingList.Swap(read.pairingList);
  s.savedRoundList.Swap(read.savedRoundList);
  s.nameList.Swap(read.nameList);
  s.humanCount = read.humanCount;
  s.standings.Swap(read.standings);
  s.qualifiedList.Swap(read.qualifiedList);
  s.tablesChanged = 1;
  // A day change or step under way belonged to the old rows; its cursors would point into the new
  // lists, so all go back to idle.
  s.dayChangeRunning = 0;
  s.dayChangeCursor = s.gamesOfPairing = s.rowsDone = -1;
  s.stepCursor = s.tableInHand = -1;
  // Must follow the swaps, as it frees the old lists with their score lists. The result windows
  // are refreshed last, when the session is complete again.
  read_.reset();
  s.Frame().RefreshResultWindows();
}

// For a file that was read but is not to be used; calling it with nothing parked does no harm.
void SessionGameFile::DropReadBlock() { read_.reset(); }

// Counts the rows of the whole pairing list that name the participant, over all game days, played
// or not; each row counts once.
std::int32_t SessionGameFile::PairingsOf(std::int32_t participant) {
  // The empty place of a table of three holds no participant: nobody is counted for it.
  if (participant < 0) return 0;
  std::int32_t count = 0;
  for (const PairingRecord& row : session_.pairingList)
    if (std::find(std::begin(row.participants), std::end(row.participants), participant) != std::end(row.participants))
      ++count;
  return count;
}
