// The records inside an engine object: the play state, the seat blocks with their row words, the move
// logs and the smaller per-seat records. They are plain structs without pointers, copied whole; the
// saved image (engine_image.h) writes them field by field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/types.h"

constexpr int kMaxSeats = 4;
constexpr int kHandPlaces = 12;
constexpr int kMaxTricks = 12;

// One trick of the game: the card of each seat (0 none), the seat that led it and the one that won it.
struct TrickRecord {
  std::int16_t cards[kMaxSeats] = {};
  std::int16_t leader = 0;
  std::int16_t winner = 0;
};
static_assert(sizeof(TrickRecord) == 12);

struct SpecialTrick {
  std::int16_t seat = 0;
  std::int16_t kind = 0;
};

// The running deal (121 words; the comments give the word numbers that other code names).
struct EnginePlayState {
  std::int16_t firstTeam[2] = {};            // 0, 1: the Re party or the declarer's side; -1 not yet known
  std::int16_t secondTeam[3] = {};           // 2..4
  std::int16_t seatToMove = 0;               // 5
  std::int16_t tricksWon[kMaxSeats] = {};    // 6..9
  std::int16_t pointsTaken[kMaxSeats] = {};  // 10..13
  std::int16_t trickCards[kMaxSeats] = {};   // 14..17: each seat's card in the current trick, 0 none
  std::int16_t specialTrickCount = 0;        // 18
  SpecialTrick specialTricks[12] = {};       // 19..42
  std::int16_t keptZero[4] = {};             // 43..46
  std::int16_t trickNumber = 0;              // 47: the current trick, 1 for the first
  std::int16_t hochzeitSettledTrick = 0;     // 48: shifts the announcement deadlines; 0 not yet
  TrickRecord tricks[kMaxTricks] = {};       // 49..120: trick t at tricks[t - 1]
};
static_assert(sizeof(EnginePlayState) == 121 * 2);

// Row word numbers of an EngineSeatBlock: row word k lies at block offset 12 + 2k.
enum SeatRow : int {
  kRowClassCounts = 0,      // 0..4: cards per class (Karo, Herz, Pik, Kreuz, trumps)
  kRowRankMasks = 5,        // 5..9: masks of As, 10, Dame, Bube, König (two bits per suit)
  kRowRankCounts = 10,      // 10..14: counts of As, 10, Dame, Bube, König
  kRowStrength = 15,        // PlayingStyle code
  kRowKind = 16,            // 16..19: GameKindRecord of the last evaluation (two 32-bit halves)
  kRowPartyBeliefs = 20,    // 20..23: -100 certainly an opponent .. +100 certainly a partner
  kRowOwnParty = 24,        // 1 = the seat belongs to the first team list
  kRowReservation = 25,     // set by the Doppelkopf controller; not read by the engine
  kRowLead = 26,            // read by SeatHasLead; nothing sets it
  kRowTrickEstimates = 27,  // 27..42: per suit class {sure, of which As/10, probable, of which As/10}
  kRowTrumpAnalysis = 43,   // 43..46: trump analysis and kind value
  kRowEvaluation = 47,      // 47..92: further evaluation words of the game levels
  kRowRuleIndex = 93,       // rule index of the rule strategy, -1 none
  kRowResetWords = 94,      // 94..98: set to -1 at every game
  kRowComputerPlayed = 99,  // nonzero for a seat the engine plays
  kRowUsesConventions = 100,
  kRowBehaviour = 101,     // 101..150: behaviour parameters and observation words
  kRowObservations = 103,  // 103..110: observation counters
  kRowHandRatingTenths = 114,
  kRowPlannedAnnouncement = 151,  // -1 none
  kRowWords = 152,
};
// Rank order of the rank masks and counts of a seat block.
constexpr std::int16_t kMaskRanks[5] = {kRankAce, kRankTen, kRankDame, kRankBube, kRankKoenig};

// A seat's hand and what the engine knows and decides about it (320 bytes, a format).
struct EngineSeatBlock {
  std::uint8_t hand[kHandPlaces] = {};  // sorted by class and order; 0 = empty place
  std::int16_t row[kRowWords] = {};
  // The seat's MoveLog as a token (seat + 1, 0 none); the engine keeps the block itself. The value carries
  // no meaning in a saved image.
  std::int32_t moveLogRef = 0;

  GameKindRecord Kind() const;
  void SetKind(const GameKindRecord& kind);
  static void Assign(EngineSeatBlock& destination, const EngineSeatBlock& source) { destination = source; }
};
static_assert(sizeof(EngineSeatBlock) == 320);

// The trick estimate of one class: sure tricks, of which by As or 10, probable tricks, of which by As or 10.
struct TrickEstimate {
  std::int16_t sure = 0;
  std::int16_t sureHigh = 0;
  std::int16_t probable = 0;
  std::int16_t probableHigh = 0;
};

