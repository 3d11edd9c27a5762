// Duplicate deals: the strength of one player code against another with the luck of the cards taken out.
// Every deal is played six times, once in each arrangement of the two players over the three seats that
// gives both the same cards: A alone in seat 0, 1 or 2 against two seats of B, and B alone in each seat
// against two of A. Over the six games each seat's cards are played three times by A and three times by
// B, so what one player wins more than the other comes from the play, the bidding and the declaration.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tools/benchlib/duplicate_statistics.h"
#include "tools/skatbench/self_play.h"

// The two players of a duplicate match.
enum DuplicatePlayer : int { kPlayerA = 0, kPlayerB = 1 };

// How a seat's points in one game are counted.
enum class DuplicateScoring {
  // As the game is settled at the table: every seat gets what the score list booked for it, less half of
  // what it booked for the other two. The declarer's value is won from (or paid to) the two opponents in
  // halves, so the three seats add up to 0 and a defence that saves points counts as much as a declarer
  // who wins them.
  kSettled,
  // What the score list booked for the seat alone: the declarer's value, nothing for a defender.
  kScoreList,
  // The score list with the performance rating of the score sheet: +50 to a declarer who won; -50 to one
  // who lost and +40 to each of its opponents then.
  kRated,
};

struct DuplicateDeal {
  static constexpr int kArrangements = 6;
  SelfPlayGame games[kArrangements];
  // Settled points per game of A over B: A's mean over the nine seats it played minus B's.
  double difference = 0.0;
  // The same counted by the score list alone, and with the performance rating.
  double scoreListDifference = 0.0;
  double ratedDifference = 0.0;
  int breaches = 0;
  int misses = 0;
};

class DuplicateMatch {
 public:
  static constexpr int kArrangements = DuplicateDeal::kArrangements;
  // Over the six arrangements each player holds nine of the eighteen seats.
  static constexpr int kSeatGamesEach = 9;

  // The services must be installed (InstallServices) before and stay for the whole run.
  DuplicateMatch(SelfPlayServices& services, std::int16_t codeA, std::int16_t codeB,
                 DecisionClock* clock = nullptr);
  ~DuplicateMatch();

  // False when a table could not be set up.
  bool Ready() const;
  // Plays the deal of this seed in all six arrangements.
  DuplicateDeal PlayDeal(std::uint32_t seed);

  // Which player holds the seat in an arrangement: 0 to 2 A alone in that seat, 3 to 5 B alone.
  static DuplicatePlayer PlayerAt(int arrangement, int seat);
  // The seat whose score-list value was booked (a declarer, won or lost, or one that gave up); -1 in
  // Ramsch and when nothing was booked.
  static int ScoredSeat(const SelfPlayGame& game);
  // The points one seat earned in the game.
  static double SeatPoints(const SelfPlayGame& game, int seat, DuplicateScoring scoring);

  const SkatSelfPlay& Table(int arrangement) const { return *tables_[arrangement]; }

 private:
  std::unique_ptr<SkatSelfPlay> tables_[kArrangements];
};
