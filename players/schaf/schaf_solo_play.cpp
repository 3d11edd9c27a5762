// Solo play: the soloist's leads, follows and void play (one form for the opening and middle phase, one
// for the end phase) and the defenders' cascade. The soloists of every solo kind share them; the kind
// enters through the trump model only.
#include "engine/strategy_support.h"
#include "players/schaf/schaf_engine.h"

using namespace move_reason;
using strategy::CardAt;

// The leader is split off first because the other two cases ask for the winning card of a trick
// that already has cards. Whether the seat can still follow the led class then separates following
// from trumping or discarding.
bool SchafEngine::PlayAsSoloist() {
  const std::int16_t s = Mover();
  if (s == image.trickLeader) return LeadAsSoloist();
  const std::int16_t w = WinningCardOfTrick();
  return CanFollowLedClass(s) ? FollowAsSoloist(w) : PlayVoidAsSoloist(w);
}

// Only the lead has a cascade of its own here. The follow and void forms settle a few late cases
// and hand the rest to FollowAsSoloist and PlayVoidAsSoloist, so a change to those two also
// changes the end phase.
bool SchafEngine::PlayAsSoloistEnd() {
  const std::int16_t s = Mover();
  if (s == image.trickLeader) return LeadAsSoloistEnd();
  const std::int16_t w = WinningCardOfTrick();
  return CanFollowLedClass(s) ? FollowAsSoloistEnd(w) : PlayVoidAsSoloistEnd(w);
}

// The rules stand in order of priority: the first one that plays a card returns true and ends the
// turn, and a false passes the lead on to the next.
bool SchafEngine::LeadAsSoloist() {
  const std::int16_t s = Mover();
  if (PlayTrumpLead(s) || PlayEarlyHighTrump(s) || DrawTrumpsWithHighTrump(s, false, true)) return true;
  std::int16_t sure = 0;
  std::int16_t probable = 0;
  std::int16_t trumps = 0;
  std::int16_t rounds = 0;
  AnalyseTrumps(s, sure, probable, trumps, rounds);
  // The compulsory-solo option of the Doppelkopf record the table binds as well.
  const bool compulsory = rules.CompulsorySolos();
  const bool partnerStrong = IsPartnerTrumpStrong();
  // A strong seat without a strong partner presses only while its rounds stay below its trumps, so
  // 3 rounds with 5 trumps press and 5 with 5 do not. A weaker seat does not look at the rounds at
  // all.
  const bool press = IsSeatStrongerThan5(s) ? partnerStrong || (!compulsory && rounds < trumps)
                                             : partnerStrong || !compulsory;
  if (press) {
    if (LeadMiddleTrump(s, false, true)) return true;
    int cards = 0;
    for (int c = 0; c < kClassCount; ++c) cards += ClassCount(s, static_cast<std::int16_t>(c));
    // Without trumps outstanding, small trumps are led only from a hand with at most one plain
    // card. Of 5 cards, 4 trumps pass (4 >= 4) and 3 do not.
    if (CountOutstandingOfClass(kTrumpClass) > 0 || Trumps(s) >= cards - 1) {
      if (image.play.trickNumber <= 2 &&
          PlayHighGradeTrump(s, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags), true))
        return true;
      if (PlaySmallTrump(s, false)) return true;
    }
  }
  return PlaySureCard(s, true) || PlaySafestPlainCard(s, false) || PlaySingleAceEarly(s, false) || LeadLowCard() ||
         PlayLowestPlainCard(s) || PlayLastTrumps(s) || PlayLowestOfClass(s, kTrumpClass);
}

