// The Skat trump rules: which Bube a seat puts on a trump trick, when a strong seat ruffs early or
// overtakes cheaply, when it draws the last trumps, and the tests that read the trump tricks gone by (is
// the partner able to take a trump trick, is the winning trump cheap to ruff over, what the declarer has
// shown of its side suits).
#include "players/skat/skat_engine.h"

namespace {

// Compared directly with led cards, hand cards and trick records, so it has to agree with the
// engine's card numbering.
constexpr std::int16_t kPikBubeCard = 20;

}  // namespace

// Plays the seat's lowest Bube, not its highest trump. Without a Bube nothing is played and false
// comes back, so a caller can fall back on another card.
bool SkatEngineRules::PlayHighTrumpOnly(std::int16_t seat) {
  // The trumps are held upward with the Buben last: the first Bube is the lowest.
  for (int k = 0; k < HeldOfClass(seat, kTrumpClass); ++k) {
    const std::int16_t card = CardFromBottom(seat, kTrumpClass, k);
    if (IsCardBube(card)) return PlayOwnCard(seat, card, move_reason::kHighGradeTrump);
  }
  return false;
}

// Second seat behind a declarer who led the Kreuz- or Pik-Bube: the seat gives up its Karo-Bube,
// which cannot beat the led card, and keeps its other trump. Every condition must hold before a
// card is played.
bool SkatEngineRules::TakeWithTrumpOverPartner(std::int16_t seat, std::int16_t ledCard) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || !IsSkatSuitGame(RunningFlags())) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t declarer = Declarer();
  // Exactly two trumps, one of them a Bube and that one the Karo-Bube. This is what makes the
  // final PlayHighTrumpOnly certain to pick the Karo-Bube.
  if (HeldOfClass(seat, kTrumpClass) != 2 || block.row[kRowRankCounts + 3] != 1 || !HoldsCard(block, kKaroBube))
    return false;
  if (image.trickLeader != declarer || PositionInTrick(seat) != 2) return false;
  if (ledCard != kKreuzBube && ledCard != kPikBubeCard) return false;
  // Both top Buben must be marked played while the Herz-Bube is still unplayed.
  if (CountPlayedTrumps() > 5 || !IsPlayed(kKreuzBube) || !IsPlayed(kPikBubeCard) || IsPlayed(kHerzBube)) return false;
  // The declarer drew the other top Bube itself before: it is running out of high trumps.
  const std::int16_t other = ledCard == kKreuzBube ? kPikBubeCard : kKreuzBube;
  bool ledBefore = false;
  // The bound leaves out the trick in progress, so the present lead cannot count as the earlier
  // one.
  for (int t = 0; t + 1 < TrickNumber() && t < kMaxTricks; ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    if (trick.leader == declarer && trick.cards[declarer] == other) ledBefore = true;
  }
  // The trump ace must not have been played yet, and below the partner must still be able to hold
  // a trump.
  if (!ledBefore || IsPlayed(CardOf(image.gameKind.trumpSuit, kRankAce))) return false;
  const std::int16_t partner = PresumedPartner();
  if (!IsSeat(partner) || !MayHoldClass(partner, kTrumpClass)) return false;
  return PlayHighTrumpOnly(seat);
}

// For the third seat with exactly two trumps that has not played one so far. In each accepted case
// the declarer's Bube outranks the one put on, so the seat parts with a Bube and keeps its other
// trump.
bool SkatEngineRules::TakeWithBubeLate(std::int16_t seat, std::int16_t ledCard) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || !IsSkatSuitGame(RunningFlags())) return false;
  if (PositionInTrick(seat) != 3 || HeldOfClass(seat, kTrumpClass) != 2) return false;
  if (image.playedByClass[seat][kTrumpClass] != 0) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t declarer = Declarer();
  const std::int16_t partner = PresumedPartner();
  const std::int16_t declarerCard = CardInTrick(declarer);
  const std::int16_t partnerCard = CardInTrick(partner);
  bool play = false;
  // The Herz-Bube is tested first. With Herz- and Karo-Bube together this condition decides, yet
  // PlayHighTrumpOnly puts on the Karo-Bube as the lower one.
  if (HoldsCard(block, kHerzBube)) {
    play = ledCard == kPikBubeCard && CountPlayedTrumps() <= 3 && image.trickLeader == declarer;
  } else if (HoldsCard(block, kKaroBube)) {
    const bool topBubeLed = (ledCard == kPikBubeCard || ledCard == kKreuzBube) && declarerCard == ledCard;
    // A ten from the partner is enough; a König counts only once the trump ten has been played.
    const bool tenOrKoenig = IsCard(partnerCard) && (RankOf(partnerCard) == kRankTen ||
                                                     (RankOf(partnerCard) == kRankKoenig &&
                                                      IsPlayed(CardOf(image.gameKind.trumpSuit, kRankTen))));
    // Two separate grounds: a bid above 24 with a top Bube led by the declarer and no Bube from
    // the partner, or the declarer's Pik-Bube with a valuable partner card, whatever the bid.
    play = (skat.currentBid > 24 && topBubeLed && !IsCardBube(partnerCard)) ||
           (declarerCard == kPikBubeCard && tenOrKoenig);
  }
  return play && PlayHighTrumpOnly(seat);
}

