// The V4 Skat card choice and its leads: the turn of a seat (the declarer's own masks swapped in for its
// choice), the declarer's and the defenders' lead cascades, and the lead rules of the V4 branch.
#include <algorithm>

#include "builds/v4/skat_v4_engine.h"

using namespace move_reason;

namespace {

// 7, 8, 9, Dame or König: a card below the 10 of a side suit.
bool BelowTen(std::int16_t card) { return IsCard(card) && RankOf(card) != kRankTen && RankOf(card) != kRankAce; }

}  // namespace

// --- The turn.

void SkatV4Engine::ChooseAndPlayCard(std::int16_t seat, bool& claim) {
  // Set before the seat check, so that a caller handing in an invalid seat still gets a defined
  // answer.
  claim = false;
  if (!IsSeat(seat)) return;
  // The swap has to come before the evaluation and the analysis, since the choice is to rest on
  // the same masks as they do. Its result is kept because the restoring call at the end needs it;
  // a return added in between would skip that call.
  const bool declarer = UseDeclarerMasks(seat);
  EvaluateHand(image.seats[seat], image.gameKind.trumpSuit, image.gameKind.flags, seat, true);
  AnalysePosition(seat);
  const std::int16_t trick = image.play.trickNumber;
  // Tricks 1 to 3 are the opening, and the middle runs up to the trick before LatePhaseTrick(). If
  // that were 8, tricks 4 to 7 would be middle ones and trick 8 the first of the end.
  if (trick <= 3) {
    ChooseOpeningCard(seat);
  } else if (trick < LatePhaseTrick()) {
    ChooseMiddleCard(seat);
  } else {
    ChooseEndCard(seat);
  }
  // A trial left running only noted a card.
  if (trialMode != 0) EndTrial(seat);
  // The masks as they now stand are the declarer's own again, on every way out.
  RestorePublicMasks(declarer);
}

// --- The declarer leads.

bool SkatV4Engine::ChooseLeadCard() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  // A rule tests and plays in one call, and true means that a card has gone. The order is
  // therefore the priority, and no further rule may be asked after a true answer.
  if (PlayTrumpLead(s) || DrawTrumpsWithHighTrump(s, true, true)) return true;
  std::int16_t n = 0;
  bool strong = false;
  // Both out values are still read after a false answer: strong shuts out the next rule, and n
  // goes into the late-trick test and the sure-card test.
  if (ChooseTrumpPlay(s, n, strong)) return true;
  if (!strong && LeadSuitForDefence(s)) return true;
  const std::int16_t t = TrickNumber();
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  // With n = 1 this asks for trick 8 or later and a hand without trumps. With n = 0 it does not
  // pass, since no trump count lies below it.
  if (t > 7 && trumps < n && t >= 9 - n && LeadSafestPlainCard(s, true)) return true;

  const std::int16_t losing = CountLosingCards(s);
  // The trial lets the rule name its card without playing it, so that the value can be weighed
  // first. A sure card under 10 points is played; a 10 or an As also needs fewer than three losing
  // cards, a risk in its class or n at 0. For an As with three losing cards, no risk and n = 2,
  // the rule is asked again with false instead.
  const Trial sure = skat_play::RunTrial(*this, s, [&] { return PlaySureCard(s, true); });
  if (sure.found) {
    if (CardPoints(sure.card) < 10 || losing < 3 || Risk(CardClass(sure.card)) || n == 0) {
      if (skat_play::PlayTrialCard(*this, s, sure)) return true;
    } else if (PlaySureCard(s, false)) {
      return true;
    }
  }
  if (LeadBesideAceSuits(s, false)) return true;
  if (IsSkatGrand(RunningFlags()) && LeadLongSuitWithoutAceInGrand(s)) return true;
  if (LeadSafestPlainCard(s, false) || PlaySingleAceEarly(s, false)) return true;

  // Only a trial again, because the place of the low card in the hand decides whether its
  // neighbour is played instead.
  const Trial low = skat_play::RunTrial(*this, s, [&] { return LeadLowCard(); });
  if (low.found) {
    // Under the 10 and König of a long suit whose As is still out, the card above the low one goes.
    const std::int16_t suit = CardClass(low.card);
    const bool guarded = trumps <= 1 && suit >= kKaro && suit <= kKreuz && HeldOfClass(s, suit) > 2 &&
                         Holds(s, CardOf(suit, kRankTen)) && Holds(s, CardOf(suit, kRankKoenig)) &&
                         !IsPlayed(CardOf(suit, kRankAce));
    // The place after the low card may lie beyond the hand array or be empty. In both cases there
    // is no card above, and the low card itself is played.
    const std::int16_t above = low.place + 1 < kHandPlaces ? image.seats[s].hand[low.place + 1] : kNoCard;
    if (guarded && IsCard(above)) {
      ApplyPlay(s, static_cast<std::int16_t>(low.place + 1), low.reason);
      return true;
    }
    if (skat_play::PlayTrialCard(*this, s, low)) return true;
  }
  return PlayLowestPlainCard(s) || PlayLastTrumps(s) || PlayLowestTrump(s);
}

