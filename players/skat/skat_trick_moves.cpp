// Skat versions of the trick-level moves: the lead of the plain card most likely to go round, the suit a
// defender throws from, the discard when the seat can neither follow nor trump, the take with the high
// cards of the trump suit, and the two hooks of the discard rules (a low card from a long suit headed by
// the 10, and a late 10 or As of a strong defender).
#include "players/skat/skat_engine.h"

namespace {

// The weight of a sure suit that no other seat can hold: above every weight a shared suit can reach.
constexpr float kNobodyElseHolds = 1000.0f;

// The cards of the trump suit below the Buben, from the As down.
constexpr std::int16_t kTrumpSuitOrder[] = {kRankAce,  kRankTen,   kRankKoenig, kRankDame,
                                            kRankNine, kRankEight, kRankSeven};

// Rank position in the order of a suit from 0 for the 7 to 7 for the As.
int RankPosition(std::int16_t card) { return (card - 1) % 8; }

}  // namespace

bool SkatEngineRules::IsDefender(std::int16_t seat) const {
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  return IsSeat(seat) && IsSeat(declarer) && seat != declarer;
}

std::int16_t SkatEngineRules::PlaceOfCard(std::int16_t seat, std::int16_t card) const {
  if (!IsSeat(seat) || !IsCard(card)) return -1;
  for (int place = 0; place < kHandPlaces; ++place)
    if (image.seats[seat].hand[place] == card) return static_cast<std::int16_t>(place);
  return -1;
}

bool SkatEngineRules::LeadSafestPlainCard(std::int16_t seat, bool force) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int32_t flags = RunningFlags();
  const bool suitGame = IsSkatSuitGame(flags);
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  const std::int16_t partner = positionAnalysis.partners[0];
  const std::int16_t code = block.row[kRowStrength];
  const bool strong = IsMoverStrengthAbove15();

  // How the declarer has shown its plain suits so far: a strong defender keeps its As and 10 back from a
  // suit the declarer has avoided while it plays two other suits.
  int declarerSuits = 0;
  int declarerPlainCards = 0;
  bool declarerVoidSomewhere = false;
  if (IsSeat(declarer)) {
    for (int suit = kKaro; suit <= kKreuz; ++suit) {
      const std::int16_t played = image.playedByClass[declarer][suit];
      declarerSuits += played > 0 ? 1 : 0;
      declarerPlainCards += played;
      declarerVoidSomewhere = declarerVoidSomewhere || VoidLikelihood(declarer, suit) >= 100;
    }
  }

  float weight[4] = {};
  bool top[4] = {};
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t count = block.row[kRowClassCounts + suit];
    if (count == 0 || (suitGame && suit == image.gameKind.trumpSuit)) continue;
    const std::int16_t out = CountOutstandingOfClass(suit);
    top[suit] = HoldsSureTopCard(suit);
    if (!top[suit]) {
      // Without the top card only a suit nobody can follow is worth a (small) thought.
      if (!force && !OpponentsMayHoldClass(suit, 70)) weight[suit] = static_cast<float>(out) / 200.0f;
      continue;
    }

    std::int16_t holders = 0;
    bool someOpponent = false;
    bool all = CountPossibleHolders(holders, someOpponent, suit);
    if (!all) {
      if (force) {
        // The partner behind, void here and holding trumps, takes over what the declarer might ruff.
        const bool partnerRuffs = IsSeat(partner) && PositionInTrick(partner) == SeatCount() &&
                                  IsAboveStrengthThreshold(code, VoidLikelihood(partner, suit), 60, 65, 70, 75) &&
                                  IsBelowStrengthThreshold(code, VoidLikelihood(partner, kTrumpClass), 45, 40, 40, 35);
        if (!(holders == -1 && (out >= 3 || partnerRuffs))) continue;
      }
      holders = 3;
    }
    --holders;
    if (!all) all = OpponentsMayHoldClass(suit, 55);
    const bool good = out > holders || (all && out >= 1 && holders == 2) || (out >= 2 && holders == 3) ||
                      (image.play.trickNumber > 5 && all && out == 1 && seat != declarer);
    // Holders left unknown give no share to weigh.
    if (!good || holders < 0) continue;

    // A suit that no other seat can hold runs round whatever is out: the safest lead there is.
    float w = holders == 0 ? kNobodyElseHolds
                           : static_cast<float>(out) / static_cast<float>(SeatCount() - 1) * 3.0f /
                                 static_cast<float>(holders);
    if (count == 1) w += 2.0f;
    if (suitGame) {
      const bool fullCard = HoldsCard(block, CardOf(suit, kRankAce)) || HoldsCard(block, CardOf(suit, kRankTen));
      if (!force && !all && fullCard && IsSeat(partner) && partner == NextSeat(seat)) w = 0;
      if (seat != declarer && IsSeat(declarer) && (flags & kSkatHand) == 0 && count >= 2 && fullCard && strong &&
          declarerSuits == 2 && image.playedByClass[declarer][suit] == 0 && !declarerVoidSomewhere &&
          (declarerPlainCards >= 4 || (declarerPlainCards == 3 && count >= 3)))
        w = 0;
    }
    weight[suit] = w;
  }

  int best = -1;
  for (int suit = kKaro; suit <= kKreuz; ++suit)
    if (best < 0 || weight[suit] > weight[best]) best = suit;
  if (IsAboveStrengthThreshold(code, weight[best] * 100.0f, 60, 60, 60, 60)) {
    ApplyPlay(seat, ClassEndInHand(seat, static_cast<std::int16_t>(best)), move_reason::kSafestPlainCard);
    return true;
  }

  // Otherwise the best of the suits that do not look safe.
  int chosen = -1;
  for (int suit = kKaro; suit <= kKreuz; ++suit)
    if (weight[suit] < 1.0f && (chosen < 0 || weight[suit] > weight[chosen])) chosen = suit;
  if (chosen >= 0 && weight[chosen] > 0.0001f) {
    const std::int16_t suit = static_cast<std::int16_t>(chosen);
    std::int16_t place = top[suit] ? ClassEndInHand(seat, suit) : ClassStartInHand(seat, suit);
    if (!top[suit] && seat == declarer && strong && block.row[kRowClassCounts + suit] >= 3 &&
        CountOutstandingOfClass(suit) == 2 &&
        CountHigherOutstanding(seat, block.hand[place + 1]) < CountHigherOutstanding(seat, block.hand[place]))
      ++place;
    ApplyPlay(seat, place, move_reason::kSafestPlainCard);
    return true;
  }
  if (strong) return false;
  return TrickEngine::PlaySafestPlainCard(seat, force);
}