// Third seat with at least two Buben: tries its trumps from the lowest up, so the trick is taken
// with the least trump that can win it.
bool SkatEngineRules::OvertakeTrumpInThirdPosition(std::int16_t seat, std::int16_t winningCard) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || !IsSkatSuitGame(RunningFlags())) return false;
  if (PositionInTrick(seat) != 3 || image.seats[seat].row[kRowRankCounts + 3] < 2) return false;
  for (int k = 0; k < HeldOfClass(seat, kTrumpClass); ++k) {
    const std::int16_t card = CardFromBottom(seat, kTrumpClass, k);
    // The first trump that wins decides alone. If no higher one is out against it, the method
    // returns false without trying the next, since the trumps above it would be master as well.
    if (!Outranks(card, winningCard)) continue;
    // A trump that is master anyway is kept for a trick it alone can take.
    return CountHigherOutstanding(seat, card) > 0 && PlayOwnCard(seat, card, move_reason::kTakeSensibly);
  }
  return false;
}

bool SkatEngineRules::PlayGrandDefenceBube(std::int16_t, std::int16_t, std::int16_t) { return false; }

// From trick 6 on, gives up the lowest Bube in a trick led by the declarer, when the suits the
// opponents cannot be expected to hold leave few uncertain tricks. A set flag or a set takeFlag
// rules it out.
bool SkatEngineRules::DrawTrumpsLate(std::int16_t seat, bool flag) {
  if (!IsSeat(seat)) return false;
  const std::int16_t buben = image.seats[seat].row[kRowRankCounts + 3];
  const std::int16_t declarer = Declarer();
  if (buben == 0 || flag || TrickNumber() <= 5 || image.trickLeader != declarer || positionAnalysis.takeFlag != 0)
    return false;
  const std::int16_t partner = PresumedPartner();
  int safeOut = 0;
  int safeHeld = 0;
  bool open = false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    // Suits that pass this test add their outstanding and held cards to the two totals. Any other
    // suit can only set open: at most two of its cards played, and the seat or its partner still
    // in it.
    if (!OpponentsMayHoldClass(suit, 60)) {
      safeOut += CountOutstandingOfClass(suit);
      safeHeld += HeldOfClass(seat, suit);
    } else if (CountPlayedOfClass(suit) <= 2 &&
               (HeldOfClass(seat, suit) > 0 || (IsSeat(partner) && EstimatedClassCount(partner, suit) > 0))) {
      open = true;
    }
  }
  // Needs at least 40 points in the declarer's tricks and at least one card in the counted suits.
  if (!IsSeat(declarer) || image.play.pointsTaken[declarer] < 40 || (safeOut == 0 && safeHeld == 0)) return false;
  const int larger = safeOut > safeHeld ? safeOut : safeHeld;
  // With 4 tricks left, a larger count of 1 and one Bube, 4 - 1 - 1 = 2 and the Bube goes. With 5
  // tricks left the result is 3 and it stays, unless a suit is open.
  if (open || CountTricksLeft() - larger - buben <= 2) return PlayHighTrumpOnly(seat);
  return false;
}

