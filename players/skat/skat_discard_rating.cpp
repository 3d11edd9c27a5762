// The Skat rating of a 10 or an As to throw off: each plain suit is rated by the share of its cards still
// out (lower is safer), a lone 10 under an outstanding As almost gives itself away, and the first rule
// whose best suit is safe enough plays its card with reason 26.
#include "players/skat/skat_engine.h"

namespace {

struct SuitRating {
  float rate = 1.0f;
  bool blank = false;   // not even a careful look finds an opponent who may hold the suit
  std::int16_t count = 0;
  std::int16_t top = kNoCard;     // the seat's highest card of the suit
  std::int16_t second = kNoCard;  // and the one below it
};

bool HeadedByTenOrAce(const SuitRating& r) { return IsCardOfRank(r.top, kRankTen) || IsCardOfRank(r.top, kRankAce); }

}  // namespace

bool SkatEngineRules::OpponentsMayHold(std::int16_t cardClass, std::int16_t limit) {
  const std::int16_t mover = image.play.seatToMove;
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  if (!IsSeat(mover) || !IsSeat(declarer)) return true;
  for (std::int16_t s = 0; s < 3; ++s) {
    const bool opponent = mover == declarer ? s != declarer : s == declarer;
    if (opponent && VoidLikelihood(s, cardClass) < limit) return true;
  }
  return false;
}

bool SkatEngineRules::RateCardChoice(std::int16_t seat, bool force) {
  if (!IsSeat(seat)) return false;
  if (DiscardCardOfRank(seat, kRankTen, false) || DiscardCardOfRank(seat, kRankAce, false)) return true;

  const EngineSeatBlock& block = image.seats[seat];
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  const std::int32_t flags = RunningFlags();
  const bool strong = IsMoverStrengthAbove15();
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);

  SuitRating rating[4];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    SuitRating& r = rating[suit];
    r.count = block.row[kRowClassCounts + suit];
    if (r.count == 0 || (IsSkatSuitGame(flags) && suit == trumpSuit)) {
      r.count = 0;
      continue;
    }
    const std::int16_t end = ClassEndInHand(seat, suit);
    r.top = block.hand[end];
    if (r.count >= 2) r.second = block.hand[end - 1];
    r.rate = static_cast<float>(CountOutstandingOfClass(suit)) / static_cast<float>(ClassSize(suit, trumpSuit, flags));
    if (strong) {
      if (!OpponentsMayHold(suit, 55)) r.rate /= 4.0f;
      r.blank = !OpponentsMayHold(suit, 80);
    }
    // A 10 on top with its As still out: alone it is nearly given away; under a third card that is
    // itself nearly master it is safe enough.
    if (IsCardOfRank(r.top, kRankTen) && !IsCardGone(CardOf(suit, kRankAce), false)) {
      if (r.count == 1) {
        r.rate = r.rate / 100.0f + 0.02f;
      } else if (r.count >= 3 && CountHigherOutstanding(seat, r.second) == 1) {
        r.rate = r.rate / 100.0f + 0.04f;
      }
    }
  }

  auto play = [&](std::int16_t card) {
    for (int place = 0; place < kHandPlaces; ++place) {
      if (block.hand[place] == card) {
        ApplyPlay(seat, static_cast<std::int16_t>(place), move_reason::kDiscardTenOrAce);
        return true;
      }
    }
    return false;
  };
  // The lowest rate of the suits that pass the test, when below the limit: the card the pick names.
  auto lowest = [&](auto passes, auto cardOf, float limit) {
    int best = -1;
    for (int suit = kKaro; suit <= kKreuz; ++suit) {
      if (rating[suit].count == 0 || !passes(rating[suit])) continue;
      if (best < 0 || rating[suit].rate < rating[best].rate) best = suit;
    }
    return best >= 0 && rating[best].rate < limit ? play(cardOf(rating[best])) : false;
  };
  auto top = [](const SuitRating& r) { return r.top; };
  auto ten = [](const SuitRating& r) { return IsCardOfRank(r.top, kRankTen) ? r.top : r.second; };

  // A strong seat gives the 10 of an As-10 suit that is nearly safe.
  if (strong && lowest([](const SuitRating& r) {
        return r.count >= 2 && IsCardOfRank(r.top, kRankAce) && IsCardOfRank(r.second, kRankTen) && r.rate <= 0.5f;
      }, ten, 0.6f))
    return true;

  float best = 1.0f;
  std::int16_t offered = kNoCard;
  for (const SuitRating& r : rating) {
    if (r.count == 0 || r.rate >= best) continue;
    if (IsCardOfRank(r.top, kRankTen) || (IsCardOfRank(r.top, kRankAce) && r.blank)) {
      best = r.rate;
      offered = r.top;
    } else if (r.count >= 2 && IsCardOfRank(r.second, kRankTen)) {
      best = r.rate < 0.59f ? r.rate : 0.59f;
      offered = force ? r.top : r.second;
    }
  }
  if (offered != kNoCard && best < 0.6f && play(offered)) return true;

  if (lowest([](const SuitRating& r) { return IsCardOfRank(r.top, kRankTen); }, top, 0.55f)) return true;

  const std::int16_t tricksLeft = CountTricksLeft();
  if (seat != declarer && IsSeat(declarer) && image.play.trickNumber > 6 && OpponentsMayHold(kTrumpClass, 40) &&
      CountOutstandingOfClass(kTrumpClass) >= tricksLeft - 2) {
    // The other defender showed out of a suit before: it can take what is led round.
    std::int16_t partner = -1;
    for (std::int16_t s = 0; s < 3; ++s)
      if (s != seat && s != declarer) partner = s;
    if (IsSeat(partner) && image.knowledge[partner].voidBits != 0 && lowest(HeadedByTenOrAce, top, 0.6f)) return true;
  }
  if (seat == declarer && block.row[kRowRankCounts + 0] == tricksLeft && lowest(HeadedByTenOrAce, top, 0.6f))
    return true;

  if (!force) return false;
  std::int16_t minLength = 4;
  if (IsSeat(declarer) && NextSeat(seat) == declarer) {
    if (IsPartnerTrumpStrong()) return false;
    minLength = 5;
  }
  return lowest([&](const SuitRating& r) { return r.count >= minLength && IsCardOfRank(r.top, kRankAce); }, top, 0.5f);
}