// --- A defender leads in a suit game.

bool SkatV4Engine::ChooseDefenderLead() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  std::int16_t n = 0;
  bool strong = false;
  if (PlayTrumpLead(s) || ChooseTrumpPlay(s, n, strong)) return true;
  const std::int16_t t = TrickNumber();
  const std::int16_t declarer = Declarer();
  // With three seats the declarer then plays second and the partner last, so the partner can still
  // answer the declarer's card. In the other branch the declarer plays last.
  if (NextSeat(s) == declarer) {
    // With no trump out, or no risk in the trump class, the plain suits come first. A suit with
    // nothing below the 10 is admitted only with at most one losing card.
    if ((TrumpsOut() == 0 || !Risk(kTrumpClass)) &&
        (LeadFromUnriskySideSuit(s, CountLosingCards(s) <= 1) || LeadSafestPlainCard(s, false)))
      return true;
    if (ReturnPartnerLead(s) || ReturnPartnerLeadEarly(s) || RepeatCashedAceSuit(s) || LeadSuitPartnerIsVoidIn(s) ||
        LeadLongSideSuit(s, true) || PlaySingleAceEarly(s, false) || LeadSuitPartnerCanTake(s))
      return true;
    // Both branches share three rules and differ in their order. Within 11 points of the next
    // target, the value of an As, the safest plain card is tried first; otherwise it comes last,
    // after a fourth rule that only the other branch asks.
    if (image.seats[s].row[kRowRankCounts + 0] > 0 && PointsToNextTarget(s) <= 11) {
      if (LeadSafestPlainCard(s, false) || LeadLongSideSuit(s, false) || LeadBesideAceSuits(s, false)) return true;
    } else if (LeadLongSideSuit(s, false) || LeadBesideAceSuits(s, false) || LeadSuitAfterFourthTrick(s) ||
               LeadSafestPlainCard(s, false)) {
      return true;
    }
    if (PlaySureCard(s, t > 7) || LeadFromUnriskySideSuit(s, false)) return true;
  } else {
    if (LeadSingleSideAce(s) || LeadMarkedSingletonSuit(s) || LeadShortestSideSuitForPartner(s)) return true;
    if (CountTricksLedBy(s) == 0 && LeadFromShortSuitWithoutHonours(s)) return true;
    if (LeadSuitForDefence(s) || LeadSuitAfterFourthTrick(s) || LeadSafestPlainCard(s, false)) return true;
    // Tricks are numbered from 1 but stored from 0, so the previous one has index t - 2: in trick
    // 5 that is tricks[3]. The lower limit on t keeps trick 1 from reading index -1.
    if (t >= 2 && t - 2 < kMaxTricks && IsSeat(declarer)) {
      const TrickRecord& previous = image.play.tricks[t - 2];
      const std::int16_t own = previous.cards[s];
      const std::int16_t declarers = previous.cards[declarer];
      // The seat led that trick, so a declarer's card of another class shows that he could not
      // follow. The same class is then led once more.
      if (previous.leader == s && IsCard(own) && IsCard(declarers) && CardClass(declarers) != CardClass(own) &&
          LeadLowestNineToKing(s, CardClass(own)))
        return true;
    }
    if (PlaySureCard(s, !MayHoldClass(declarer, kTrumpClass)) || LeadFromShortSuitWithoutHonours(s)) return true;
  }
  if (LeadLowCard()) return true;
  const Trial low = skat_play::RunTrial(*this, s, [&] { return PlayLowestPlainCard(s); });
  if (low.found) {
    // If even the lowest plain card is a 10 or an As, the lowest trump goes in its place. Without
    // a trump in hand the valuable card is played after all.
    if (CardPoints(low.card) > 9 && HeldOfClass(s, kTrumpClass) > 0) return PlayLowestTrump(s);
    return skat_play::PlayTrialCard(*this, s, low);
  }
  return PlaySureCard(s, true) || DrawTrumpsWithHighTrump(s, true, true) || PlayLastTrumps(s) || PlayLowestTrump(s);
}

