#include "games/doko/doko_game_file.h"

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

bool Fail(std::string& why, const char* what) {
  why = std::string("four-player table: ") + what;
  return false;
}

bool IsSeatOrNone(std::int32_t seat) { return seat >= -1 && seat < kFourSeats; }
bool IsDealPlace(std::uint8_t card) { return card <= kNoDealCard; }

}  // namespace

void WriteTableBlockA(const FourPlayerTableController& table, std::uint8_t (&bytes)[kBlockABytes]) {
  table.WriteBlockA(bytes);
  bytes[kEndedEarlyByte] = table.endedEarly;
  bytes[kRecordedByte] = table.gameRecorded;
}

void ReadTableBlockA(const std::uint8_t (&bytes)[kBlockABytes], FourPlayerTableController& table) {
  table.ReadBlockA(bytes);
  table.endedEarly = bytes[kEndedEarlyByte] != 0 ? 1 : 0;
  table.gameRecorded = bytes[kRecordedByte] != 0 ? 1 : 0;
  for (std::int16_t& word : table.reservedB) word = 0;
}

bool FourPlayerScoreListSound(const void* list, std::string& why) {
  if (list == nullptr) return true;
  const std::size_t size = GetBlockSize(const_cast<void*>(list));
  if (size < kFourPlayerListHeaderBytes) return Fail(why, "score list shorter than its header");
  const auto* bytes = static_cast<const std::uint8_t*>(list);
  const FourPlayerScoreHeader header = ReadFourPlayerScoreHeader(bytes);
  if (header.entryCount < 0 ||
      static_cast<std::size_t>(header.entryCount) > (size - kFourPlayerListHeaderBytes) / kFourPlayerListEntryBytes)
    return Fail(why, "score list count");
  for (std::int32_t i = 0; i < header.entryCount; ++i) {
    const FourPlayerScoreEntry e =
        ReadFourPlayerScoreEntry(bytes + kFourPlayerListHeaderBytes + kFourPlayerListEntryBytes * i);
    if (e.itemCount < 0 || e.itemCount > kMaxScoreItems || e.dealer < 0 || e.dealer >= kFourSeats)
      return Fail(why, "score list entry");
    for (std::int16_t winner : e.winners)
      if (!IsSeatOrNone(winner)) return Fail(why, "score list entry");
  }
  return true;
}

bool BlockASound(const std::uint8_t (&bytes)[kBlockABytes], int copies, std::string& why) {
  BlockAFields t;
  LayoutReader layout(bytes, kBlockABytes);
  FourPlayerTableController::VisitBlockA(layout, t);
  int stored[kNoDealCard + 1] = {};
  int dealt[kNoDealCard + 1] = {};
  for (int p = 0; p < kDealPlaces; ++p) {
    if (!IsDealPlace(t.savedDeck[p]) || !IsDealPlace(t.deck[p])) return Fail(why, "a card of the deal");
    ++stored[t.savedDeck[p]];
    ++dealt[t.deck[p]];
  }
  for (int card = 1; card <= 32; ++card)
    if (stored[card] > copies || dealt[card] > copies) return Fail(why, "a card of the deal");
  if (t.dealer < 0 || t.dealer >= kFourSeats) return Fail(why, "dealer");
  for (std::int16_t seat : {t.leader, t.previousLeader, t.claimSeat, t.povertySeat, t.povertyTaker, t.throwInSeat,
                            t.sauSeat, t.supersauSeat})
    if (!IsSeatOrNone(seat)) return Fail(why, "a seat of the table");
  for (int s = 0; s < kFourSeats; ++s) {
    if (t.playerCodes[s] < 0 || t.playerCodes[s] > kHighestPlayerCode) return Fail(why, "player code");
    if (t.solosPlayed[s] < 0) return Fail(why, "solos played");
    if (!IsDealPlace(t.povertyCards[s])) return Fail(why, "poverty cards");
  }
  if (t.playTime < 0 || t.bockGamesLeft < 0 || t.gameCounter < 0) return Fail(why, "a count of the table");
  for (std::int16_t flag : {t.kindSettled, t.trickPending, t.claimFlag})
    if (flag != 0 && flag != 1) return Fail(why, "a switch of the table");
  return true;
}

bool BlockBSound(const std::uint8_t (&bytes)[kBlockBBytes], std::string& why) {
  LayoutReader layout(bytes, kBlockBBytes);
  std::int16_t phase = 0;
  std::int16_t answers[kFourSeats] = {};
  layout.Field(0, phase);
  layout.Field(102, answers);
  GameScoreRecord record;
  LayoutReader recordLayout(bytes + 2, kGameScoreRecordBytes);
  VisitGameScoreRecord(recordLayout, record);
  if (phase < 0 || phase > kPhaseBits) return Fail(why, "phase");
  for (std::int16_t answer : answers)
    if (answer < 0 || answer > kHighestAnswer) return Fail(why, "answer");
  if (record.count < 0 || record.count > kMaxScoreItems) return Fail(why, "score record");
  for (std::int16_t winner : record.winners)
    if (!IsSeatOrNone(winner)) return Fail(why, "score record");
  return true;
}
