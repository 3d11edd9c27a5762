// Elementary moves with plain cards: a single As, the card of a suit dealt as a singleton, the lowest
// plain card from the 9 (or the lowest rank of the deck) up, the top card of the suit most likely to go
// round, and a card that wins for sure. Each plays one card through the play primitive with its own
// reason, or plays nothing.
#include "engine/strategy_support.h"
#include "engine/trick_engine.h"

using namespace move_reason;

namespace {

// Below the 10 in a plain suit means below this rank position.
constexpr int kTenPosition = 6;

using strategy::IsPlainSuit;

// Plays the lowest plain card from the deck's lowest rank up to `topRank`, looking at the lowest card of
// each plain suit and taking the suits in order within a rank; false when no suit starts that low.
bool PlayLowestPlainUpTo(TrickEngine& engine, std::int16_t seat, std::int16_t topRank, std::int16_t reason) {
  const EngineSeatBlock& block = engine.image.seats[seat];
  for (std::int16_t rank = engine.LowestRankCode(); rank <= topRank; ++rank) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (!IsPlainSuit(engine, suit) || block.row[kRowClassCounts + suit] == 0) continue;
      const std::int16_t place = engine.ClassStartInHand(seat, suit);
      const std::int16_t card = block.hand[place];
      if (engine.IsTrump(card) || RankOf(card) != rank) continue;
      engine.ApplyPlay(seat, place, reason);
      return true;
    }
  }
  return false;
}

}  // namespace

bool TrickEngine::PlaySingleAce(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (block.row[kRowClassCounts + suit] != 1) continue;
    const std::int16_t place = ClassStartInHand(seat, suit);
    if (RankOf(block.hand[place]) != kRankAce) continue;
    ApplyPlay(seat, place, kSingleAce);
    return true;
  }
  return false;
}

bool TrickEngine::PlaySingleAceEarly(std::int16_t seat, bool skipHerz) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  // A lone As is worth cashing while its suit is young: nobody has had to show out of it yet.
  auto playIfYoung = [&](std::int16_t suit) {
    if (!IsPlainSuit(*this, suit) || block.row[kRowClassCounts + suit] != 1) return false;
    const std::int16_t ace = CardOf(suit, kRankAce);
    const bool aceHeld = (block.row[kRowRankMasks + 0] & (3 << (2 * suit))) != 0;
    const std::int16_t place = ClassStartInHand(seat, suit);
    if (!aceHeld || block.hand[place] != ace || IsCardGone(ace, false) || CountPlayedOfClass(suit) > 2) return false;
    ApplyPlay(seat, place, kSingleAce);
    return true;
  };
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
    if (suit != kHerz && playIfYoung(suit)) return true;
  return !skipHerz && playIfYoung(kHerz);
}

bool TrickEngine::PlayDealtSingleton(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit)) continue;
    if (image.playedByClass[seat][suit] + block.row[kRowClassCounts + suit] != 1) continue;
    // A lone 10 under an outstanding As would only be given away.
    const bool holdsTen = (block.row[kRowRankMasks + 1] & (3 << (2 * suit))) != 0;
    if (holdsTen && !IsCardGone(CardOf(suit, kRankAce), false)) continue;
    return PlayLowestOfClass(seat, suit);
  }
  return false;
}

bool TrickEngine::PlayLowestNineToKing(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  return PlayLowestPlainUpTo(*this, seat, kRankKoenig, kLowestNineToKoenig);
}

bool TrickEngine::PlayLowestPlainCard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  if (PlayLowestPlainUpTo(*this, seat, kRankTen, kLowestPlainCard)) return true;
  const EngineSeatBlock& block = image.seats[seat];
  // Only Asse left in the plain suits.
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || block.row[kRowClassCounts + suit] == 0) continue;
    const std::int16_t place = ClassStartInHand(seat, suit);
    if (RankOf(block.hand[place]) != kRankAce) continue;
    ApplyPlay(seat, place, kLowestPlainCard);
    return true;
  }
  return false;
}