// --- Lead rules.

bool SkatV4Engine::LeadSafestPlainCard(std::int16_t s, bool flag) {
  if (!IsSeat(s)) return false;
  const std::int16_t code = image.seats[s].row[kRowStrength];
  const std::int16_t partner = PresumedPartner();
  const bool suitGame = IsSkatSuitGame(RunningFlags());
  const bool isDeclarer = s == Declarer();
  const int others = SeatCount() - 1;
  // A skipped suit keeps its 0 and cannot be chosen, since both searches below ask for more than
  // 0.
  float chance[4] = {};
  bool sure[4] = {};
  for (std::int16_t i = kKaro; i <= kKreuz; ++i) {
    if (!IsSideSuit(i) || HeldOfClass(s, i) == 0) continue;
    sure[i] = HoldsSureTopCard(i);
    if (!sure[i] && (flag || OpponentsMayHoldClass(i, 70))) continue;
    const std::int16_t out = CountOutstandingOfClass(i);
    std::int16_t r = 0;
    bool some = false;
    bool all = CountPossibleHolders(r, some, i);
    // With flag set, an incomplete count passes only with r at -1 and either three cards out or
    // the partner's signal: he plays last, is probably void in the suit and probably still has
    // trumps. The holders are then assumed to be 3, which the decrement below turns into 2.
    if (!all) {
      if (flag) {
        const bool partnerSignal =
            IsSeat(partner) && PositionInTrick(partner) == SeatCount() &&
            IsAboveStrengthThreshold(code, VoidLikelihood(partner, i), 60, 65, 70, 75) &&
            IsBelowStrengthThreshold(code, VoidLikelihood(partner, kTrumpClass), 45, 40, 40, 35);
        if (r != -1 || !(out >= 3 || partnerSignal)) continue;
      }
      r = 3;
    }
    --r;
    if (!all) all = OpponentsMayHoldClass(i, 55);
    // No other seat holds the suit: it comes through as surely as it can.
    const int holders = std::max<int>(r, 1);
    // After the decrement, r = 2 passes with three cards out because 2 < 3. With one or two cards
    // out it passes only if all is set.
    bool ok = r < out || (all && out > 0 && r == 2) || (out >= 2 && r == 3);
    if (TrickNumber() > 5 && all && out == 1 && !isDeclarer) ok = true;
    if (sure[i]) {
      if (!ok) continue;
      // With three seats, three cards out and two holders give 3/2 * 3/2 = 2.25; a singleton
      // raises that to 4.25.
      chance[i] = static_cast<float>(out) / static_cast<float>(others) * (3.0f / static_cast<float>(holders));
      if (HeldOfClass(s, i) == 1) chance[i] += 2.0f;
      // This also wipes out the singleton bonus. With the partner next, the declarer of a
      // three-seat game plays last and could trump the As or 10 after seeing both other cards.
      if (!flag && !all && suitGame && (Holds(s, CardOf(i, kRankAce)) || Holds(s, CardOf(i, kRankTen))) &&
          IsSeat(partner) && partner == NextSeat(s))
        chance[i] = 0.0f;
    } else {
      // The scale keeps these suits far below the sure ones: four cards out give 0.02, while a
      // sure suit with one card out and two holders gets 0.75 at three seats.
      chance[i] = static_cast<float>(out) / 200.0f;
    }
  }
  std::int16_t best = -1;
  // The comparison is strict, so equal chances leave the choice with the first suit from Karo up.
  for (std::int16_t i = kKaro; i <= kKreuz; ++i)
    if (chance[i] > 0.0f && (best < 0 || chance[i] > chance[best])) best = i;
  // A suit without a sure top card reaches only a few hundredths and stays far below 60, so the
  // highest card can be led here without looking at sure again.
  if (best >= 0 && IsAboveStrengthThreshold(code, 100.0f * chance[best], 60, 60, 60, 60))
    return PlayOwnCard(s, CardFromTop(s, best, 0), kSafestPlainCard);
  // The best chance below 1.0 instead.
  std::int16_t below = -1;
  for (std::int16_t i = kKaro; i <= kKreuz; ++i)
    if (chance[i] < 1.0f && chance[i] > 0.0001f && (below < 0 || chance[i] > chance[below])) below = i;
  if (below < 0) return !IsMoverStrengthAbove15() && TrickEngine::PlaySafestPlainCard(s, flag);
  // A sure suit is led from the top. In an unsure one the lowest card goes, so that no high card
  // is spent on a trick that may be lost.
  return PlayOwnCard(s, sure[below] ? CardFromTop(s, below, 0) : CardFromBottom(s, below, 0), kSafestPlainCard);
}