// Ruffs a side-suit lead in the first five tricks with the trump next below the ace, so the ace
// itself stays in hand.
bool SkatEngineRules::TryOvertakeInSuitGame(std::int16_t seat, std::int16_t ledCard) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || !IsSkatSuitGame(RunningFlags()) || TrickNumber() > 5)
    return false;
  const EngineSeatBlock& block = image.seats[seat];
  int bubenPlayed = 0;
  for (std::int16_t bube : kSkatBuben) bubenPlayed += IsPlayed(bube) ? 1 : 0;
  // Either the seat holds both top Buben or at least two Buben are gone; otherwise too many could
  // still stand above its trumps.
  if (!(HoldsCard(block, kPikBubeCard) && HoldsCard(block, kKreuzBube)) && bubenPlayed < 2) return false;
  const std::int16_t ace = CardOf(image.gameKind.trumpSuit, kRankAce);
  if (!HoldsCard(block, ace) || IsTrump(ledCard)) return false;
  const std::int16_t trumps = HeldOfClass(seat, kTrumpClass);
  const std::int16_t played = CountPlayedTrumps();
  // Six trumps are needed before any has been played, five once three are gone. With one or two
  // played the answer is no, however long the holding.
  if (!((played == 0 && trumps >= 6) || (played >= 3 && trumps >= 5))) return false;
  // From nine, König and ace the König is played. If the ace is the lowest trump there is no card
  // below it and the method declines.
  const std::int16_t below = CardBelowInTrumpSuit(seat, ace);
  return IsCard(below) && PlayOwnCard(seat, below, move_reason::kTryToTake);
}

// Answers a Bube lead while holding exactly four trumps with a Bube among them and at most two
// trumps played. Unlike its neighbours it does not ask for a suit game.
bool SkatEngineRules::TakeWithBubeEarly(std::int16_t seat, std::int16_t ledCard) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || !IsCardBube(ledCard)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t buben = block.row[kRowRankCounts + 3];
  if (HeldOfClass(seat, kTrumpClass) != 4 || buben == 0 || CountPlayedTrumps() > 2) return false;
  // With two or more Buben the seat only goes in if it can beat the led Bube; TrumpTrickPlain then
  // chooses the card.
  if (buben >= 2) return CanSeatToMoveBeat(ledCard) && TrumpTrickPlain(seat, ledCard);
  if (ledCard != kKaroBube) return false;
  // Just one Bube is held here, so it is the highest of the four trumps and PlayHighestOfClass
  // lays it over the Karo-Bube. The Pik-Bube is used only once the Herz-Bube is gone.
  if (HoldsCard(block, kHerzBube) || (IsPlayed(kHerzBube) && HoldsCard(block, kPikBubeCard)))
    return PlayHighestOfClass(seat, kTrumpClass);
  // Otherwise the Bube is kept and the second-lowest trump goes, but not a ten: nine, König, ten,
  // Bube gives the König, while nine, ten, ace, Bube gives the nine.
  const std::int16_t second = CardFromBottom(seat, kTrumpClass, 1);
  const std::int16_t card =
      IsCard(second) && RankOf(second) == kRankTen ? CardFromBottom(seat, kTrumpClass, 0) : second;
  return PlayOwnCard(seat, card, move_reason::kNamedCard);
}

// In the first four tricks of a suit game, with takeFlag set and exactly two Buben, plays the
// trump just below the seat's ace or ten and holds the high card back.
bool SkatEngineRules::PlayTrumpBelowAceOrTen(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || positionAnalysis.takeFlag == 0) return false;
  if (TrickNumber() > 4 || !IsSkatSuitGame(RunningFlags())) return false;
  const EngineSeatBlock& block = image.seats[seat];
  // The pair may contain the Karo-Bube only together with the Kreuz-Bube.
  if (block.row[kRowRankCounts + 3] != 2 || (HoldsCard(block, kKaroBube) && !HoldsCard(block, kKreuzBube)))
    return false;
  const std::int16_t points = SkatCardPoints(card);
  // The given card must be worth 0 or 3 points: a seven, eight, nine or Dame.
  if (!IsCard(card) || (points != 0 && points != 3)) return false;
  const std::int16_t suit = static_cast<std::int16_t>(image.gameKind.trumpSuit);
  const std::int16_t ace = CardOf(suit, kRankAce);
  const std::int16_t ten = CardOf(suit, kRankTen);
  const bool holdsAce = HoldsCard(block, ace);
  const bool holdsTen = HoldsCard(block, ten);
  const std::int16_t trumps = HeldOfClass(seat, kTrumpClass);
  std::int16_t head = kNoCard;
  // With five or more trumps exactly one of ace and ten must be held; with four only the ace
  // without the ten will do. Nine, König, ace and two Buben make the ace the head, and the König
  // is played.
  if (trumps >= 5 && holdsAce != holdsTen) head = holdsAce ? ace : ten;
  if (trumps == 4 && holdsAce && !holdsTen) head = ace;
  const std::int16_t below = IsCard(head) ? CardBelowInTrumpSuit(seat, head) : kNoCard;
  return IsCard(below) && PlayOwnCard(seat, below, move_reason::kNamedCard);
}

