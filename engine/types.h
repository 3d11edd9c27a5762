// Small value types and constants of the card-play engine: card codes, classes, game-kind bits, reason
// codes and the game-kind record.
#pragma once

#include <cstdint>

// A card is 1..32 (0 = no card): suit = (code - 1) / 8 (0 Karo, 1 Herz, 2 Pik, 3 Kreuz); within a suit a
// higher code is a higher card (7, 8, 9, Bube, Dame, König, 10, As). The rank index is code AND 7
// (0 As, 1 seven, 2 eight, 3 nine, 4 Bube, 5 Dame, 6 König, 7 ten).
constexpr std::int16_t kNoCard = 0;
constexpr std::int16_t kKaroAce = 8;  // the Fuchs; the Sau card once "Sau" is announced
constexpr std::int16_t kHerzTen = 15;
constexpr std::int16_t kPikDame = 21;
constexpr std::int16_t kKreuzBube = 28;
constexpr std::int16_t kKreuzDame = 29;
// The Kreuz Dame's bits in a seat's Damen mask (both copies).
constexpr std::int16_t kKreuzDameBits = 0xC0;
constexpr std::int16_t kKreuzKoenig = 30;

enum Suit : std::int16_t { kKaro = 0, kHerz = 1, kPik = 2, kKreuz = 3 };
// Card classes: the plain cards of the four suits, and every trump of the running game kind.
constexpr std::int16_t kTrumpClass = 4;
constexpr int kClassCount = 5;

enum RankIndex : std::int16_t {
  kRankAce = 0,
  kRankSeven = 1,
  kRankEight = 2,
  kRankNine = 3,
  kRankBube = 4,
  kRankDame = 5,
  kRankKoenig = 6,
  kRankTen = 7,
};

constexpr bool IsCard(int card) { return card >= 1 && card <= 32; }
constexpr std::int16_t SuitOf(int card) { return static_cast<std::int16_t>((card - 1) / 8); }
constexpr std::int16_t RankOf(int card) { return static_cast<std::int16_t>(card & 7); }
// Rank position within a plain suit, from 0 for the 7 up to 7 for the As.
constexpr int PlainRankPosition(std::int16_t card) { return (card - 1) & 7; }
// The card of a suit and a rank index.
constexpr std::int16_t CardOf(int suit, int rank) {
  return static_cast<std::int16_t>(suit * 8 + (rank == kRankAce ? 8 : rank));
}

// Card points, the same in every game: As 11, 10 10, König 4, Dame 3, Bube 2, the others 0.
constexpr std::int16_t CardPointsOf(int card) {
  if (!IsCard(card)) return 0;
  switch (RankOf(card)) {
    case kRankAce: return 11;
    case kRankTen: return 10;
    case kRankKoenig: return 4;
    case kRankDame: return 3;
    case kRankBube: return 2;
    default: return 0;
  }
}

// Game-kind flag bits (second half of the GameKindRecord). Four-player names; Skat uses 1 suit game,
// 2 Grand, 4 Null and 0x400 Ramsch.
enum GameKindBits : std::int32_t {
  kKindNormal = 1,
  kKindPureSuitSolo = 2,
  kKindSuitSolo = 4,
  kKindBubenSolo = 8,
  kKindDamenSolo = 16,
  kKindSuitBubenSolo = 32,
  kKindSuitDamenSolo = 64,
  kKindFleischloser = 128,
  kKindBubenKoenigSolo = 256,
  kKindDamenBubenSolo = 512,
  kKindBubenDamenSolo = 1024,
  kKindKoenigSolo = 2048,
  kKindDameBubeKoenigSolo = 4096,
  kKindHochzeit = 0x2000,
  kKindDecided = 0x4000,
  kKindPoverty = 0x8000,
  kKindThrownIn = 0x10000,
  kKindSie = 0x20000,
};

// Four-player kinds in which the trump suit's plain ranks are trumps below the rank trumps.
constexpr bool KindHasTrumpSuit(std::int32_t kind) {
  switch (kind) {
    case kKindNormal:
    case kKindPureSuitSolo:
    case kKindSuitSolo:
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
    case kKindHochzeit:
    case kKindSie:
      return true;
    default:
      return false;
  }
}
constexpr std::int32_t kFourPlayerKindMask = 0x23FFF;
constexpr std::int32_t kSkatKindMask = 0x407;
constexpr std::int32_t kSkatSuitGame = 1;
constexpr std::int32_t kSkatGrand = 2;
constexpr std::int32_t kSkatNull = 4;
constexpr std::int32_t kSkatRamsch = 0x400;

// Reason code of a card that the engine books unchanged: the human's card or one copied from another
// engine ("Der Mensch spielte diese Karte.").
constexpr std::int16_t kReasonHumanCard = 32;

// The running game, or the kind a hand was last evaluated for: trump suit 0..3 (4 or 255 where the kind
// has no trump suit) and the game-kind flag word.
struct GameKindRecord {
  std::int32_t trumpSuit = 0;
  std::int32_t flags = 0;

  static void Assign(GameKindRecord& destination, const GameKindRecord& source) { destination = source; }
};
static_assert(sizeof(GameKindRecord) == 8);
