/*
 * Turns a seat and a trick number into a card and a sentence: the trick history limits the choice,
 * the move log yields card and reason code, the string list the text.
 */
#include "tables/card_play_hints.h"

#include "engine/engine_root.h"
#include "engine/records.h"
#include "frame/strings.h"
#include "tables/card_orders.h"

std::int16_t HintTrickCount(EngineRoot& engine, std::int16_t seat) {
  if (seat < 0 || seat >= kMaxSeats) return 0;
  const std::int16_t cardsPerSeat = engine.CardsPerHand();
  if (cardsPerSeat <= 1) return 0;
  std::int16_t count = 0;
  // Stops one short of the hand: 12 cards per seat offer at most 11 tricks, fewer when the seat's
  // card is still missing.
  for (int t = 1; t < cardsPerSeat && t <= kMaxTricks; ++t) {
    if (engine.image.play.tricks[t - 1].cards[seat] == 0) break;
    count = static_cast<std::int16_t>(t);
  }
  return count;
}

std::int32_t HintTrickSelection(std::int32_t previousIndex, std::int32_t count) {
  if (count <= 0) return -1;
  if (previousIndex >= 0 && previousIndex < count) return previousIndex;
  return count > 1 ? 1 : 0;
}

TrickReason LookUpTrickReason(const MoveLog* log, std::int16_t trick) {
  if (log == nullptr || trick < 1 || trick > kHandPlaces || log->count < trick) return {};
  // The log is reached through an index per trick, so the index is range-checked too.
  const std::int16_t k = log->index[trick - 1];
  if (k < 0 || k >= log->count || k >= kMoveLogEntries) return {};
  const MoveLogEntry& entry = log->entries[k];
  return {CardToNaturalOrder(entry.card), entry.reason};
}

std::string ReasonText(std::int16_t reason) {
  if (reason <= 0) return {};
  return LoadListString(kReasonTextList, reason);
}
