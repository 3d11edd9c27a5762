/*
 * Turns card text into card numbers and carries one finished game through valuation, recording and
 * booking. The list is read back at the end, so tests compare what it holds rather than what was
 * passed in.
 */
#include "games/skat/tests/skat_score_test_support.h"

#include <string>

std::uint8_t NaturalCard(std::string_view name) {
  static const std::string suits = "KHPX";
  static const std::string ranks = "789TBDKA";
  if (name.size() != 2) return 0;
  const auto suit = suits.find(name[0]);
  const auto rank = ranks.find(name[1]);
  if (suit == std::string::npos || rank == std::string::npos) return 0;
  // Yields 1 to 32, leaving 0 for no card: "XB" has suit 3 and rank 4, so 8 * 3 + 4 + 1 = 29.
  return static_cast<std::uint8_t>(8 * suit + rank + 1);
}

void NaturalCards(std::string_view text, std::uint8_t (&cards)[12]) {
  int n = 0;
  for (auto& c : cards) c = 0;
  std::size_t i = 0;
  while (i < text.size() && n < 12) {
    if (text[i] == ' ' || text[i] == '/') {
      ++i;
      continue;
    }
    // An unreadable pair still uses up a place, as 0, so later cards keep their positions.
    cards[n++] = NaturalCard(text.substr(i, 2));
    i += 2;
  }
}

SkatBookedGame BookFinishedGame(void*& list, const SkatFinishedGame& game, const SkatScoringRules& rules,
                                const SkatDoublings& d) {
  SkatBookedGame booked;
  booked.score = ValueFinishedGame(game, rules);
  const SkatBookingRules booking{rules.bierlachs};
  std::int32_t index = -1;
  for (int i = 0; i < booked.score.bookingCount; ++i) {
    const SkatSeatBooking& b = booked.score.bookings[i];
    const std::int16_t value = RecordedValue(b.value, booked.score.word, d.kontra, d.re, d.bock, rules);
    // The first booking must create the entry, because further seats are added through its index.
    if (i == 0) {
      SkatScoreEntry e;
      e.declarationWord = booked.score.word;
      e.scoredSeat = b.seat;
      e.values[b.seat] = value;
      // One bit per seat: Kontra by seat 1 sets 1 << 1 = 2.
      if (d.kontra && d.kontraSeat >= 0) e.marks |= static_cast<std::uint16_t>(1 << d.kontraSeat);
      if (d.re) e.marks |= kMarkRe;
      if (d.bock) e.marks |= kMarkBock;
      booked.append = AppendSkatScore(list, e, booking, index);
    } else {
      AppendSkatScoreForFurtherSeat(list, index, b.seat, value, booking);
    }
  }
  GetSkatScoreHeader(list, booked.header);
  GetSkatScoreEntry(list, SkatScoreEntryCount(list) - 1, booked.entry);
  return booked;
}