// The first suit from Karo up that passes is played, without comparing it with later ones. With
// allowHigh false its lowest card must be below the 10, so a suit of only As and 10 is passed
// over.
bool SkatV4Engine::LeadFromUnriskySideSuit(std::int16_t s, bool allowHigh) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(s, suit) == 0 || Risk(suit)) continue;
    if (!allowHigh && !BelowTen(CardFromBottom(s, suit, 0))) continue;
    // While the declarer of a suit game may still trump, the lowest card goes, so that he gains
    // little by it. Otherwise the highest is led.
    const bool low = IsSkatSuitGame(RunningFlags()) && MayHoldClass(Declarer(), kTrumpClass);
    return PlayOwnCard(s, low ? CardFromBottom(s, suit, 0) : CardFromTop(s, suit, 0), kSuitDeclarerLacks);
  }
  return false;
}

bool SkatV4Engine::LeadSuitPartnerIsVoidIn(std::int16_t s) {
  const std::int16_t partner = PresumedPartner();
  const std::int16_t opponent = FirstOpponent();
  if (TrickNumber() <= 3 || !IsSeat(partner)) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(s, suit) == 0 || !IsCertainlyVoid(partner, suit)) continue;
    // The opponent may be void as well and trump the lead himself, so a likelihood above 20 rules
    // the suit out.
    if (IsSeat(opponent) && VoidLikelihood(opponent, suit) > 20) continue;
    return PlayHighestOfClass(s, suit);
  }
  return false;
}

// Suits whose As is held or already played are examined first; only then does mere length decide.
// Among the former the one dealt longest wins, and on equal length the earlier suit stays.
bool SkatV4Engine::LeadLongSideSuit(std::int16_t s, bool flag) {
  std::int16_t candidate = -1;
  int candidateDealt = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(s, suit) == 0) continue;
    const bool acePlayed = IsPlayed(CardOf(suit, kRankAce));
    if (!Holds(s, CardOf(suit, kRankAce)) && !acePlayed) continue;
    // Cards held and cards already played give the length at the deal: two in hand and one played
    // make 3.
    const int dealt = HeldOfClass(s, suit) + image.playedByClass[s][suit];
    // A short suit whose As is gone brings its 10 home at once.
    if ((dealt < 3 || (flag && !Risk(suit))) && acePlayed && CountPlayedOfClass(suit) <= 2 &&
        Holds(s, CardOf(suit, kRankTen)))
      return PlayOwnCard(s, CardFromTop(s, suit, 0), kLongSuitPartnerLast);
    if ((acePlayed || HoldsSureTopCard(suit)) && (candidate < 0 || dealt > candidateDealt)) {
      candidate = suit;
      candidateDealt = dealt;
    }
  }
  if (candidate >= 0) return PlayOwnCard(s, CardFromTop(s, candidate, 0), kLongSuitPartnerLast);
  // Pairs of cards dealt and cards still held, strictest first. A suit dealt with four cards,
  // three of them left, fails {5, 4} and passes {4, 3}.
  constexpr std::int16_t kLengths[4][2] = {{5, 4}, {4, 3}, {3, 2}, {3, 1}};
  for (const auto& length : kLengths)
    if (LeadSideSuitOfLength(s, flag, length[0], length[1])) return true;
  return false;
}