bool SkatEngineRules::ChooseDiscardSuit(std::int16_t seat, bool doubledTop) {
  return ChooseDefenderDiscardSuit(seat) || TrickEngine::ChooseDiscardSuit(seat, doubledTop);
}

bool SkatEngineRules::ChooseDefenderDiscardSuit(std::int16_t seat) {
  if (IsDefender(seat)) {
    const EngineSeatBlock& block = image.seats[seat];
    const std::int32_t trumpSuit = IsSkatSuitGame(RunningFlags()) ? image.gameKind.trumpSuit : kNoTrumpSuit;
    // The highest card of the side suit when it has the given rank and the test lets it go.
    auto discardTop = [&](std::int16_t suit, std::int16_t rank, auto mayGo) {
      if (suit == trumpSuit || block.row[kRowClassCounts + suit] == 0) return false;
      const std::int16_t place = ClassEndInHand(seat, suit);
      if (RankOf(block.hand[place]) != rank || !mayGo(suit)) return false;
      ApplyPlay(seat, place, move_reason::kHighestOfSelection);
      return true;
    };
    auto opponentsCannotHold = [&](std::int16_t suit) { return !OpponentsMayHoldClass(suit, 40); };
    const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
    auto declarerVoid = [&](std::int16_t suit) { return VoidLikelihood(declarer, suit) >= 100; };

    // A 10 or an As nobody can take is as good as the partner's.
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      if (discardTop(suit, kRankTen, opponentsCannotHold) || discardTop(suit, kRankAce, opponentsCannotHold))
        return true;
    const std::int16_t losing = CountLosingCards(seat);
    if (losing == 1 || image.play.trickNumber > 7) {
      for (std::int16_t rank : {kRankKoenig, kRankDame, kRankBube})
        for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
          if (discardTop(suit, rank, opponentsCannotHold)) return true;
    }
    if (losing == 0) {
      for (std::int16_t rank : {kRankAce, kRankTen, kRankKoenig, kRankDame, kRankBube})
        for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
          if (discardTop(suit, rank, declarerVoid)) return true;
    }
  }
  return false;
}

bool SkatEngineRules::DiscardCard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  if (ChooseDiscardSuit(seat, false)) return true;

  // Late in the game, with the declarer to lead on and its trumps enough for the rest, the partner will
  // not get another trick: the points go where they still count.
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  bool lastChance = IsDefender(seat) && image.play.trickNumber > 6 && block.row[kRowClassCounts + kTrumpClass] == 0 &&
                    image.trickLeader == declarer &&
                    CardsPerHand() - image.play.trickNumber - CountOutstandingOfClass(kTrumpClass) <= 1;
  for (std::int16_t suit = kKaro; lastChance && suit <= kKreuz; ++suit)
    if (block.row[kRowClassCounts + suit] != 0 && MayHoldClass(declarer, suit)) lastChance = false;
  for (int place = 0; lastChance && place < kHandPlaces; ++place) {
    const std::int16_t card = block.hand[place];
    if (IsCard(card) && (RankOf(card) == kRankAce || RankOf(card) == kRankTen)) lastChance = false;
  }
  if (lastChance) return PlayMostPointsOfSuit(seat) || GiveFullCardToPartner(seat);
  return GiveFullCardToPartner(seat) || PlayMostPointsOfSuit(seat);
}

