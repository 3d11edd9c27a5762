// Headless self-play of Skat: three computer seats with given player codes play seeded deals through the
// Skat table's own interface, as the table window would drive it: the deal, the bidding with the seats'
// bid limits, the declaration, every trick and the scoring. Each game is checked by the rules apart from
// the players (SkatGameCheck), and folded into a signature that changes whenever play changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tools/benchlib/decision_times.h"
#include "tools/benchlib/self_play_services.h"
#include "tools/skatbench/self_play_check.h"

class SkatTableController;

// How a game was declared, as the benchmark counts it.
enum class SelfPlayKind : std::uint8_t { Grand, Suit, Null, Ramsch, Passed, NoGame };
constexpr int kSelfPlayKinds = 6;
const char* SelfPlayKindName(SelfPlayKind kind);

struct SelfPlayGame {
  std::uint32_t seed = 0;
  SelfPlayKind kind = SelfPlayKind::Passed;
  std::int16_t declarer = -1;
  bool declarerWon = false;  // trump games and Null
  std::int16_t value = 0;    // the score-list entry's value
  std::int16_t seatValues[3] = {};  // what the entry booked for each seat (only the declarer's, but Ramsch)
  int cards = 0;             // cards played
  int breaches = 0;
  int misses = 0;            // cards a build did not give, did not hold or could not play
  int claims = 0;            // seats that claimed the tricks left (Null apart)
  int refutedClaims = 0;     // of them, those that lost a trick afterwards
  std::string firstBreach;
};

class SkatSelfPlay {
 public:
  // The services must be installed (InstallServices) before and stay for the whole run.
  SkatSelfPlay(SelfPlayServices& services, const std::int16_t (&codes)[3], DecisionClock* clock = nullptr);
  // The same on a table of the caller's (a recording table, say), set up here.
  SkatSelfPlay(SelfPlayServices& services, const std::int16_t (&codes)[3], std::unique_ptr<SkatTableController> table);
  ~SkatSelfPlay();
  SkatSelfPlay(const SkatSelfPlay&) = delete;
  SkatSelfPlay& operator=(const SkatSelfPlay&) = delete;

  // False when the table could not be set up (no memory).
  bool Ready() const { return ready_; }
  // Plays the deal of this seed to its end; the same seed gives the same deal and, with the same players,
  // the same game.
  SelfPlayGame PlayGame(std::uint32_t seed);

  // Every game's deal and result folded together, in the order played.
  std::uint64_t Signature() const { return signature_; }
  const DecisionTimes& Times() const { return times_; }
  SkatTableController& Table() { return *table_; }

 private:
  void Bid(std::int16_t& winner);
  void ComputerBidding(std::int16_t bidder, std::int16_t answerer, bool (&passed)[3]);
  bool PlayCard(std::int16_t seat, SkatGameCheck& check);
  void Fold(std::uint64_t value);

  SelfPlayServices& services_;
  DecisionClock* clock_;
  std::unique_ptr<SkatTableController> table_;
  bool ready_ = false;
  std::uint64_t signature_;
  DecisionTimes times_;
};