bool SkatV4Engine::LeadSideSuitOfLength(std::int16_t s, bool flag, std::int16_t minDealt, std::int16_t minHeld) {
  // The previous seat plays last to this lead, so it can take a 10 after seeing the other cards.
  const std::int16_t previous = PreviousSeat(s);
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(s, suit);
    if (!IsSideSuit(suit) || held < minHeld || held + image.playedByClass[s][suit] < minDealt) continue;
    const std::int16_t ace = CardOf(suit, kRankAce);
    const std::int16_t ten = CardOf(suit, kRankTen);
    // The last card out is the 10 when the seat's own As drew everything else: the previous seat cannot
    // hold it then.
    const bool onlyTenLeft = TrickNumber() > 1 && IsPlayed(ace) && !IsPlayed(ten) && !Holds(s, ten) &&
                             CountOutstandingOfClass(suit) == 1 && FindTrickOfPlayedCard(s, ace, false);
    const bool previousMayHold = !onlyTenLeft && MayHoldClass(previous, suit);
    if (flag && previousMayHold && !Risk(suit)) continue;
    const std::int16_t top = CardFromTop(s, suit, 0);
    // The As may still be in the last seat, so the 10 is not led into it. A lone 10 ends the
    // search for this pair of lengths. Four cards headed by 10, König and Dame give the Dame,
    // other holdings their second highest card.
    if (IsCardOfRank(top, kRankTen) && !IsPlayed(ace) && previousMayHold) {
      if (held == 1) return false;
      if (held == 4 && IsCardOfRank(CardFromTop(s, suit, 2), kRankDame))
        return PlayOwnCard(s, CardFromTop(s, suit, 2), kLongSuitPartnerLast);
      return PlaySecondHighestOfClass(s, suit);
    }
    return PlayOwnCard(s, top, kLongSuitPartnerLast);
  }
  return false;
}

bool SkatV4Engine::LeadFromShortSuitWithoutHonours(std::int16_t s) {
  if (TrickNumber() > 5) return false;
  // Length is the outer loop, so a two-card suit in Kreuz comes before a three-card suit in Karo.
  for (std::int16_t length : {std::int16_t{2}, std::int16_t{3}}) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (!IsSideSuit(suit) || HeldOfClass(s, suit) != length) continue;
      if (Holds(s, CardOf(suit, kRankAce)) || Holds(s, CardOf(suit, kRankTen))) continue;
      const std::int16_t low = CardFromBottom(s, suit, 0);
      if (!IsCard(low) || !(RankOf(low) >= kRankSeven && RankOf(low) <= kRankDame)) continue;
      if (!OpponentsMayHoldClass(suit, 33)) continue;
      return PlayOwnCard(s, low, kDiscardLowest);
    }
  }
  return false;
}

bool SkatV4Engine::RepeatCashedAceSuit(std::int16_t s) {
  const std::int16_t declarer = Declarer();
  const std::int16_t partner = PresumedPartner();
  if (!IsSeat(s) || NextSeat(Mover()) != declarer || TrickNumber() < 2) return false;
  const bool afterPartner = IsSeat(partner) && NextSeat(partner) == s;
  // The limit admits only finished tricks: in trick 4 the indexes 0 to 2.
  for (int t = 0; t + 1 < TrickNumber() && t < kMaxTricks; ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    const std::int16_t led = trick.cards[s];
    if (trick.leader != s || !IsCardOfRank(led, kRankAce) || IsTrump(led)) continue;
    const std::int16_t suit = SuitOf(led);
    if (!IsSideSuit(suit) || HeldOfClass(s, suit) == 0) continue;
    const std::int16_t k = CountOutstandingOfClass(suit);
    if (k > 0) {
      const std::int16_t answer = IsSeat(partner) ? trick.cards[partner] : kNoCard;
      const bool followed = IsCard(answer) && !IsTrump(answer) && SuitOf(answer) == suit;
      // A partner who did not follow rules this trick's suit out, unless he plays last to the
      // seat's lead.
      if (!followed) {
        if (!afterPartner) continue;
      } else if (answer == CardOf(suit, kRankSeven) && k >= CountHigherOutstanding(s, answer)) {
        return PlayHighestOfClass(s, suit);
      }
    }
    // High cards in the other side suits decide whether the repeat can wait. With none the suit is
    // repeated; with both an As and a 10 there it is left alone.
    int tens = 0;
    int aces = 0;
    for (std::int16_t other = kKaro; other <= kKreuz; ++other) {
      if (other == suit || !IsSideSuit(other)) continue;
      tens += Holds(s, CardOf(other, kRankTen)) ? 1 : 0;
      aces += Holds(s, CardOf(other, kRankAce)) ? 1 : 0;
    }
    if (tens == 0 && aces == 0) return PlayHighestOfClass(s, suit);
    if (aces == 0 && k == 1 && afterPartner && (tens == 2 || TrickNumber() <= 4)) return PlayHighestOfClass(s, suit);
    if (tens == 0 && aces == 1) {
      // A later trick of the suit in which the declarer played neither the suit nor a trump: it cannot
      // follow, the suit goes on to the next trick examined.
      if (!DeclarerShowedOutAfter(t, suit)) return PlayHighestOfClass(s, suit);
    }
  }
  return false;
}

