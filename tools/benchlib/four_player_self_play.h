// What the four-player self-plays (dokobench, schafbench) do alike at their tables: the tricks played as the
// table view plays them or seat by seat, the deal seeded, and the score list's last entry folded into the
// signature. The Schafkopf table is a Doppelkopf table controller too, so both games' tables serve.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/random.h"
#include "tools/benchlib/decision_times.h"
#include "tools/benchlib/self_play_services.h"

class DokoTableController;

// How a self-play takes part in the tricks.
struct FourPlayerTrickPlay {
  // The steps the computer seats may take for their part of a trick, before and after seat 0's card.
  int mostSteps = 16;
  // Times each step of the computer seats that played a card (with a clock).
  DecisionClock* clock = nullptr;
  DecisionTimes* times = nullptr;
  // A card the table played for a computer seat.
  std::function<void(std::int16_t seat)> booked;
  // A seat the self-play plays itself: seat 0 when the table view's way asks for its card, every seat from
  // the leader seat by seat.
  std::function<void(std::int16_t seat)> playSeat;
  // After each trick is completed.
  std::function<void()> trickCompleted;
  std::function<void(const std::string& what)> breach;
};

// The tricks of the deal until the table decides the game: each one as the table view plays it (`asView`:
// the computer seats before seat 0, seat 0, the computer seats after it) or seat by seat from the leader
// (for tables where the driver plays seats among 1 to 3), then completed.
void PlayTricks(DokoTableController& table, bool asView, const FourPlayerTrickPlay& play);

// A computer seat's card asked of the table (the decision timed with a clock) and taken from the deal;
// whether the seat played.
bool PlayEngineCard(DokoTableController& table, std::int16_t seat, DecisionClock* clock, DecisionTimes& times);

// The same seed deals the same cards from the same dealer, whatever was played before: the frame's generator
// and the driver's own seeded, and seat `seed + 3 mod 4` deals.
void SeedDeal(SelfPlayServices& services, RandomGenerator& driverRandom, DokoTableController& table,
              std::uint32_t seed);

// Seat 0 asks the table for its hint, as a person does before a card. The bench's clock moves only when
// read, and the hint's look-ahead reads it: it is put back, so that the timed checks of the game's later
// decisions read what they would have read without the hint.
void AskHint(DokoTableController& table, SelfPlayServices& services);

// The totals of the score list's header.
void ScoreListTotals(const DokoTableController& table, std::int32_t (&totals)[4]);

// The score list's last entry: its seat values into `seatValues`, its values and items folded into the
// signature. Nothing without an entry.
void FoldLastScoreEntry(const DokoTableController& table, std::int16_t (&seatValues)[4], std::uint64_t& signature);
