// The value of a finished Skat game: what the declarer (or the Ramsch loser) is booked, worked out from
// the declaration, the declarer's cards as dealt, the card points and tricks of each side and the rule
// options. Everything here is a pure function of the facts handed in, so that a table of finished games
// can test the scoring without a table, a window or an engine; the controller gathers the facts.
//
// Cards are card codes 1..32 in the natural order (7, 8, 9, 10, Bube, Dame, König, As within a suit;
// suit (code - 1) / 8 with 0 Karo, 1 Herz, 2 Pik, 3 Kreuz), as the deck and the stored deal hold them.
#pragma once

#include <cstdint>

#include "frame/settings_image.h"
#include "games/skat/skat_declaration_word.h"

// The kinds of game a declaration word stands for.
enum class SkatGameKind : std::uint8_t { Suit, Grand, Null, Ramsch, Passed, None };
SkatGameKind KindOfDeclaration(std::uint16_t word);
// The trump suit of a suit game's word (the lowest suit bit), -1 for other games.
int TrumpSuitOfDeclaration(std::uint16_t word);
// Hand games as the halving of a lost game counts them: Hand, Null Hand and Null Ouvert Hand.
bool IsHandDeclaration(std::uint16_t word);

constexpr int kSkatCardPointsTotal = 120;
constexpr int kSkatSeats = 3;
constexpr std::int16_t kNoSeat = -1;
// The record's declarer after a Ramsch in which every seat was charged its own points.
constexpr std::int16_t kNoDeclarer = 255;

// Card points of a natural-order card: As 11, 10 10, König 4, Dame 3, Bube 2, the others 0.
int NaturalCardPoints(int card);
constexpr int KreuzBubeCard() { return 8 * 3 + 5; }

// The rule options of the session that the scoring reads.
struct SkatScoringRules {
  bool grandBase24 = true;             // the Grand is worth 24 per level (else 20)
  std::int16_t grandOuvertValue = 36;  // 24, 30 or 36 per level of a Grand Ouvert
  bool handLostDouble = false;         // a lost Hand game counts double (else its doubled value is halved)
  bool schneider91 = false;            // Schneider from 91 points (else 90)
  bool jungfrauZero = false;           // Ramsch: a seat without card points counts as Jungfrau
  bool pointsAsLoss = false;           // Ramsch: every seat is charged its own points
  bool bierlachs = false;              // the series ends by Bierlachs: a won game is charged to the others
  std::int32_t bockFlags = 0;          // which results start a Bock round
  std::int16_t bockGames = 3;          // games per Bock round
};
constexpr std::int32_t kGameEndBierlachs = 2;
SkatScoringRules SkatScoringRulesOf(const SettingsImage& session);

// Matadors "with" or "without" of a declarer's twelve cards (ten dealt and the Skat): the Buben from
// Kreuz down, and in a suit game after all four Buben the trump suit from the As down.
struct SkatMatadors {
  std::int16_t count = 0;
  bool withTopJack = false;
};
SkatMatadors CountMatadors(const std::uint8_t (&cards)[12], std::uint16_t word);

// The value of the contract as declared, before the result: the multiplier (matadors + game + Hand +
// announcements + Ouvert) and the base per level. Null and Ramsch have no contract value here.
struct SkatDeclaredValue {
  std::int16_t base = 0;
  std::int16_t multiplier = 0;
  std::int16_t value = 0;
  SkatMatadors matadors;
};
SkatDeclaredValue ContractValue(const std::uint8_t (&cards)[12], std::uint16_t word,
                                const SkatScoringRules& rules);

// The Null values: Null 23, Null Hand 35, Null Ouvert 46, Null Ouvert Hand 59.
std::int16_t NullValueOfVariant(int variant);
std::int16_t NullValueOfDeclaration(std::uint16_t word);

// What a trump game's result is worked from, once the points are final.
struct SkatTrumpPlay {
  std::int16_t declarerPoints = 0;
  bool declarerTookTrick = false;
  bool defendersTookTrick = false;
};

// The final value of a trump game: Schneider and Schwarz made or suffered raise the multiplier, an
// announcement not reached loses the game.
struct SkatTrumpResult {
  SkatDeclaredValue contract;
  std::int16_t multiplier = 0;  // final
  std::int16_t value = 0;       // base x final multiplier
  bool won = false;             // also: the announced target was reached
};
SkatTrumpResult FinalTrumpGameValue(const SkatDeclaredValue& contract, std::uint16_t word,
                                    const SkatTrumpPlay& play, const SkatScoringRules& rules);

// The declarer's score of a trump game: its value when won; an overbid game counts as lost at the value
// raised by whole steps of its base until it covers the bid.
struct SkatDeclarerScore {
  std::int16_t score = 0;
  std::int16_t overbidSteps = 0;
};
SkatDeclarerScore DeclarerScore(const SkatTrumpResult& result, std::int16_t bid, std::uint16_t word,
                                const SkatScoringRules& rules);

// A Null game played to the end.
std::int16_t NullGameScore(std::uint16_t word, std::int16_t bid, bool declarerTookTrick);