bool SchafEngine::LeadAsSoloistEnd() {
  const std::int16_t s = Mover();
  // The seat leads, so there is no card to beat and kNoCard is passed. A false from the decision
  // only means that it chose no card, and the cascade below goes on.
  if (IsSeatStrongerThan5(s) && CountTricksLeft() == 2 && DecideTrumpPlay(s, kNoCard, false)) return true;
  if (PlayTrumpLead(s)) return true;
  if (Trumps(s) == 1 && CountOutstandingOfClass(kTrumpClass) == 2 && PlayLastSureTrump(s)) return true;
  // PlaySafestPlainCard stands here twice with different flags, before and after the sure card, so
  // the two calls are not duplicates.
  return DrawTrumpsWithHighTrump(s, true, true) || PlaySingleAceEarly(s, false) || LeadMiddleTrump(s, false, true) ||
         PlaySafestPlainCard(s, true) || PlaySureCard(s, true) || PlaySafestPlainCard(s, false) || LeadLowCard() ||
         PlayLowestPlainCard(s) || PlayLastTrumps(s) || PlayLowestOfClass(s, kTrumpClass);
}

bool SchafEngine::FollowAsSoloist(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  const std::int16_t w = winningCard;
  const std::int16_t c = CardClass(LedCard());
  const std::int16_t d = CardClass(w);
  auto lowest = [&]() { return PlayLowestOfClass(s, c); };
  if (c == kTrumpClass && d == kTrumpClass) return TrumpTrickPlain(s, w) || FollowStrategy(s, w) || lowest();
  // A plain lead has been trumped and this seat must follow with a plain card. It cannot win any
  // more, so it gives its lowest.
  if (d == kTrumpClass) return lowest();
  if (TakeWithSureCard(s, d, w)) return true;
  const int n = ClassCount(s, c);
  // With two cards of the class and no sure top card, a ten or ace is not risked although the seat
  // could win. From ten and nine the nine goes in.
  if (n == 2 && !HoldsSureTopCard(c) && CanSeatToMoveBeat(w) && CardPoints(CardAt(*this, s, ClassEndInHand(s, c))) >= 10)
    return lowest();
  return TakeTrickSensibly(s, w) || lowest();
}

bool SchafEngine::FollowAsSoloistEnd(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  const std::int16_t w = winningCard;
  // Only a trump on a trump lead has an end form. A plain lead, trumped or not, is followed as in
  // the earlier phase.
  if (!IsTrump(LedCard()) || !IsTrump(w)) return FollowAsSoloist(w);
  return TrumpTrickPlain(s, w) || PlayCheaperOfLastTwoTrumps(s, 0) || FollowStrategy(s, w) || PlayLowestPlainCard(s) ||
         PlayLowestOfClass(s, kTrumpClass);
}

bool SchafEngine::PlayVoidAsSoloist(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  const std::int16_t w = winningCard;
  const int t = Trumps(s);
  const int points = TrickPoints(false);
  const std::int16_t pos = PositionInTrick(s);
  // Void in the led class and without trumps the seat cannot win the trick, so only the choice of
  // a discard is left.
  if (t == 0 && pos >= 2) return PlayFallbackCard() || ChooseFollowCard(s, w);
  if (pos == 4) {
    if (!CanSeatToMoveBeat(w)) {
      if (ChoosePlainCard(s, true) || DiscardTenOrAce(s)) return true;
    } else {
      // Nobody plays after position 4, so the points are final but for the seat's own card. Below
      // 8 the seat looks for a cheap discard before it spends a trump.
      if (points < 8 && LeadFromSingletonSuit(s, false)) return true;
      if (!IsPartnerTrumpStrong() && points < 8) {
        if (ChoosePlainCard(s, true)) return true;
        const std::int16_t outer = trialMode;
        // The trial finds out which plain card would go without playing it. Card, place and reason
        // are read while the trial is open, and the outer trial mode is put back because this
        // method may itself run inside a trial.
        BeginTrial();
        const bool noted = PlayLowestPlainCard(s);
        const std::int16_t card = image.play.trickCards[s];
        const std::int16_t place = trialPlace;
        const std::int16_t reason = trialReason;
        EndTrial(s);
        trialMode = outer;
        if (noted) {
          // A ten or ace would be given away to the other side, so the seat trumps instead. If no
          // trump is played, the noted card is still booked with its saved place and reason.
          if (CardPoints(card) >= 10 && TrumpTrickPlain(s, w)) return true;
          ApplyPlay(s, place, reason);
          return true;
        }
      } else {
        if (IsMoverStrengthAbove15() &&
            (TryToTakeTrick(s, kTrumpClass, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags)) ||
             DiscardFromSingletonSuit(s, static_cast<std::int16_t>(points), kTrumpClass)))
          return true;
        if (TrumpTrickPlain(s, w) || ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) return true;
      }
    }
  } else if (IsTrump(w)) {
    if (CanSeatToMoveBeat(w)) {
      if (TrumpTrickPlain(s, w) || DrawTrumpsWithHighTrump(s, false, true)) return true;
    } else if (PlayLowestPlainCard(s)) {
      return true;
    }
  } else {
    const int out = CountOutstandingOfClass(kTrumpClass);
    // A low trump goes in only when the seat holds more trumps than are out, the top one included.
    // With 2 out and 3 held it trumps low, with 3 against 3 it does not.
    if (out > 0 && out < t && HoldsSureTopCard(kTrumpClass) && PlayLowestOfClass(s, kTrumpClass)) return true;
    if (ChooseFollowCard(s, w) || PlayLowestPlainCard(s)) return true;
  }
  return ChooseFollowCard(s, w) || PlayFallbackCard();
}

