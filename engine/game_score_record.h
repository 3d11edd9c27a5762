// The score of a finished four-player game: the engine's scoring fills it, the table controller books it
// and shows it. A plain record of 100 bytes; it is part of the controller's saved block, so its layout is a
// file format (one field list below writes, reads and tests it).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMaxScoreItems = 20;
constexpr std::size_t kGameScoreRecordBytes = 100;

// The kinds of score items. Each names its text: string list 1600, item 81 + kind.
enum ScoreItemKind : std::int16_t {
  kItemWon = 0,
  kItemAgainstKreuzDamen = 1,
  kItemUnder90 = 2,
  kItemUnder60 = 3,
  kItemUnder30 = 4,
  kItemSchwarz = 5,
  kItemReAnnounced = 6,
  kItemKontraAnnounced = 7,
  kItemKeine90Announced = 8,
  kItemKeine60Announced = 9,
  kItemKeine30Announced = 10,
  kItemSchwarzAnnounced = 11,
  kItemBeatKeine90 = 12,
  kItemBeatKeine60 = 13,
  kItemBeatKeine30 = 14,
  kItemBeatSchwarz = 15,
  kItemSpecialPoints = 16,
  kItemBockGame = 17,
};

struct ScoreItem {
  std::int16_t kind = 0;
  std::int16_t value = 0;
};

struct GameScoreRecord {
  std::int16_t count = 0;                      // 0: items used, at most kMaxScoreItems
  std::int16_t winners[3] = {-1, -1, -1};      // 2: the seats the record is for, -1 empty
  std::int16_t wonByAnnouncements = 0;         // 8: a party reached its targets (or nothing was scored)
  std::int16_t winnerPoints = 0;               // 10: card points of the record's party
  std::int16_t value = 0;                      // 12: the sum of every item's value
  std::int16_t stockFlag = 0;                  // 14..18: Schafkopf's stock; 0 in Doppelkopf
  std::int16_t stockSeat = 0;
  std::int16_t stockAmount = 0;
  ScoreItem items[kMaxScoreItems] = {};        // 20

  static void Assign(GameScoreRecord& destination, const GameScoreRecord& source) { destination = source; }
};
static_assert(sizeof(GameScoreRecord) == kGameScoreRecordBytes);

template <class Layout, class Record>
void VisitGameScoreRecord(Layout& l, Record& r) {
  l.Field(0, r.count);
  l.Field(2, r.winners);
  l.Field(8, r.wonByAnnouncements);
  l.Field(10, r.winnerPoints);
  l.Field(12, r.value);
  l.Field(14, r.stockFlag);
  l.Field(16, r.stockSeat);
  l.Field(18, r.stockAmount);
  for (int i = 0; i < kMaxScoreItems; ++i) {
    l.Field(20 + 4 * static_cast<std::size_t>(i), r.items[i].kind);
    l.Field(22 + 4 * static_cast<std::size_t>(i), r.items[i].value);
  }
}
