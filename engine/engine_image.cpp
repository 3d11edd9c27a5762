/*
 * Converts the engine image and the move logs to and from fixed-size byte arrays, and judges
 * whether values read that way are in range. One templated walk per record lists the fields in
 * file order, and a Cursor either stores or loads each of them, so the order of calls in a walk is
 * the file format itself. Reading does no checking of values: the caller passes the result to
 * EngineImageSound or MoveLogSound before using its numbers as indices.
 */
#include "engine/engine_image.h"

#include <type_traits>

#include "engine/move_reasons.h"

namespace {

// Walks a byte buffer in order; each field knows its width. The same walk writes and reads, so the two
// directions cannot drift apart.
template <bool kWriting>
class Cursor {
 public:
  using Byte = std::conditional_t<kWriting, std::uint8_t, const std::uint8_t>;
  Cursor(Byte* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  std::size_t Offset() const { return offset_; }

  void U8(std::conditional_t<kWriting, const std::uint8_t, std::uint8_t>& value) {
    // A field that does not fit is skipped without moving the offset, and nothing reports it; the
    // buffer sizes therefore have to match the walks exactly.
    if (offset_ + 1 > size_) return;
    if constexpr (kWriting) {
      bytes_[offset_] = value;
    } else {
      value = bytes_[offset_];
    }
    offset_ += 1;
  }

  // Low byte first, two bytes whatever the width of Int. Going through uint16_t makes the shift
  // work on plain bits: -1 is written as FF FF.
  template <typename Int>
  void Int16(Int& value) {
    if (offset_ + 2 > size_) return;
    if constexpr (kWriting) {
      const auto bits = static_cast<std::uint16_t>(value);
      bytes_[offset_] = static_cast<std::uint8_t>(bits & 0xFF);
      bytes_[offset_ + 1] = static_cast<std::uint8_t>(bits >> 8);
    } else {
      // The cast to int16_t restores the sign: FF FF gives 65535 in int arithmetic, then -1.
      value = static_cast<std::int16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    }
    offset_ += 2;
  }

  template <typename Int>
  void Int32(Int& value) {
    if (offset_ + 4 > size_) return;
    if constexpr (kWriting) {
      const auto bits = static_cast<std::uint32_t>(value);
      for (int i = 0; i < 4; ++i) bytes_[offset_ + i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF);
    } else {
      std::uint32_t bits = 0;
      // Each byte is widened to unsigned before its shift, so a top byte of 80 or more (hex) does
      // not shift into the sign of an int.
      for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[offset_ + i]) << (8 * i);
      value = static_cast<std::int32_t>(bits);
    }
    offset_ += 4;
  }

  template <typename Array>
  void Words(Array& words) {
    for (auto& w : words) Int16(w);
  }