bool SchafEngine::PlayVoidAsSoloistEnd(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  const std::int16_t w = winningCard;
  if (PositionInTrick(s) == 4 && Trumps(s) == 1 && CountOutstandingOfClass(kTrumpClass) == 0 && CountTricksLeft() == 2) {
    const std::int16_t h0 = CardAt(*this, s, 0);
    const std::int16_t h1 = CardAt(*this, s, 1);
    // If the first card's class is sure as well, the seat can trump now and still win the last
    // trick with the card it keeps.
    if (HoldsSureTopCard(CardClass(h0))) {
      if (TrumpTrickPlain(s, w)) return true;
    } else {
      int taken = 0;
      for (std::int16_t points : image.play.pointsTaken) taken += points;
      const int trickPoints = TrickPoints(false);
      // What the other hands still hold. With 80 taken, own cards of 10 and 3 and 12 in the trick,
      // 15 are left: 12 < 15, so the first card goes. With 16 in the trick only 11 are left, and
      // the trump takes it now.
      const int rest = 120 - taken - CardPoints(h0) - CardPoints(h1) - trickPoints;
      if (trickPoints < rest ? PlayNamedCard(s, h0) : TrumpTrickPlain(s, w)) return true;
    }
  }
  return PlayVoidAsSoloist(w);
}

bool SchafEngine::PlayAgainstSolo() {
  const std::int16_t s = Mover();
  if (s == image.trickLeader) return LeadAgainstSolo();
  // The defenders' follow form is given the led card, while the soloist's takes the winning card.
  // Both have the same integer type, so the compiler would not notice a mix-up.
  if (CanFollowLedClass(s)) return FollowAgainstSolo(LedCard());
  return PlayWithoutLedClass(WinningCardOfTrick());
}

// Unlike the soloist, a defender tries aces and plain cards before middle trumps, and drawing
// trumps with a high one comes near the end.
bool SchafEngine::LeadAgainstSolo() {
  const std::int16_t s = Mover();
  return PlayTrumpLead(s) || PlaySingleAceEarly(s, false) || PlaySafestPlainCard(s, false) || PlaySureCard(s, true) ||
         PlayLowTrumpIfNoTeamInfo(s, false) || LeadLowCard() || PlayLastSureTrump(s) ||
         LeadMiddleTrump(s, false, true) || PlayLowestPlainCard(s) || PlayLastTrumps(s) ||
         DrawTrumpsWithHighTrump(s, true, true) || PlayLowestOfClass(s, kTrumpClass);
}