bool TrickEngine::PlaySafestPlainCard(std::int16_t seat, bool partnerFlag) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t code = block.row[kRowStrength];
  const std::int16_t partner = positionAnalysis.partners[0];
  const int aceCopies = HasTwoCopies() ? 2 : 1;
  float bestWeight = 0.0f;
  std::int16_t bestSuit = -1;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || block.row[kRowClassCounts + suit] == 0 || !HoldsSureTopCard(suit)) continue;
    const std::int16_t out = CountOutstandingOfClass(suit);
    std::int16_t holders = -1;
    bool someOpponent = false;
    const bool everyOpponent = CountPossibleHolders(holders, someOpponent, suit);
    if (!everyOpponent) {
      if (partnerFlag) {
        // The partner last in the trick, void here and holding trumps, takes what an opponent ruffs.
        const bool partnerRuffs = IsSeat(partner) && PositionInTrick(partner) == SeatCount() &&
                                  IsAboveStrengthThreshold(code, VoidLikelihood(partner, suit), 60, 65, 70, 75) &&
                                  IsBelowStrengthThreshold(code, VoidLikelihood(partner, kTrumpClass), 45, 40, 40, 35);
        if (holders != -1 || (out < 3 && !partnerRuffs)) continue;
      }
      holders = 3;
    }
    const bool keeps = out >= holders || (everyOpponent && out >= 2 && holders == 3) || (out >= 3 && holders == 4);
    // Holders not yet known give no share to weigh.
    if (!keeps || holders <= 0) continue;
    float weight = static_cast<float>(out) / static_cast<float>(SeatCount() - 1) * (3.0f / static_cast<float>(holders));
    if (HeldCopies(seat, CardOf(suit, kRankAce)) < aceCopies) weight += 0.5f;
    if (weight > bestWeight) {
      bestWeight = weight;
      bestSuit = suit;
    }
  }
  if (bestSuit < 0 || !IsAboveStrengthThreshold(code, bestWeight * 100.0f, 60, 60, 60, 60)) return false;
  ApplyPlay(seat, ClassEndInHand(seat, bestSuit), kSafestPlainCard);
  return true;
}

bool TrickEngine::PlaySureCard(std::int16_t seat, bool anyCard) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const bool teamsGiven = AreTeamsGiven();
  const bool trumpsAtRisk = RateClassRisk(kTrumpClass);
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const int n = block.row[kRowClassCounts + suit];
    if (!IsPlainSuit(*this, suit) || n == 0 || !HoldsSureTopCard(suit)) continue;
    const std::int16_t low = ClassStartInHand(seat, suit);
    const std::int16_t high = ClassEndInHand(seat, suit);
    const std::int16_t out = CountOutstandingOfClass(suit);
    auto play = [&](std::int16_t place) {
      ApplyPlay(seat, place, kSureCard);
      return true;
    };

    // Nothing of the suit is out: any card of it wins, so the cheapest goes while trumps are about.
    if (!teamsGiven && trumpsAtRisk && out == 0 && (anyCard || PlainRankPosition(block.hand[low]) < kTenPosition))
      return play(low);

    bool any = anyCard;
    if (!RateClassRisk(suit) && n > 1 && CountHigherOutstanding(seat, block.hand[high - 1]) == 0) {
      if (teamsGiven || trumpsAtRisk) {
        // A declarer near the end cashes the top card at once while an opponent who may hold the last
        // trump still follows the suit.
        bool topFirst = false;
        if (seat == declarer && CountTricksLeft() < 5 && CountOutstandingOfClass(kTrumpClass) == 1 && out > 0) {
          const int opponents = positionAnalysis.opponentCount < 3 ? positionAnalysis.opponentCount : 3;
          for (int i = 0; i < opponents && !topFirst; ++i) {
            const std::int16_t opponent = positionAnalysis.opponents[i];
            topFirst = IsSeat(opponent) && CountUnplayedAboveHighTrumps(opponent) > 0 &&
                       EstimatedClassCount(opponent, suit) > 0;
          }
        }
        return play(topFirst ? high : static_cast<std::int16_t>(high - 1));
      }
      any = true;
    }
    if (any || PlainRankPosition(block.hand[high]) < kTenPosition) return play(high);
  }
  return false;
}