// Gives kNoCard both when the card is the seat's lowest trump and when the seat does not hold it,
// so callers must test the result before playing it.
std::int16_t SkatEngineRules::CardBelowInTrumpSuit(std::int16_t seat, std::int16_t card) const {
  // The trumps are held upward, the Buben last: the card before it in the hand is the next lower one.
  std::int16_t below = kNoCard;
  for (int k = 0; k < HeldOfClass(seat, kTrumpClass); ++k) {
    const std::int16_t held = CardFromBottom(seat, kTrumpClass, k);
    // The comparison has to come before below is updated, or the card itself would be returned.
    if (held == card) return below;
    if (!IsCardBube(held)) below = held;
  }
  return kNoCard;
}

// Decides whether to ruff a suit that the next seat has led, and how high. It needs both risk
// flags and more than one card of the led class already played; false means no card was played.
bool SkatEngineRules::CheckLedSuitHistory(std::int16_t seat, std::int16_t trumpsOut, std::int16_t trickPoints,
                                          std::int16_t, bool ledRisk, bool trumpRisk) {
  if (!IsSeat(seat) || !ledRisk || !trumpRisk) return false;
  const std::int16_t ledClass = CardClass(CardInTrick(image.trickLeader));
  if (ledClass < 0 || CountPlayedOfClass(ledClass) <= 1) return false;
  // The seat after this one has led the suit before: it will be led again, and ruffed then.
  const std::int16_t next = NextSeat(seat);
  bool ledByNext = false;
  // This bound reaches the index of the trick in progress, one further than the loops here that
  // test t + 1.
  for (int t = 0; t < TrickNumber() && t < kMaxTricks; ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    if (trick.leader == next && CardClass(trick.cards[next]) == ledClass) ledByNext = true;
  }
  if (!ledByNext) return false;
  // Up to 9 points the lowest trump is enough. A richer trick is ruffed only with more trumps than
  // are out, or with a partner strong in trumps.
  if (trickPoints <= 9) return PlayLowestOfClass(seat, kTrumpClass);
  if (HeldOfClass(seat, kTrumpClass) <= trumpsOut && !IsPartnerTrumpStrong()) return false;
  std::int16_t sure = 0;
  std::int16_t probable = 0;
  std::int16_t count = 0;
  std::int16_t rounds = 0;
  AnalyseTrumps(seat, sure, probable, count, rounds);
  // Only sure and rounds decide here: more sure winners than rounds allow the highest trump.
  // Failing that, two or more Buben give the lowest Bube, and otherwise the lowest trump goes.
  if (sure > rounds) return PlayHighestOfClass(seat, kTrumpClass);
  if (image.seats[seat].row[kRowRankCounts + 3] > 1) return PlayHighTrumpOnly(seat);
  return PlayLowestOfClass(seat, kTrumpClass);
}

