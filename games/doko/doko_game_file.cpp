/*
 * Carries the table's part of a game between a live table and a game file. Writers and readers go
 * through the records in the same order, so a change to one side needs the same change on the
 * other. Reading has two phases: the Read functions fill a holder and refuse at the first record
 * that fails its check, and the Take functions then move the holder's contents into the table.
 * Until a block is taken the holder owns it, and its destructor frees what is left. A file refused
 * halfway therefore leaves the table as it was.
 */
#include "games/doko/doko_game_file.h"

#include "builds/doko_v4_facade.h"
#include "engine/engine_snapshot.h"
#include "engine/four_player_engine.h"
#include "frame/blocks.h"
#include "frame/record_layout.h"
#include "games/fourplayer/four_player_score_list.h"

namespace {

// The reserved bytes of block A that carry the ended-early and booked marks.
constexpr std::size_t kEndedEarlyByte = 164;
constexpr std::size_t kRecordedByte = 165;
constexpr int kHighestPlayerCode = 99;
// Every phase bit of the Doppelkopf and Schafkopf questions.
constexpr std::int16_t kPhaseBits = 511;
constexpr std::int16_t kHighestAnswer = 5;

// Returns false, so a check can set its reason and fail in a single return statement.
bool FailFourPlayer(std::string& why, const char* what) {
  why = std::string("four-player table: ") + what;
  return false;
}

// Seat -1 stands for no seat, so it passes along with the real seats.
bool IsFourPlayerSeatOrNone(std::int32_t seat) { return seat >= -1 && seat < kFourSeats; }
// The byte is unsigned, so an upper bound is enough; 0 and kNoDealCard itself both pass.
bool IsDealPlace(std::uint8_t card) { return card <= kNoDealCard; }

}  // namespace

void WriteTableBlockA(const FourPlayerTableController& table, std::uint8_t (&bytes)[kBlockABytes]) {
  table.WriteBlockA(bytes);
  // The two marks go in after WriteBlockA, so whatever it wrote at these two places is replaced.
  bytes[kEndedEarlyByte] = table.endedEarly;
  bytes[kRecordedByte] = table.gameRecorded;
}

void ReadTableBlockA(const std::uint8_t (&bytes)[kBlockABytes], FourPlayerTableController& table) {
  table.ReadBlockA(bytes);
  // Any nonzero byte is folded to 1, so the marks come back as 0 or 1 whatever the file held.
  table.endedEarly = bytes[kEndedEarlyByte] != 0 ? 1 : 0;
  table.gameRecorded = bytes[kRecordedByte] != 0 ? 1 : 0;
  // The marks were taken from the bytes, not from these words, so clearing the words does not lose
  // them.
  for (std::int16_t& word : table.reservedB) word = 0;
}

bool FourPlayerScoreListSound(const void* list, std::string& why) {
  // A missing list is accepted: TakeFourPlayerBlocks gives the table a new one in that case.
  if (list == nullptr) return true;
  // The size comes from the block itself, so the count in the header can be held against the
  // memory there really is before an entry is read.
  const std::size_t size = GetBlockSize(const_cast<void*>(list));
  if (size < kFourPlayerListHeaderBytes) return FailFourPlayer(why, "score list shorter than its header");
  const auto* bytes = static_cast<const std::uint8_t*>(list);
  const FourPlayerScoreHeader header = ReadFourPlayerScoreHeader(bytes);
  // The room behind the header is divided by the entry size, rounding down, so a partial entry at
  // the end does not count as one.
  if (header.entryCount < 0 ||
      static_cast<std::size_t>(header.entryCount) > (size - kFourPlayerListHeaderBytes) / kFourPlayerListEntryBytes)
    return FailFourPlayer(why, "score list count");
  for (std::int32_t i = 0; i < header.entryCount; ++i) {
    const FourPlayerScoreEntry e =
        ReadFourPlayerScoreEntry(bytes + kFourPlayerListHeaderBytes + kFourPlayerListEntryBytes * i);
    if (e.itemCount < 0 || e.itemCount > kMaxScoreItems || e.dealer < 0 || e.dealer >= kFourSeats)
      return FailFourPlayer(why, "score list entry");
    for (std::int16_t winner : e.winners)
      if (!IsFourPlayerSeatOrNone(winner)) return FailFourPlayer(why, "score list entry");
  }
  return true;
}

