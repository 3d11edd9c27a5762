/*
 * Plays one deal at six tables that differ only in which player code sits where, and turns the
 * games into mean differences between the two players. The constructor keeps one table per
 * arrangement for the whole match, so score lists and signatures run on from deal to deal.
 * PlayDeal credits seats through PlayerAt, the same function that seated the codes, so the points
 * reach the code that played.
 */
#include "tools/skatbench/duplicate.h"

namespace {

constexpr int kWonBonus = 50;
constexpr int kLostPenalty = -50;
constexpr int kOpponentBonus = 40;

}  // namespace

DuplicateMatch::DuplicateMatch(SelfPlayServices& services, std::int16_t codeA, std::int16_t codeB,
                               DecisionClock* clock) {
  for (int k = 0; k < kArrangements; ++k) {
    std::int16_t codes[3];
    for (int seat = 0; seat < 3; ++seat) codes[seat] = PlayerAt(k, seat) == kPlayerA ? codeA : codeB;
    tables_[k] = std::make_unique<SkatSelfPlay>(services, codes, clock);
  }
}

DuplicateMatch::~DuplicateMatch() = default;

// Must hold before PlayDeal: PlayGame does not check that its table was set up.
bool DuplicateMatch::Ready() const {
  for (const auto& table : tables_)
    if (!table->Ready()) return false;
  return true;
}

DuplicatePlayer DuplicateMatch::PlayerAt(int arrangement, int seat) {
  // In arrangement 4 seat 1 is alone and goes to B, seats 0 and 2 to A.
  const bool alone = seat == arrangement % 3;
  const bool aloneIsA = arrangement < 3;
  return alone == aloneIsA ? kPlayerA : kPlayerB;
}

int DuplicateMatch::ScoredSeat(const SelfPlayGame& game) {
  // Several seats may book points in a Ramsch, so none stands for a declarer.
  if (game.kind == SelfPlayKind::Ramsch) return -1;
  for (int seat = 0; seat < 3; ++seat)
    if (game.seatValues[seat] != 0) return seat;
  return -1;
}

double DuplicateMatch::SeatPoints(const SelfPlayGame& game, int seat, DuplicateScoring scoring) {
  const int booked = game.seatValues[seat];
  if (scoring == DuplicateScoring::kSettled) {
    // A declarer's 48 gives 48 to its seat and -24 to each opponent.
    const int others = game.seatValues[0] + game.seatValues[1] + game.seatValues[2] - booked;
    return booked - others / 2.0;
  }
  const int scored = ScoredSeat(game);
  if (scoring == DuplicateScoring::kScoreList || scored < 0) return booked;
  const bool won = game.seatValues[scored] > 0;
  if (seat == scored) return booked + (won ? kWonBonus : kLostPenalty);
  // A declarer's lost -96 rates as -146, and each opponent gets 40.
  return won ? booked : booked + kOpponentBonus;
}

DuplicateDeal DuplicateMatch::PlayDeal(std::uint32_t seed) {
  DuplicateDeal deal;
  constexpr DuplicateScoring kScorings[] = {DuplicateScoring::kSettled, DuplicateScoring::kScoreList,
                                            DuplicateScoring::kRated};
  // The first index follows the order of kScorings, which the three differences below rely on.
  double sum[3][2] = {};
  for (int k = 0; k < kArrangements; ++k) {
    const SelfPlayGame& game = deal.games[k] = tables_[k]->PlayGame(seed);
    deal.breaches += game.breaches;
    deal.misses += game.misses;
    for (int seat = 0; seat < 3; ++seat) {
      const DuplicatePlayer player = PlayerAt(k, seat);
      for (int i = 0; i < 3; ++i) sum[i][player] += SeatPoints(game, seat, kScorings[i]);
    }
  }
  deal.difference = (sum[0][kPlayerA] - sum[0][kPlayerB]) / DuplicateMatch::kSeatGamesEach;
  deal.scoreListDifference = (sum[1][kPlayerA] - sum[1][kPlayerB]) / DuplicateMatch::kSeatGamesEach;
  deal.ratedDifference = (sum[2][kPlayerA] - sum[2][kPlayerB]) / DuplicateMatch::kSeatGamesEach;
  return deal;
}
