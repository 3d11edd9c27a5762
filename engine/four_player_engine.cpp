/*
 * Tries a purposeful discard or lead first, then settles for a lowest card.
 */
#include "engine/four_player_engine.h"

bool FourPlayerEngine::PlayFallbackCard() {
  const std::int16_t s = image.play.seatToMove;
  if (!IsSeat(s)) return false;
  const bool played = s != image.trickLeader ? ChoosePlainCard(s, true) : DiscardTenOrAce(s);
  // A card already lying for this seat counts as played even if the chooser returned false,
  // preventing a second.
  if (played || image.play.trickCards[s] != kNoCard) return true;
  for (std::int16_t cardClass : {kTrumpClass, std::int16_t{kKreuz}, std::int16_t{kPik}, std::int16_t{kHerz},
                                 std::int16_t{kKaro}}) {
    if (image.seats[s].row[kRowClassCounts + cardClass] > 0) return PlayLowestOfClass(s, cardClass);
  }
  return false;
}