bool BlockASound(const std::uint8_t (&bytes)[kBlockABytes], int copies, std::string& why) {
  BlockAFields t;
  LayoutReader layout(bytes, kBlockABytes);
  FourPlayerTableController::VisitBlockA(layout, t);
  // Tallies indexed by card code. IsDealPlace has to pass before a tally is raised, or a larger
  // byte would index past the arrays.
  int stored[kNoDealCard + 1] = {};
  int dealt[kNoDealCard + 1] = {};
  for (int p = 0; p < kDealPlaces; ++p) {
    if (!IsDealPlace(t.savedDeck[p]) || !IsDealPlace(t.deck[p])) return FailFourPlayer(why, "a card of the deal");
    ++stored[t.savedDeck[p]];
    ++dealt[t.deck[p]];
  }
  // Codes outside 1 to 32 are tallied but not limited. The two decks are judged apart: with copies
  // at 2, a card found twice in savedDeck and twice in deck passes, while three times in one of
  // them is refused.
  for (int card = 1; card <= 32; ++card)
    if (stored[card] > copies || dealt[card] > copies) return FailFourPlayer(why, "a card of the deal");
  if (t.dealer < 0 || t.dealer >= kFourSeats) return FailFourPlayer(why, "dealer");
  for (std::int16_t seat : {t.leader, t.previousLeader, t.claimSeat, t.povertySeat, t.povertyTaker, t.throwInSeat,
                            t.sauSeat, t.supersauSeat})
    if (!IsFourPlayerSeatOrNone(seat)) return FailFourPlayer(why, "a seat of the table");
  for (int s = 0; s < kFourSeats; ++s) {
    if (t.playerCodes[s] < 0 || t.playerCodes[s] > kHighestPlayerCode) return FailFourPlayer(why, "player code");
    if (t.solosPlayed[s] < 0) return FailFourPlayer(why, "solos played");
    if (!IsDealPlace(t.povertyCards[s])) return FailFourPlayer(why, "poverty cards");
  }
  if (t.playTime < 0 || t.bockGamesLeft < 0 || t.gameCounter < 0) return FailFourPlayer(why, "a count of the table");
  for (std::int16_t flag : {t.kindSettled, t.trickPending, t.claimFlag})
    if (flag != 0 && flag != 1) return FailFourPlayer(why, "a switch of the table");
  return true;
}

bool BlockBSound(const std::uint8_t (&bytes)[kBlockBBytes], std::string& why) {
  LayoutReader layout(bytes, kBlockBBytes);
  std::int16_t phase = 0;
  std::int16_t answers[kFourSeats] = {};
  layout.Field(0, phase);
  layout.Field(102, answers);
  GameScoreRecord record;
  // The score record starts behind the two bytes of the phase, so its reader counts offsets from
  // there.
  LayoutReader recordLayout(bytes + 2, kGameScoreRecordBytes);
  VisitGameScoreRecord(recordLayout, record);
  // The upper bound has its nine low bits set, so any combination of them passes and 512 is
  // refused.
  if (phase < 0 || phase > kPhaseBits) return FailFourPlayer(why, "phase");
  for (std::int16_t answer : answers)
    if (answer < 0 || answer > kHighestAnswer) return FailFourPlayer(why, "answer");
  if (record.count < 0 || record.count > kMaxScoreItems) return FailFourPlayer(why, "score record");
  for (std::int16_t winner : record.winners)
    if (!IsFourPlayerSeatOrNone(winner)) return FailFourPlayer(why, "score record");
  return true;
}

FourPlayerBlocksRead::~FourPlayerBlocksRead() {
  if (scoreList != nullptr) FreeBlock(scoreList);
}

void WriteFourPlayerBlocks(GameFileWriter& out, DokoTableController& table, const DokoSettings* rules) {
  out.HandleBlock(table.scoreList);
  if (rules != nullptr) {
    const DokoSettingsBytes bytes = DokoSettingsToBytes(*rules);
    out.Bytes(bytes.data(), bytes.size());
  }
  // This comes before block A is built, because that block carries the play time.
  table.AddElapsedTime(table.playTime);
  std::uint8_t blockA[kBlockABytes] = {};
  WriteTableBlockA(table, blockA);
  out.Bytes(blockA, sizeof blockA);
  std::uint8_t blockB[kBlockBBytes] = {};
  table.WriteBlockB(blockB);
  out.Bytes(blockB, sizeof blockB);
  if (table.engine != nullptr) {
    WriteEngineBlock(out, *table.engine);
  } else {
    // Without an engine, an image of the usual size and one absent block per seat still go out, so
    // the file keeps its sequence of records.
    out.Record(kEngineImageBytes, [](std::uint8_t*) {});
    for (int seat = 0; seat < kMaxSeats; ++seat) out.AbsentBlock();
  }
}

