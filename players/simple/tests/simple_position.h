// Positions for the simple Skat player's tests, written as text. A card is a suit letter and a rank letter:
// suits K Karo, H Herz, P Pik, X Kreuz; ranks 7 8 9 T (10) B (Bube) D (Dame) K (König) A (As). "XB" is the
// Kreuz Bube. Blanks and '/' separate cards. Suit games, Grand and Ramsch read cards in the trump-game
// order, Null in the natural order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/skat/skat_game_record.h"
#include "games/skat/tests/skat_record_fixture.h"
#include "players/simple/simple_skat_player.h"

namespace simple_test {

using skat_test::NaturalCard;
using skat_test::TrumpCard;
std::string CardName(std::uint8_t card, bool natural);

// Fills a seat record's places 2.. with the cards, sorted, and derives its counts and masks.
void SetHand(SkatSeatRecord& hand, const std::vector<std::uint8_t>& cards);

class Position {
 public:
  static Position SuitGame(int trumpSuit, int declarer);
  static Position Grand(int declarer);
  static Position Null(int declarer, int nullVariant = 0);
  static Position Ramsch();

  // The declarer's hand (the declarer copy `work`); in Ramsch and for defenders the seat to move's hand.
  Position& DeclarerHand(std::string_view cards);
  Position& MoverHand(std::string_view cards);
  Position& SeatToMove(int seat);
  // Cards played in earlier tricks (both played masks).
  Position& Played(std::string_view cards);
  // Cards only the declarer knows to be gone: its laid-away Skat.
  Position& LaidAway(std::string_view cards);
  // The trick so far, from its leader on; the cards count as played.
  Position& Trick(int leader, std::string_view cards);
  Position& Void(int seat, int bits);
  Position& TrickNumber(int trick);
  Position& Flags(int gameFlags);
  Position& Points(int declarerPoints, int defenderPoints);
  Position& DefendersTookTrick();

  std::uint8_t Card(std::string_view name) const { return natural_ ? NaturalCard(name) : TrumpCard(name); }

  SkatGameRecord rec{};

 private:
  std::vector<std::uint8_t> Cards(std::string_view text) const;
  void Mark(std::uint8_t card, bool inTricks);
  bool natural_ = false;
};

// The card and rule, readable in a failing test.
std::string Describe(const SimpleMove& move, bool natural);

}  // namespace simple_test
