// The rule cascades of the simple Skat player, one group per kind of game and side. Each procedure that
// returns void plays exactly one card; each that returns bool may decline and then plays nothing.
#pragma once

#include "players/simple/simple_turn.h"

namespace simple {

// Steps of the natural order within a suit (StepOf): 0 the 7 .. 7 the As.
inline constexpr int kStep7 = 0;
inline constexpr int kStep8 = 1;
inline constexpr int kStep9 = 2;
inline constexpr int kStep10 = 3;
inline constexpr int kStepBube = 4;
inline constexpr int kStepDame = 5;

// Readings that several cascades share. "Played" is what the seat's own side has seen played (the B
// masks), counted by card or by the step of a suit.
inline bool Played(const SimpleTurn& t, int card) { return Marked(t.rec.playedMaskB, card); }
inline bool Played(const SimpleTurn& t, int suit, int step) {
  return (t.rec.playedMaskB[(step + 1) & 7] & Bit(suit)) != 0;
}
inline int PlayedOf(const SimpleTurn& t, int suit) {
  return t.rec.CountPlayedOfSuit(false, static_cast<std::int16_t>(suit));
}
inline int AsOf(int suit) { return CardAtStep(suit, kPlaceAs - 1); }
inline int TenOf(int suit) { return CardAtStep(suit, kPlace10 - 1); }
inline bool DeclarerVoid(const SimpleTurn& t, int suit) { return t.IsVoid(t.rec.declarer, Bit(suit)); }
inline bool IsTrumpCard(const SimpleTurn& t, bool suitGame, int card) {
  return IsBube(card) || (suitGame && card != 0 && SuitOf(card) == t.TrumpSuit());
}

// Declarer in Grand (suit flag false) and suit games (true).
void DeclarerGrandLead(SimpleTurn& turn);
void DeclarerSuitLead(SimpleTurn& turn);
void FollowAsDeclarer(SimpleTurn& turn, bool suitGame);

// Defenders in Grand and suit games.
void DefenderTrumpGameCard(SimpleTurn& turn, bool suitGame);
void DefenderLead(SimpleTurn& turn, bool suitGame);
void DefenderStandardLead(SimpleTurn& turn, bool suitGame);
void DefenderLowLead(SimpleTurn& turn, bool suitGame);
void DefenderFallbackLead(SimpleTurn& turn, bool suitGame);
bool PlayRankCard(SimpleTurn& turn, bool suitGame, bool skipTen, int place, bool force);
bool PlayHighOfSuit(SimpleTurn& turn, int suit, bool anySuit = false);
void DefenderFollow(SimpleTurn& turn, bool suitGame);
// The defenders' shared terms.
bool SchwarzPressure(const SimpleTurn& turn);
int DefenderOwnTrumps(const SimpleTurn& turn, bool suitGame);
int NonBubenPlayed(const SimpleTurn& turn, int suit);
bool IsBestRemaining(const SimpleTurn& turn, const std::uint8_t* mask, int card);

// Null.
void NullDeclarerCard(SimpleTurn& turn);
void NullDefenderCard(SimpleTurn& turn);
void NullDefenderOuvert(SimpleTurn& turn);
void NullLastHandFollow(SimpleTurn& turn, int suit);
void NullPartnerLedFollow(SimpleTurn& turn, int suit);
// Own cards of a suit in the Null defender's hand, and the declarer's (the open hand in Null Ouvert).
int NullOwnLowest(const SimpleTurn& turn, int suit);
int NullOwnTop(const SimpleTurn& turn, int suit);

// Ramsch.
void RamschCard(SimpleTurn& turn);

}  // namespace simple