// The points of a Hand game once play stopped: the Skat (and what was never played) goes to a side.
struct SkatPointsFacts {
  std::int16_t cardPoints[3] = {};  // declarer, defenders, third place
  bool tookTrick[3] = {};
  std::int16_t skatPoints = 0;  // the Skat as dealt
  bool handGame = false;
  bool givenUp = false;
  bool declarerClaimed = false;  // the declarer made the pending claim
  bool computerDeclarer = false;
};
// Fills the points up to 120 as the end of a Hand game gives them; returns the declarer's points.
void CompleteHandGamePoints(SkatPointsFacts& facts);
bool IsSchneider(std::int16_t declarerPoints, const SkatScoringRules& rules);

// A game given up before it was declared: the cheapest game that reaches the bid, lost.
std::int16_t GiveUpScore(const std::uint8_t (&cards)[12], bool handGame, std::int16_t bid,
                         const SkatScoringRules& rules);
// The multiplier the give-up evaluation finds (a suit game in the longest suit), for the record.
SkatDeclaredValue GiveUpContract(const std::uint8_t (&cards)[12], bool handGame,
                                 const SkatScoringRules& rules);

// One value booked into a score-list entry: the scored seat first, further seats of the same game after.
struct SkatSeatBooking {
  std::int16_t seat = 0;
  std::int16_t value = 0;
};

// A Ramsch: the seat with most points loses them (and the Skat); Jungfrau doubles, Durchmarsch wins 120.
struct SkatRamschFacts {
  std::int16_t points[3] = {};
  bool tookTrick[3] = {};
  std::int16_t lastTrickWinner = 0;
  bool noDeclarerAdjust = false;  // no Durchmarsch
};
struct SkatRamschResult {
  std::int16_t loser = 0;
  std::int16_t bookingCount = 0;
  SkatSeatBooking bookings[3];
  bool everySeatCharged = false;  // points as loss: the record then has no declarer
  bool durchmarsch = false;
};
SkatRamschResult RamschScore(const SkatRamschFacts& facts, const SkatScoringRules& rules);

// The value as it is recorded: a lost Hand game halved (unless lost Hand games count double), then
// doubled for Kontra, for Re and in a Bock game.
std::int16_t RecordedValue(std::int16_t value, std::uint16_t word, bool kontra, bool re, bool bockGame,
                           const SkatScoringRules& rules);

// Whether the game just recorded starts a Bock round.
struct SkatBockFacts {
  std::uint16_t word = 0;
  std::int16_t recordedValue = 0;  // after the doublings
  std::int16_t declarerPoints = 0;
  bool kontra = false;
  bool re = false;
};
enum SkatBockTrigger : std::int32_t {
  kBockGrand120 = 2,
  kBockSixty = 4,
  kBockGrandHand = 8,
  kBockKontraWon = 16,
  kBockKontraRe = 32,
  kBockDeclarerSchneidered = 64,
  kBockDeclarerSchneider = 128,
  kBockKontraLost = 256,
};
bool StartsBockRound(const SkatBockFacts& facts, const SkatScoringRules& rules);

// A finished game as the controller hands it over.
struct SkatFinishedGame {
  std::uint16_t word = 0;  // declaration word (Ramsch 16384, all passed 8192, 0 not yet declared)
  std::int16_t declarer = 0;
  std::int16_t bid = 17;                // the bid reached
  std::uint8_t declarerCards[12] = {};  // the declarer's ten cards and the Skat, as dealt
  SkatPointsFacts points;               // Ramsch: by seat
  bool schneider = false;               // the record's result flags, kept when the points are not adjusted
  bool schwarz = false;
  std::int16_t lastTrickWinner = 0;
  bool declared = false;  // the game was declared (play was under way)
  bool claimPending = false;
  bool noDeclarerAdjust = false;
};

// A trump game's outcome: the final value, and the points and result flags as the record keeps them.
struct SkatTrumpOutcome {
  SkatTrumpResult result;
  std::int16_t cardPoints[3] = {};
  bool tookTrick[3] = {};
  bool schneider = false;
  bool schwarz = false;
};
SkatTrumpOutcome TrumpGameOutcome(const SkatFinishedGame& game, bool givenUp, bool noAdjust,
                                  const SkatScoringRules& rules);

// The whole valuation of a finished game: what is recorded for which seats, before the doublings.
struct SkatGameScore {
  SkatGameKind kind = SkatGameKind::None;
  std::uint16_t word = 0;     // as booked (32 for a Hand game given up before it was declared)
  std::int16_t declarer = 0;  // the record's declarer afterwards
  std::int16_t bookingCount = 0;
  SkatSeatBooking bookings[3];
  bool trumpGame = false;  // `trump` and `overbidSteps` hold the trump game's result
  SkatTrumpOutcome trump;
  std::int16_t overbidSteps = 0;
  bool durchmarsch = false;
};
SkatGameScore ValueFinishedGame(const SkatFinishedGame& game, const SkatScoringRules& rules);

// The self-adjusting style classes: a seat that is far ahead plays carefully, one far behind boldly.
// `ownSum` is the seat's running score, `others` the two sums it is measured against.
std::int16_t AdaptedStyleClass(std::int32_t ownSum, std::int32_t otherA, std::int32_t otherB);