constexpr int kMoveLogEntries = 120;
constexpr std::size_t kMoveLogBytes = 386;
struct MoveLogEntry {
  std::uint8_t zero = 0;
  std::uint8_t card = 0;
  std::uint8_t reason = 0;
};
// Every move of one seat with its reason (386 bytes, a memory block; saved after the image).
struct MoveLog {
  std::int16_t count = 0;                // 0..120
  std::int16_t index[kHandPlaces] = {};  // entry number of the n-th card the seat played
  MoveLogEntry entries[kMoveLogEntries] = {};
};
static_assert(sizeof(MoveLog) == kMoveLogBytes);

// Per seat: the card played from each place of the dealt hand and the class layout read from it.
struct SeatPlaceRecord {
  std::int16_t reserved[2] = {};
  std::uint8_t places[kHandPlaces] = {};
  std::int16_t lowCounts[kClassCount] = {};    // -1 open
  std::int16_t highCounts[kClassCount] = {};   // -1 open
  std::int16_t exactCounts[kClassCount] = {};  // -1 open
  std::int16_t topCards[kClassCount] = {};     // the highest card the seat can still hold per class
};
static_assert(sizeof(SeatPlaceRecord) == 56);

// What the other seats have learned about a seat's hand.
struct SeatKnowledgeRow {
  std::int16_t voidBits = 0;                      // bit c for plain class c, 0x20 for the trumps
  std::int16_t voidLikelihood[kClassCount] = {};  // 0..100; 100 certainly void
  std::int16_t adjustments = 0;                   // counter of wrong void suspicions
  std::int16_t capCards[kClassCount] = {};        // highest card still possible per class, 0 no cap
};
static_assert(sizeof(SeatKnowledgeRow) == 24);

struct AnnouncementEntry {
  std::int16_t level = 0;
  std::int16_t seat = 0;
  std::int16_t beforeOwnCard = 0;
  std::int16_t timing = 0;
  std::int16_t trick = 0;

  static void Assign(AnnouncementEntry& destination, const AnnouncementEntry& source) {
    destination = source;
  }
};
constexpr int kMaxAnnouncements = 12;
struct AnnouncementList {
  std::int16_t count = 0;
  AnnouncementEntry entries[kMaxAnnouncements] = {};
};
static_assert(sizeof(AnnouncementList) == 122);

// The announcement conventions and signals of the running game.
struct AnnouncementState {
  std::int16_t reserved = 0;
  std::int16_t reConvention = 0;
  std::int16_t ninetyConvention = 0;
  std::int16_t kontraSignalSeat = -1;
  std::int16_t kontraSignalSeatForInference = -1;
  std::int16_t kontraConvention = 0;
  std::int16_t kontraFollowUpCode = 0;
};

// What the Doppelkopf levels note about a seat's trump overtakes.
struct SeatObservationRecord {
  std::int16_t pairs[11][2] = {};
  std::int16_t tail[4] = {};
};
static_assert(sizeof(SeatObservationRecord) == 52);

// The results of the position analysis for the seat to move (not saved).
struct PositionAnalysis {
  std::int16_t partners[2] = {};
  std::int16_t partnerCardRank = 0;
  std::int16_t opponents[3] = {};
  std::int16_t firstGroup[3] = {};
  std::int16_t secondGroup[3] = {};
  std::int16_t opponentCount = 0;
  std::uint8_t takeFlag = 0;
  std::uint8_t followFlag = 0;
};

constexpr std::size_t kEngineImageBytes = 2556;

// The engine's saved image: every field that goes into a game file, in the order of the file.
struct EngineImage {
  std::int16_t formatWord = 0;       // always 104
  std::int16_t moveLogSwitch = 0;    // 1 = the four MoveLogs exist and are appended
  std::int16_t gamesPlayed = 0;      // set by the Doppelkopf controller before each game
  std::int16_t seriesLength = 0;     // games of the series, -1 when it does not end after a count
  std::int16_t positionReading = 0;  // set per turn for strong seats: counts read from the places
  SeatPlaceRecord seatPlaces[kMaxSeats] = {};
  std::int16_t seatDeclarations[kMaxSeats] = {};  // set by the controllers, not read by the engine
  AnnouncementList announcements;
  std::int32_t declarerSeat = 0;  // soloist or declarer; -1 where there is none
  GameKindRecord gameKind;
  std::int16_t trickLeader = 0;
  EnginePlayState play;
  std::int16_t playedByClass[kMaxSeats][kClassCount] = {};
  // One mask per rank index; bit 2*suit set when one copy is out, both bits when two are.
  std::int16_t playedMasks[8] = {};
  SeatKnowledgeRow knowledge[kMaxSeats] = {};
  std::int16_t positionWords[kMaxSeats] = {};
  EngineSeatBlock seats[kMaxSeats] = {};
  std::int16_t timingHints[kMaxSeats][kClassCount] = {};  // -1 no hint, 0 looked void, 1 looked holding
  std::int16_t noWaitingMode = 0;
  AnnouncementState announcementState;
  std::int16_t reservationAnswers[kMaxSeats] = {};
  SeatObservationRecord observations[kMaxSeats] = {};
  std::uint8_t discardSignalPlans[kMaxSeats][6] = {};
  std::int16_t solosPlayed[kMaxSeats] = {};
  std::int16_t povertyGame = 0;  // 1: a poverty taken and exchanged is played (set by the table)
  std::int16_t reserved[95] = {};
};