 private:
  Byte* bytes_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// Image is deduced as const when writing and mutable when reading. Adding, dropping or reordering
// a call shifts the fields behind it away from the offsets in the header. For example, the five
// words up to positionReading take 10 bytes, so seatPlaces starts at 10; its four records of 56
// bytes then put seatDeclarations at 234.
template <bool kWriting, typename Image>
void WalkImage(Cursor<kWriting>& c, Image& im) {
  c.Int16(im.formatWord);
  c.Int16(im.moveLogSwitch);
  c.Int16(im.gamesPlayed);
  c.Int16(im.seriesLength);
  c.Int16(im.positionReading);
  for (auto& place : im.seatPlaces) {
    c.Words(place.reserved);
    for (auto& b : place.places) c.U8(b);
    c.Words(place.lowCounts);
    c.Words(place.highCounts);
    c.Words(place.exactCounts);
    c.Words(place.topCards);
  }
  c.Words(im.seatDeclarations);
  c.Int16(im.announcements.count);
  for (auto& entry : im.announcements.entries) {
    c.Int16(entry.level);
    c.Int16(entry.seat);
    c.Int16(entry.beforeOwnCard);
    c.Int16(entry.timing);
    c.Int16(entry.trick);
  }
  c.Int32(im.declarerSeat);
  c.Int32(im.gameKind.trumpSuit);
  c.Int32(im.gameKind.flags);
  c.Int16(im.trickLeader);

  auto& play = im.play;
  c.Words(play.firstTeam);
  c.Words(play.secondTeam);
  c.Int16(play.seatToMove);
  c.Words(play.tricksWon);
  c.Words(play.pointsTaken);
  c.Words(play.trickCards);
  c.Int16(play.specialTrickCount);
  for (auto& special : play.specialTricks) {
    c.Int16(special.seat);
    c.Int16(special.kind);
  }
  c.Words(play.keptZero);
  c.Int16(play.trickNumber);
  c.Int16(play.hochzeitSettledTrick);
  for (auto& trick : play.tricks) {
    c.Words(trick.cards);
    c.Int16(trick.leader);
    c.Int16(trick.winner);
  }

  for (auto& seat : im.playedByClass) c.Words(seat);
  c.Words(im.playedMasks);
  for (auto& row : im.knowledge) {
    c.Int16(row.voidBits);
    c.Words(row.voidLikelihood);
    c.Int16(row.adjustments);
    c.Words(row.capCards);
  }
  c.Words(im.positionWords);
  for (auto& block : im.seats) {
    for (auto& b : block.hand) c.U8(b);
    c.Words(block.row);
    c.Int32(block.moveLogRef);
  }
  for (auto& seat : im.timingHints) c.Words(seat);
  c.Int16(im.noWaitingMode);
  auto& state = im.announcementState;
  c.Int16(state.reserved);
  c.Int16(state.reConvention);
  c.Int16(state.ninetyConvention);
  c.Int16(state.kontraSignalSeat);
  c.Int16(state.kontraSignalSeatForInference);
  c.Int16(state.kontraConvention);
  c.Int16(state.kontraFollowUpCode);
  c.Words(im.reservationAnswers);
  for (auto& record : im.observations) {
    for (auto& pair : record.pairs) c.Words(pair);
    c.Words(record.tail);
  }
  for (auto& plan : im.discardSignalPlans)
    for (auto& b : plan) c.U8(b);
  c.Words(im.solosPlayed);
  c.Int16(im.povertyGame);
  c.Words(im.reserved);
}

// The entries beyond count are walked as well, which keeps a log at one size: 2 bytes of count, 24
// of index and 120 entries of 3 bytes make 386.
template <bool kWriting, typename Log>
void WalkMoveLog(Cursor<kWriting>& c, Log& log) {
  c.Int16(log.count);
  c.Words(log.index);
  for (auto& entry : log.entries) {
    c.U8(entry.zero);
    c.U8(entry.card);
    c.U8(entry.reason);
  }
}

}  // namespace

void WriteEngineImage(const EngineImage& image, std::uint8_t (&bytes)[kEngineImageBytes]) {
  Cursor<true> cursor(bytes, kEngineImageBytes);
  WalkImage(cursor, image);
}

void ReadEngineImage(const std::uint8_t (&bytes)[kEngineImageBytes], EngineImage& image) {
  Cursor<false> cursor(bytes, kEngineImageBytes);
  WalkImage(cursor, image);
}

void WriteMoveLog(const MoveLog& log, std::uint8_t (&bytes)[kMoveLogBytes]) {
  Cursor<true> cursor(bytes, kMoveLogBytes);
  WalkMoveLog(cursor, log);
}

void ReadMoveLog(const std::uint8_t (&bytes)[kMoveLogBytes], MoveLog& log) {
  Cursor<false> cursor(bytes, kMoveLogBytes);
  WalkMoveLog(cursor, log);
}

namespace {

// 0 stands for no card, 1 to 32 are cards; anything passing this can index an array of 33.
bool CardOrNone(std::int32_t card) { return card >= 0 && card <= 32; }
// -1 stands for no seat, so a passing value still needs a test before it indexes a seat array.
bool SeatOrNone(std::int32_t seat) { return seat >= -1 && seat < kMaxSeats; }

}  // namespace

bool EngineImageSound(const EngineImage& im, int seatCount, int copies, std::string& why) {
  // Answers false itself, so a check can set the reason and leave in one statement.
  auto fail = [&why](const char* what) {
    why = std::string("engine: ") + what;
    return false;
  };
  if (im.formatWord != 104) return fail("format word");
  if (im.moveLogSwitch != 0 && im.moveLogSwitch != 1) return fail("move-log switch");
  if (!SeatOrNone(im.declarerSeat) || !SeatOrNone(im.trickLeader) || !SeatOrNone(im.play.seatToMove))
    return fail("a seat");
  if (im.gameKind.trumpSuit < -1 || im.gameKind.trumpSuit > 5) return fail("trump suit");
  const EnginePlayState& play = im.play;
  // After the last trick the number stands one beyond it.
  if (play.trickNumber < 0 || play.trickNumber > kMaxTricks + 1) return fail("trick number");
  // Counts by card code; index 0 collects the empty places and is left out of the comparison
  // below.
  int held[33] = {};
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    if (!CardOrNone(play.trickCards[seat])) return fail("a trick card");
    for (std::uint8_t card : im.seats[seat].hand) {
      // Has to come before the count, since the card becomes an index into held.
      if (!CardOrNone(card)) return fail("a hand card");
      // Places of seats beyond seatCount must still hold valid codes, but do not count towards the
      // deck.
      if (seat < seatCount) ++held[card];
    }
  }
  for (int t = 0; t < kMaxTricks; ++t) {
    const TrickRecord& trick = play.tricks[t];
    if (!SeatOrNone(trick.leader) || !SeatOrNone(trick.winner)) return fail("a trick's seat");
    for (int seat = 0; seat < kMaxSeats; ++seat) {
      if (!CardOrNone(trick.cards[seat])) return fail("a trick card");
      // Only tricks below trickNumber count; later records are range-checked alone. With copies =
      // 2, a card held twice in the hands and once in a counted trick reaches 3 and is refused.
      if (t < play.trickNumber && seat < seatCount) ++held[trick.cards[seat]];
    }
  }
  for (int card = 1; card <= 32; ++card)
    if (held[card] > copies) return fail("a card more often than the deck holds it");
  // The class counts of a seat find its cards' places in the hand: together they stay within it.
  for (const EngineSeatBlock& seat : im.seats) {
    // The sum needs its own test: two classes of kHandPlaces cards each pass one by one, yet
    // together they would point past the end of the hand.
    int places = 0;
    for (int c = 0; c < kClassCount; ++c) {
      const std::int16_t count = seat.row[kRowClassCounts + c];
      if (count < 0 || count > kHandPlaces) return fail("class counts");
      places += count;
    }
    if (places > kHandPlaces) return fail("class counts");
  }
  // These counts are limited one by one, without a sum over the seat.
  for (int seat = 0; seat < kMaxSeats; ++seat)
    for (std::int16_t count : im.playedByClass[seat])
      if (count < 0 || count > kHandPlaces) return fail("played counts");
  return true;
}

bool MoveLogSound(const MoveLog& log, std::string& why) {
  if (log.count < 0 || log.count > kMoveLogEntries) {
    why = "move log: entry count";
    return false;
  }
  for (std::int16_t index : log.index) {
    if (index < 0 || index > kMoveLogEntries) {
      why = "move log: index";
      return false;
    }
  }
  // Entries from count on are not looked at, so leftovers there do not make a log unsound. The
  // count was checked first, which keeps this loop inside the array.
  for (int n = 0; n < log.count; ++n) {
    const MoveLogEntry& entry = log.entries[n];
    if (!CardOrNone(entry.card) || entry.reason > kLastMoveReason) {
      why = "move log: card or reason";
      return false;
    }
  }
  return true;
}