bool SkatEngineRules::TakeWithHighTrumpIfSafe(std::int16_t seat, bool fromAce) {
  if (IsSeat(seat) && IsSkatSuitGame(RunningFlags())) {
    const EngineSeatBlock& block = image.seats[seat];
    const std::int16_t suit = static_cast<std::int16_t>(image.gameKind.trumpSuit);
    std::int16_t start = fromAce ? kRankAce : kRankKoenig;

    int bubenAccounted = 0;
    bool holdsBube = false;
    for (std::int16_t bube : kSkatBuben) {
      const bool held = HoldsCard(block, bube);
      holdsBube = holdsBube || held;
      if (held || IsCardGone(bube, false)) ++bubenAccounted;
    }
    // Second in the trick with a Bube still out behind: the As and 10 wait when the trumps are nearly
    // drawn and the seat keeps enough of them.
    if (PositionInTrick(seat) == 2 && bubenAccounted < 4) {
      const std::int16_t trumps = block.row[kRowClassCounts + kTrumpClass];
      const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
      const bool ace = HoldsCard(block, CardOf(suit, kRankAce));
      const bool ten = HoldsCard(block, CardOf(suit, kRankTen));
      if ((out < 2 && (trumps >= 4 || (trumps == 3 && !(ace && ten)))) ||
          (out == 2 && IsMoverStrengthAbove15() && holdsBube && bubenAccounted == 3 && trumps > 3 &&
           (ace || (ten && IsCardGone(CardOf(suit, kRankAce), false)))))
        start = kRankKoenig;
    }

    bool started = false;
    for (std::int16_t rank : kTrumpSuitOrder) {
      started = started || rank == start;
      if (!started) continue;
      const std::int16_t place = PlaceOfCard(seat, CardOf(suit, rank));
      if (place < 0) continue;
      ApplyPlay(seat, place, move_reason::kTopValueTrump);
      return true;
    }
  }
  return PlayLowestOfClass(seat, kTrumpClass);
}

bool SkatEngineRules::TryGiveTenOnLongSuit(std::int16_t seat, std::int16_t rankLimit) {
  if (!IsDefender(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int32_t trumpSuit = IsSkatSuitGame(RunningFlags()) ? image.gameKind.trumpSuit : kNoTrumpSuit;
  std::int16_t suits[4] = {};
  std::int16_t places[4] = {};
  std::int16_t count = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == trumpSuit || block.row[kRowClassCounts + suit] <= 2) continue;
    if (!HoldsCard(block, CardOf(suit, kRankTen)) || HoldsCard(block, CardOf(suit, kRankAce))) continue;
    if (OpponentsMayHoldClass(suit, 50)) continue;
    suits[count] = suit;
    places[count] = ClassStartInHand(seat, suit);
    ++count;
  }
  if (count == 0) return false;

  BeginTrial();
  const bool underAce = LeadUnderAce(seat, true);
  const std::int16_t firstCard = image.play.trickCards[seat];
  const std::int16_t firstPlace = trialPlace;
  const std::int16_t firstReason = trialReason;
  EndTrial(seat);
  if (!underAce) return PlayLowestOfSelection(seat, count, suits, places);

  BeginTrial();
  const bool low = PlayLowestOfSelection(seat, count, suits, places);
  const std::int16_t secondCard = image.play.trickCards[seat];
  const std::int16_t secondPlace = trialPlace;
  const std::int16_t secondReason = trialReason;
  EndTrial(seat);
  if (low) {
    if (RankPosition(secondCard) >= rankLimit) return false;
    if (SkatCardPoints(secondCard) < SkatCardPoints(firstCard)) {
      ApplyPlay(seat, secondPlace, secondReason);
      return true;
    }
  }
  ApplyPlay(seat, firstPlace, firstReason);
  return true;
}

bool SkatEngineRules::DiscardHighCardLate(std::int16_t seat) {
  if (!IsDefender(seat) || PositionInTrick(seat) != SeatCount() || !IsMoverStrengthAbove15()) return false;
  // The declarer's trumps take the remaining tricks but one at most: a full card now is not lost later.
  const std::int16_t trumps = LikelyMinClassCount(static_cast<std::int16_t>(image.declarerSeat), kTrumpClass);
  if (trumps < 2 || CountTricksLeft() - 1 - trumps > 1) return false;
  return DiscardCardOfRank(seat, kRankTen, true) || DiscardCardOfRank(seat, kRankAce, true);
}
