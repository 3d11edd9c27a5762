// The two evaluators of the Skat game choice: they sort and count the hand for the game under
// evaluation, gather its counts and the hand evaluation's trick estimates, and let the decision tables
// (skat_tables.cpp) answer a quality class and the game to recommend.
#include "players/skat/skat_engine.h"

namespace {

struct EstimateTotals {
  std::int16_t sure = 0;
  std::int16_t sureHigh = 0;
};

// The sure tricks of the four plain classes and the trump entry; the trump entry's As-or-10 word carries
// the kind value, of which a tenth counts.
// Summed in int and narrowed once, as EngineRoot::SumClassEstimates sums: GCC 12's loop vectoriser loses
// part of such a sum when it keeps it in 16-bit accumulators.
EstimateTotals SumEstimates(const EngineSeatBlock& block) {
  int sure = 0, sureHigh = 0;
  for (int entry = 0; entry < 5; ++entry) {
    const std::int16_t* words = &block.row[kRowTrickEstimates + 4 * entry];
    sure += words[0];
    sureHigh += entry == 4 ? words[1] / 10 : words[1];
  }
  EstimateTotals total;
  total.sure = static_cast<std::int16_t>(sure);
  total.sureHigh = static_cast<std::int16_t>(sureHigh);
  return total;
}

}  // namespace

SkatHandFacts SkatEngineRules::GatherHandFacts(std::int16_t seat, const EngineSeatBlock& hand) {
  SkatHandFacts facts;
  const std::int16_t* row = hand.row;
  facts.trumps = row[kRowClassCounts + kTrumpClass];
  facts.asse = row[kRowRankCounts + 0];
  facts.zehnen = row[kRowRankCounts + 1];
  facts.damen = row[kRowRankCounts + 2];
  facts.buben = row[kRowRankCounts + 3];
  facts.koenige = row[kRowRankCounts + 4];
  const std::int16_t code = row[kRowStrength];
  facts.column = StyleColumn(code);
  facts.above10 = code > 10;
  facts.above15 = code > 15;

  std::int16_t sure = 0, probable = 0, trumpCount = 0, rounds = 0;
  AnalyseTrumps(seat, sure, probable, trumpCount, rounds);
  facts.sureTrumpTricks = sure;
  facts.probableTrumpTricks = probable;
  const EstimateTotals totals = SumEstimates(hand);
  facts.sureTricks = totals.sure;
  facts.sureHighTricks = totals.sureHigh;

  facts.forehand = seat == image.trickLeader;
  facts.twelve = HoldsTwelveCards(hand);
  const GameKindRecord kind = hand.Kind();
  facts.trumpSuit = IsSkatSuitGame(kind.flags) ? kind.trumpSuit : kNoTrumpSuit;
  if (facts.trumpSuit >= kKaro && facts.trumpSuit <= kKreuz) {
    facts.trumpAce = HoldsCard(hand, CardOf(facts.trumpSuit, kRankAce));
    facts.trumpTen = HoldsCard(hand, CardOf(facts.trumpSuit, kRankTen));
    facts.trumpKoenig = HoldsCard(hand, CardOf(facts.trumpSuit, kRankKoenig));
  }
  facts.kreuzBube = HoldsCard(hand, kSkatBuben[0]);
  facts.pikBube = HoldsCard(hand, kSkatBuben[1]);
  facts.herzBube = HoldsCard(hand, kSkatBuben[2]);
  facts.karoBube = HoldsCard(hand, kSkatBuben[3]);

  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    SkatSuitFacts& f = facts.suits[suit];
    f.length = row[kRowClassCounts + suit];
    if (f.length > 0) {
      ++facts.suitsHeld;
      f.ace = HoldsCard(hand, CardOf(suit, kRankAce));
      f.ten = HoldsCard(hand, CardOf(suit, kRankTen));
      f.koenig = HoldsCard(hand, CardOf(suit, kRankKoenig));
      f.dame = HoldsCard(hand, CardOf(suit, kRankDame));
    }
    f.probableTricks = row[kRowTrickEstimates + 4 * suit + 2];
  }
  return facts;
}

void SkatEngineRules::PrepareHandForGame(std::int16_t seat, EngineSeatBlock& hand) {
  const GameKindRecord kind = hand.Kind();
  image.gameKind = kind;
  SortAndCountHand(hand, kHandPlaces, kind.trumpSuit, kind.flags, seat);
}

void SkatEngineRules::RecommendGame(EngineSeatBlock& hand, std::int32_t flags) {
  GameKindRecord kind = hand.Kind();
  kind.flags = flags;
  // A suit evaluation may recommend a Grand: no suit is trump in it.
  if (IsSkatGrand(flags)) kind.trumpSuit = kNoTrumpSuit;
  hand.SetKind(kind);
}

std::int16_t SkatEngineRules::EvaluateSuitGame(std::int16_t seat, EngineSeatBlock& hand, bool bidCheck,
                                               bool ramschOn, std::int16_t& minimumOnly) {
  PrepareHandForGame(seat, hand);
  minimumOnly = 0;
  const SkatHandFacts facts = GatherHandFacts(seat, hand);
  const SkatEvaluation e = RateSuitGame(facts, {bidCheck, ramschOn, variant.v4SuitRows});
  RecommendGame(hand, e.flags);
  if (e.minimumOnly) {
    minimumOnly = 1;
    // Without the Skat the seat only bids: 18 is a Karo game whatever the suit under evaluation.
    if (!facts.twelve) {
      GameKindRecord kind = hand.Kind();
      kind.trumpSuit = kKaro;
      hand.SetKind(kind);
    }
  }
  return e.quality;
}

std::int16_t SkatEngineRules::EvaluateGrand(std::int16_t seat, EngineSeatBlock& hand, bool bidCheck, bool ramschOn,
                                            std::int16_t& minimumOnly) {
  PrepareHandForGame(seat, hand);
  minimumOnly = 0;
  const SkatHandFacts facts = GatherHandFacts(seat, hand);
  const SkatEvaluation e = RateGrand(facts, {bidCheck, ramschOn, false, !variant.pointsAtRisk});
  RecommendGame(hand, e.flags);
  return e.quality;
}