bool ReadFourPlayerBlocks(GameFileReader& in, FourPlayerBlocksRead& read, bool withRules, int copies) {
  std::string why;
  if (!in.HandleBlock(read.scoreList)) return false;
  // On refusal the list stays in the holder, whose destructor frees it.
  if (!FourPlayerScoreListSound(read.scoreList, why)) return in.Refuse(why);
  if (withRules) {
    DokoSettingsBytes bytes{};
    if (!in.Bytes(bytes.data(), bytes.size())) return false;
    read.rules = DokoSettingsFromBytes(bytes);
    if (!DokoRulesSound(read.rules, why)) return in.Refuse(why);
  }
  if (!in.Bytes(read.blockA, sizeof read.blockA)) return false;
  if (!BlockASound(read.blockA, copies, why)) return in.Refuse(why);
  if (!in.Bytes(read.blockB, sizeof read.blockB)) return false;
  if (!BlockBSound(read.blockB, why)) return in.Refuse(why);
  return ReadEngineBlock(in, read.engine, kFourSeats, copies);
}

void TakeFourPlayerBlocks(FourPlayerBlocksRead& read, DokoTableController& table, DokoSettings* rules) {
  if (table.scoreList != nullptr) FreeBlock(table.scoreList);
  // Ownership moves to the table; the holder's pointer is cleared so that its destructor does not
  // free the list a second time.
  table.scoreList = read.scoreList;
  read.scoreList = nullptr;
  if (table.scoreList == nullptr) table.NewScoreList();
  if (rules != nullptr) TakeDokoRules(read.rules, *rules);
  ReadTableBlockA(read.blockA, table);
  table.ReadBlockB(read.blockB);
  if (table.engine != nullptr) TakeEngineBlock(read.engine, *table.engine);
}

void WriteAlternativeSnapshot(GameFileWriter& out, DokoTableController& table) {
  void* snapshot = nullptr;
  std::int32_t size = 0;
  // A result of 0 means the snapshot was made. Without a second engine, or after a failed save, an
  // absent block is written instead.
  const bool made = table.alternative != nullptr && table.alternative->SaveSnapshotImage(snapshot, size, table.rules) == 0;
  out.HandleBlock(made ? snapshot : nullptr);
  if (snapshot != nullptr) FreeBlock(snapshot);
}

bool ReadAlternativeSnapshot(GameFileReader& in, void*& snapshot) {
  constexpr std::size_t kBytes = SnapshotBlockSize(kDokoV4SnapshotEngineBytes);
  // The expected size goes along with the read, so SnapshotBlockSound works on a block of known
  // length.
  if (!in.HandleBlock(snapshot, static_cast<std::uint32_t>(kBytes))) return false;
  if (snapshot == nullptr) return true;
  std::string why;
  if (SnapshotBlockSound(snapshot, kDokoV4SnapshotEngineBytes, kFourSeats, 2, why)) return true;
  // The pointer is cleared after freeing because the caller's holder would otherwise free the
  // block again.
  FreeBlock(snapshot);
  snapshot = nullptr;
  return in.Refuse(why);
}

DokoBlockRead::~DokoBlockRead() {
  if (snapshot != nullptr) FreeBlock(snapshot);
}

void WriteDokoBlock(GameFileWriter& out, DokoTableController& table) {
  WriteFourPlayerBlocks(out, table, table.rules);
  WriteAlternativeSnapshot(out, table);
}

bool ReadDokoBlock(GameFileReader& in, DokoBlockRead& read) {
  // Every Doppelkopf card is in the deck twice.
  return ReadFourPlayerBlocks(in, read.table, true, 2) && ReadAlternativeSnapshot(in, read.snapshot);
}

void TakeDokoBlock(DokoBlockRead& read, DokoTableController& table) {
  TakeFourPlayerBlocks(read.table, table, table.rules);
  if (table.alternative != nullptr && read.snapshot != nullptr) {
    bool plays = false;
    // One seat played by the second engine is enough to set this.
    for (std::int16_t seat = 0; seat < kFourSeats; ++seat) plays = plays || table.IsAlternativeSeat(seat);
    // The snapshot still belongs to the holder after this call and is freed with it.
    table.alternative->RestoreSnapshotImage(read.snapshot, plays, table.rules);
  }
}
