// Four-player game choice.
// Until the choice itself is built, a hand's kind record stays as it is. The suits and Asse of a hand are
// counted for the kinds whose plain suits the choice weighs: the normal game and the Damen, Buben-König
// and Damen-Buben-König solos.
#include "engine/engine_core.h"

namespace {

bool CountsSuitsAndAces(std::int32_t kindFlags) {
  switch (kindFlags & kFourPlayerKindMask) {
    case kKindNormal:
    case kKindDamenSolo:
    case kKindBubenKoenigSolo:
    case kKindDameBubeKoenigSolo:
      return true;
    default:
      return false;
  }
}

}  // namespace

void EngineCore::EvaluateGameKinds(std::int16_t, EngineSeatBlock&, bool) {}

void EngineCore::CountSuitsAndAcesOfRecord(const EngineSeatBlock& hand, const GameKindRecord& kind, std::int16_t& suits,
                                           std::int16_t& suitsWithAce) {
  suits = suitsWithAce = -1;
  if (!CountsSuitsAndAces(kind.flags)) return;
  suits = suitsWithAce = 0;
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == kind.trumpSuit || hand.row[kRowClassCounts + suit] == 0) continue;
    ++suits;
    if ((hand.row[kRowRankMasks + 0] >> (2 * suit) & 3) != 0) ++suitsWithAce;
  }
}

void EngineCore::CountSuitsAndAces(std::int16_t seat, std::int16_t& suits, std::int16_t& suitsWithAce) {
  suits = suitsWithAce = -1;
  if (!IsSeat(seat)) return;
  CountSuitsAndAcesOfRecord(image.seats[seat], image.gameKind, suits, suitsWithAce);
}
