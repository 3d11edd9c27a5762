/*
 * Drives a table controller through the tricks of a deal and reports to the self-play through the
 * callbacks of FourPlayerTrickPlay. PlayTricks picks one of two ways to fill a trick, then
 * completes it before the next begins. The other functions serve the self-play around that loop:
 * they seed a deal, ask for a card or a hint, and read the score list afterwards.
 */
#include "tools/benchlib/four_player_self_play.h"

#include <algorithm>

#include "engine/four_player_engine.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tools/benchlib/bench_signature.h"

namespace {

// The computer seats' part of a trick, step by step; false when they had not finished after the steps.
bool PlayComputerPart(DokoTableController& t, bool afterHuman, const FourPlayerTrickPlay& play) {
  // This points into the engine's live trick, so each step copies the four cards first; a seat
  // that went from 0 to a card is the one that played.
  const std::int16_t* trick = t.Engine()->image.play.trickCards;
  for (int step = 0; step < play.mostSteps; ++step) {
    std::int16_t before[4];
    std::copy(trick, trick + 4, before);
    bool announced = false;
    bool changed = false;
    std::int16_t claimSeat = -1;
    const std::uint64_t start = play.clock != nullptr ? play.clock->Nanoseconds() : 0;
    const bool done = afterHuman ? t.PlayComputersAfterHuman(announced, changed, claimSeat)
                                 : t.PlayNextComputerSeat(announced, changed, claimSeat);
    if (done) return true;
    for (std::int16_t seat = 0; seat < 4; ++seat) {
      if (before[seat] == 0 && t.Engine()->image.play.trickCards[seat] != 0) {
        // A clock needs play.times set as well, since only the clock is checked for null.
        if (play.clock != nullptr) play.times->Add(play.clock->Nanoseconds() - start);
        play.booked(seat);
      }
    }
  }
  return false;
}

void PlayTrickAsView(DokoTableController& t, const FourPlayerTrickPlay& play) {
  t.ClearTrick();
  auto computers = [&](bool afterHuman) {
    if (!PlayComputerPart(t, afterHuman, play))
      play.breach("the computer seats did not finish their part of the trick");
  };
  computers(false);
  // Seat 0 is asked only while its place in the trick is empty.
  if (t.Engine()->image.play.trickCards[0] == 0) play.playSeat(0);
  computers(true);
}

void PlayTrickBySeat(DokoTableController& t, const FourPlayerTrickPlay& play) {
  // A trick still pending is released before the leader is read for the next one.
  if (t.trickPending != 0) t.TrickShown(true);
  t.trickPending = 0;
  const std::int16_t leader = t.Engine()->image.trickLeader;
  // The mask wraps the seats: leader 2 gives 2, 3, 0, 1.
  for (int k = 0; k < 4; ++k) play.playSeat(static_cast<std::int16_t>((leader + k) & 3));
}

}  // namespace

void AskHint(DokoTableController& table, SelfPlayServices& services) {
  const std::uint32_t clock = services.clockMs;
  std::int16_t level = -1;
  bool announced = false;
  bool changed = false;
  bool style = false;
  bool claim = false;
  table.SuggestCard(level, announced, changed, style, claim);
  services.clockMs = clock;
}

void PlayTricks(DokoTableController& t, bool asView, const FourPlayerTrickPlay& play) {
  const int tricks = t.Engine()->CardsPerHand();
  // The decision is checked before each trick, so a game decided early leaves the remaining tricks
  // unplayed.
  for (int trick = 0; trick < tricks && !t.IsGameDecided(); ++trick) {
    if (asView) {
      PlayTrickAsView(t, play);
    } else {
      PlayTrickBySeat(t, play);
    }
    bool partiesChanged = false;
    t.CompleteTrick(partiesChanged);
    play.trickCompleted();
  }
}

bool PlayEngineCard(DokoTableController& t, std::int16_t seat, DecisionClock* clock, DecisionTimes& times) {
  bool announced = false;
  bool changed = false;
  bool claim = false;
  const std::uint64_t start = clock != nullptr ? clock->Nanoseconds() : 0;
  const bool played = t.PlayComputerSeat(seat, announced, changed, claim);
  // The time is taken before the card is removed and followed up, so it covers the decision alone.
  if (clock != nullptr && played) times.Add(clock->Nanoseconds() - start);
  if (played) {
    t.RemoveCardFromDeal(seat);
    t.AfterCard(seat, -1);
  }
  return played;
}

void SeedDeal(SelfPlayServices& services, RandomGenerator& driverRandom, DokoTableController& t, std::uint32_t seed) {
  services.SeedRandom(seed);
  // The product wraps at 32 bits: seed 2 gives 1013916571.
  driverRandom.Seed(seed * 2654435761u + 12345u);
  // Seed 0 makes seat 3 the dealer, seed 1 seat 0.
  t.dealer = static_cast<std::int16_t>((seed + 3) % 4);
}

void ScoreListTotals(const DokoTableController& t, std::int32_t (&totals)[4]) {
  const FourPlayerScoreHeader header = ScoreListHeader(t.scoreList);
  std::copy(std::begin(header.totals), std::end(header.totals), totals);
}

void FoldLastScoreEntry(const DokoTableController& t, std::int16_t (&seatValues)[4], std::uint64_t& signature) {
  FourPlayerScoreEntry entry;
  const std::int32_t entries = ScoreListEntries(t.scoreList);
  // On this return seatValues and signature stay as the caller set them.
  if (entries <= 0 || !ReadScoreListEntry(t.scoreList, entries - 1, entry)) return;
  std::copy(std::begin(entry.seatValues), std::end(entry.seatValues), seatValues);
  for (std::int16_t v : entry.seatValues) FoldSignature(signature, static_cast<std::uint16_t>(v));
  FoldSignature(signature, static_cast<std::uint64_t>(entry.itemCount));
  // The count is folded in as it stands, but the loop also stops at kMaxScoreItems to stay inside
  // the array.
  for (int i = 0; i < entry.itemCount && i < kMaxScoreItems; ++i) {
    const ScoreItem& item = entry.items[i];
    // The 16-bit cast keeps a negative value out of the kind's bits: kind 3 with value -2 folds as
    // 262142.
    FoldSignature(signature, static_cast<std::uint64_t>(item.kind) << 16 | static_cast<std::uint16_t>(item.value));
  }
}