// Answers 0 or -1 for a trump card, from what the partner has shown in earlier tricks led by the
// declarer; it plays nothing itself.
std::int16_t SkatEngineRules::DecideTrumpSubstitution(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || !IsTrump(card)) return -1;
  const std::int16_t partner = PresumedPartner();
  // Comes before the Bube test, so with a partner certainly out of trumps even a Bube gets 0.
  if (IsCertainlyVoid(partner, kTrumpClass)) return 0;
  if (IsCardBube(card)) return -1;
  int bubenGone = 0;
  for (std::int16_t bube : kSkatBuben) bubenGone += IsPlayed(bube) ? 1 : 0;

  // How the partner answered the declarer's trump leads shows what it still holds.
  const std::int16_t declarer = Declarer();
  const std::int16_t suit = static_cast<std::int16_t>(image.gameKind.trumpSuit);
  bool highBubeShown = bubenGone == 4;
  bool fullTrumpOnBube = false;
  for (int t = 0; t + 1 < TrickNumber() && t < kMaxTricks && IsSeat(partner) && IsSeat(declarer); ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    if (trick.leader != declarer) continue;
    const std::int16_t led = trick.cards[declarer];
    const std::int16_t answer = trick.cards[partner];
    if (!IsTrump(led)) continue;
    // The partner put the Kreuz-Bube on a Karo-Bube or plain trump, or the Pik-Bube. For the
    // latter the Kreuz-Bube must be played by now, not necessarily at the time of that trick.
    if ((led == kKaroBube || !IsCardBube(led)) &&
        (answer == kKreuzBube || (answer == kPikBubeCard && IsPlayed(kKreuzBube))))
      highBubeShown = true;
    // A trump ace given to the declarer's Bube counts at once. A ten counts if the ace is gone or
    // some Bube is still unplayed.
    if (IsCardBube(led) && IsCard(answer) && SuitOf(answer) == suit && !IsCardBube(answer)) {
      if (RankOf(answer) == kRankAce) fullTrumpOnBube = true;
      if (RankOf(answer) == kRankTen && (IsPlayed(CardOf(suit, kRankAce)) || bubenGone < 4)) fullTrumpOnBube = true;
    }
  }
  if (!highBubeShown) return -1;
  if (!IsSkatSuitGame(RunningFlags())) return 0;
  // With two Buben gone and two higher trumps still out the sum is 4, which gives 0. Any other sum
  // needs the full trump shown above.
  if (bubenGone + CountHigherOutstanding(seat, card) == 4 || fullTrumpOnBube) return 0;
  return -1;
}

// Plays nothing; it judges a trump in a suit game, first by the card itself and then by what
// declarer and partner showed in tricks the declarer led and won.
bool SkatEngineRules::IsTrumpLeadCheap(std::int16_t seat, std::int16_t card, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass != kTrumpClass || !IsSkatSuitGame(RunningFlags()) || !IsCard(card)) return false;
  if ((RankOf(card) == kRankTen || RankOf(card) == kRankKoenig) && CountHigherOutstanding(seat, card) > 1 &&
      CountPlayedTrumps() < 6)
    return true;
  const std::int16_t declarer = Declarer();
  const std::int16_t partner = PresumedPartner();
  if (!IsSeat(declarer) || !IsSeat(partner)) return false;
  std::int16_t d = kNoCard;
  std::int16_t p = kNoCard;
  for (int t = 0; t + 1 < TrickNumber() && t < kMaxTricks; ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    if (trick.leader != declarer || trick.winner != declarer) continue;
    const std::int16_t own = trick.cards[declarer];
    // d keeps the first ten or ace the declarer led in such a trick, while p below is replaced
    // whenever the partner gave more points to a trump lead; at equal points the earlier answer
    // stays.
    if (!IsCard(d) && IsCard(own) && (RankOf(own) == kRankTen || RankOf(own) == kRankAce)) d = own;
    const std::int16_t answer = trick.cards[partner];
    if (IsTrump(own) && IsCard(answer) && (!IsCard(p) || SkatCardPoints(answer) > SkatCardPoints(p))) p = answer;
  }
  if (!IsCard(p)) return false;
  // With one higher trump out above p and two above d the answer is true. Without d, p must be a
  // ten or ace with nothing higher out.
  if (IsCard(d)) return CountHigherOutstanding(seat, p) <= CountHigherOutstanding(seat, d);
  return SkatCardPoints(p) > 5 && CountHigherOutstanding(seat, p) == 0;
}

// Sums up the side-suit cards the declarer has played in finished tricks. All four results are
// cleared first, so they are 0 even without a valid declarer.
void SkatEngineRules::CountDeclarerSuitHistory(std::int16_t& suits, std::int16_t& voids, std::int16_t& cards,
                                               std::int16_t& mask) {
  suits = voids = cards = mask = 0;
  const std::int16_t declarer = Declarer();
  if (!IsSeat(declarer)) return;
  for (int t = 0; t + 1 < TrickNumber() && t < kMaxTricks; ++t) {
    const std::int16_t card = image.play.tricks[t].cards[declarer];
    if (!IsCard(card) || IsTrump(card)) continue;
    // Counts cards, not suits, whether led or thrown off: two Karo and one Herz give cards 3 and
    // suits 2, with one mask bit per suit.
    ++cards;
    mask = static_cast<std::int16_t>(mask | (1 << SuitOf(card)));
  }
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if ((mask & (1 << suit)) != 0) ++suits;
    // Voids do not depend on the mask: a side suit the declarer never played counts too if it is
    // certainly void there.
    if (IsSideSuit(suit) && IsCertainlyVoid(declarer, suit)) ++voids;
  }
}