bool SkatV4Engine::LeadBesideAceSuits(std::int16_t s, bool threeCards) {
  if (!IsSeat(s) || TrickNumber() >= 7 || !IsMoverStrengthAbove15()) return false;
  if (image.seats[s].row[kRowRankCounts + 0] == 0) return false;
  const std::int16_t declarer = Declarer();
  const bool isDeclarer = s == declarer;
  // d is the suit to lead and e a three-card reserve for when no d is found. aceSuits counts the
  // suits to stay away from, where the seat has the As and the 10 is still out.
  std::int16_t d = -1;
  std::int16_t e = -1;
  int aceSuits = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(s, suit);
    if (!IsSideSuit(suit) || held == 0) continue;
    const bool ace = Holds(s, CardOf(suit, kRankAce));
    const bool ten = Holds(s, CardOf(suit, kRankTen));
    const bool aceAlone = ace && !ten && !IsPlayed(CardOf(suit, kRankTen));
    // A singleton without As or 10 replaces an earlier d, while two- and three-card suits only
    // fill an empty one. With two small Karo cards and a small single Pik, the Pik is led.
    if (held == 1) {
      if (!ace && !ten) d = suit;
    } else if (held == 2) {
      if (aceAlone) {
        ++aceSuits;
      } else if (d < 0) {
        d = suit;
      }
    } else if (held == 3) {
      if (threeCards && aceAlone) {
        ++aceSuits;
        e = suit;
      } else if (d < 0) {
        d = suit;
      }
    } else if (!ace) {
      if (d < 0) d = suit;
    } else if (NextSeat(s) == declarer || (isDeclarer && CountOutstandingOfClass(suit) > 1)) {
      d = suit;
    }
  }
  if (d < 0) d = e;
  if (aceSuits == 0 || d < 0) return false;
  if (Risk(d)) return Holds(s, CardOf(d, kRankAce)) ? PlayHighestOfClass(s, d) : PlayLowestOfClass(s, d);
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  if (isDeclarer) {
    // As long as trumps are out, a defender could trump the long suit, so the declarer does not
    // use the rule before they are gone.
    if (TrumpsOut() != 0) return false;
    const bool sure = HoldsSureTopCard(d);
    const std::int16_t firstDefender = image.play.secondTeam[0];
    if (trumps == 1 && threeCards && e >= 0 && sure && !IsPlayed(CardOf(e, kRankAce)) && Holds(s, CardOf(e, kRankKoenig)) &&
        CountPlayedOfClass(e) <= 1 && TeamPoints(firstDefender) < 46)
      return PlayLowestOfClass(s, e);
    if (CountOutstandingOfClass(d) <= 2 && sure && HeldOfClass(s, d) > 3) return PlayHighestOfClass(s, d);
    return PlayLowestOfClass(s, d);
  }
  if (trumps == 0 || (trumps == 1 && aceSuits > 1)) return PlayLowestOfClass(s, d);
  const int declarerPoints = IsSeat(declarer) ? image.play.pointsTaken[declarer] : 0;
  // The defenders need 60 points to beat the declarer. Two such suits count 22, so with 38 points
  // taken the sum is 60 and the rule steps back, provided the declarer has more than 30.
  if (declarerPoints > 30 && 11 * aceSuits + TeamPoints(s) > 59) return false;
  return NextSeat(s) == declarer && PlayLowestOfClass(s, d);
}

bool SkatV4Engine::LeadLongSuitWithoutAceInGrand(std::int16_t s) {
  if (!IsSeat(s) || TrickNumber() > 4) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(s, suit);
    const std::int16_t ace = CardOf(suit, kRankAce);
    if (!IsSideSuit(suit) || held <= 3 || Holds(s, ace) || IsPlayed(ace)) continue;
    const std::int16_t out = CountOutstandingOfClass(suit);
    if (out > 1) {
      // The top sequence: the highest card and the cards directly below it with as many cards above.
      const std::int16_t top = CardFromTop(s, suit, 0);
      const std::int16_t above = CountHigherOutstanding(s, top);
      // From 10, König, Dame and 7 with the As, 9 and 8 out, the first three each have one card
      // above them. The run ends at 3 and the Dame is led.
      int run = 1;
      while (run < held && CountHigherOutstanding(s, CardFromTop(s, suit, run)) == above) ++run;
      if (run >= 2) return PlayOwnCard(s, CardFromTop(s, suit, run - 1), kNamedCard);
    }
    // Reached when only the As is out or the top card has no neighbour in sequence.
    return PlayLowestOfClass(s, suit);
  }
  return false;
}
