// The normal game's card choice (a normal game, a Hochzeit, a poverty game): the three phase choosers,
// which send the seat to move to a lead, follow or void cascade, the lead cascades of the middle and the
// end, and the cascade of a Hochzeit whose partner is still open.
#include "players/doko/doko_engine.h"

namespace {

using namespace move_reason;

// Adds the copies in the seat's hand to those already played. A total of 2 means no other seat can
// still hold a Herz Ten: one in hand and one played give 2, while one in hand and none played give
// 1 and false.
bool BothHerzTensAccountedFor(EngineCore& engine, std::int16_t seat) {
  int held = 0;
  for (std::uint8_t card : engine.image.seats[seat].hand) held += card == kHerzTen ? 1 : 0;
  int played = 0;
  if (engine.IsCardGone(kHerzTen, true)) {
    played = 2;
  } else if (engine.IsCardGone(kHerzTen, false)) {
    played = 1;
  }
  return held + played == 2;
}

}  // namespace

// Plays a computer seat's card twice: in trial mode to learn which card would be booked, then for
// real if that card is legal. After a refusal the trick holds no card of this seat, which
// PlayPlace and PlayTrialCard report as false so that a cascade can try its next idea.
void DokoEngineLevel1::ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) {
  // A play made while a trial is running passes straight through. A nested dry run would end by
  // setting trialMode to 0, and the outer trial would go on as a real play.
  if (reason == kReasonHumanCard || trialMode != 0 || !IsSeat(seat)) {
    PlayPrimitive(seat, place, reason);
    return;
  }
  // The card the primitive would book after its substitutions, found in trial mode.
  trialMode = 1;
  PlayPrimitive(seat, place, reason);
  const std::int16_t card = image.play.trickCards[seat];
  // The trial card has to leave the trick on both paths: after a refusal the seat must not appear
  // to have played, and the real play starts from an empty place.
  image.play.trickCards[seat] = kNoCard;
  trialMode = 0;
  if (IsCard(card) && IsLegalCard(seat, card) == 0) {
    ++refusedCards;
    return;
  }
  PlayPrimitive(seat, place, reason);
}

void DokoEngineLevel1::PlayPrimitive(std::int16_t seat, std::int16_t place, std::int16_t reason) {
  FourPlayerEngine::ApplyPlay(seat, place, reason);
}

// ---- The facts the cascades share.

std::int16_t DokoEngineLevel1::LedCard() const {
  const std::int16_t leader = image.trickLeader;
  return IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
}

std::int16_t DokoEngineLevel1::HandCard(std::int16_t seat, int place) const {
  if (!IsSeat(seat) || place < 0 || place >= kHandPlaces) return kNoCard;
  return image.seats[seat].hand[place];
}

// A zero in kRowOwnParty puts the mover in the second party. Example: such a mover asking with
// otherSide true passes true, the first party, to the group search.
bool DokoEngineLevel1::PartyHasTrumped(bool otherSide) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const bool ownFirst = image.seats[s].row[kRowOwnParty] != 0;
  std::int16_t card = kNoCard;
  return HighestTrumpOfGroupInTrick(otherSide ? !ownFirst : ownFirst, card);
}

bool DokoEngineLevel1::PlayTrialCard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  // Place and reason come from the last trial, so a further trial between TrialCard and this call
  // could change the card that is played.
  ApplyPlay(seat, lastTrialPlace_, lastTrialReason_);
  return HasCardInTrick(seat);
}

// True means that the card really lies in the trick. ApplyPlay can refuse a card without telling
// its caller, so the trick is checked afterwards; an empty hand place fails before anything is
// tried.
bool DokoEngineLevel1::PlayPlace(std::int16_t seat, int place, std::int16_t reason) {
  if (!IsCard(HandCard(seat, place))) return false;
  ApplyPlay(seat, static_cast<std::int16_t>(place), reason);
  return HasCardInTrick(seat);
}

bool DokoEngineLevel1::PlayLowestOfFirstClass(std::int16_t seat) {
  for (std::int16_t cardClass : {std::int16_t{kTrumpClass}, std::int16_t{kKreuz}, std::int16_t{kPik},
                                 std::int16_t{kHerz}, std::int16_t{kKaro}}) {
    if (image.seats[seat].row[kRowClassCounts + cardClass] > 0) return PlayLowestOfClass(seat, cardClass);
  }
  return false;
}

// ---- The phase choosers.

bool DokoEngineLevel4::ChooseOpeningCard(std::int16_t seat) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  // A Hochzeit without a settled partner has to branch off before the lead and follow tests,
  // because its cascade handles leading, following and being void itself.
  if ((image.gameKind.flags & kKindHochzeit) != 0 && image.play.hochzeitSettledTrick == 0)
    return ChooseCardPartnerOpen(seat);
  if (s == image.trickLeader) return ChooseLeadCard(seat);
  if (CanFollowLedClass(s)) return FollowLedCard(LedCard());
  return PlayWhenVoid(WinningCardOfTrick());
}

bool DokoEngineLevel4::ChooseMiddleCard(std::int16_t seat) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return ChooseLeadCard(seat);
  if (CanFollowLedClass(s)) return FollowLedCardMiddle(LedCard(), WinningCardOfTrick());
  return PlayWhenVoid(WinningCardOfTrick());
}

bool DokoEngineLevel4::ChooseEndCard(std::int16_t) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadCardEnd();
  if (CanFollowLedClass(s)) return FollowLedCardEnd(LedCard(), WinningCardOfTrick());
  return PlayWhenVoidEnd(WinningCardOfTrick());
}

// ---- The leads.

bool DokoEngineLevel4::ChooseLeadCard(std::int16_t) {
  // Tries leads in order of priority. A helper that has put a card into the trick returns true and
  // ends the cascade; false passes control on. Moving a line therefore changes the lead whenever
  // two of them would succeed.
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const bool partnerStrong = IsPartnerTrumpStrong();
  const bool known = AreTeamsKnown();
  const bool strong = IsMoverStrengthAbove5();
  const std::int16_t t = image.play.trickNumber;
  const std::int16_t trumps = TrumpsHeld(s);
  const std::int16_t left = CountTricksLeft();
  const std::int16_t partner = PresumedPartner();

  if (PlayTrumpLead(s) || PlayLastSureTrump(s) || PlayPartnerCard(s)) return true;
  if (image.seats[s].row[kRowOwnParty] == 0 && image.noWaitingMode != 0 && PlayLowestNineToKing(s)) return true;
  if (PlaySingleAceEarly(s, false)) return true;
  if (!strong) {
    // The trial names the card without booking it. A seat that isn't strong takes it here only at
    // 11 points, an Ace; a Ten with 10 points waits for the later, unconditional try.
    const std::int16_t card = TrialCard(s, [&] { return PlaySafestPlainCard(s, known); });
    if (card != kNoCard && CardPoints(card) == 11 && PlayTrialCard(s)) return true;
    if (PlayFoxToPartner(s)) return true;
  } else {
    const std::int16_t card = TrialCard(s, [&] { return PlaySafestPlainCard(s, true); });
    if (card != kNoCard && CardPoints(card) > 9 && PlayTrialCard(s)) return true;
    if (PlayFoxToPartner(s) || LeadSuitPartnerLacks(s) || LeadForPartnerToTrump(s)) return true;
    // Without a strong partner this needs an early trick and many trumps: six trumps in trick 4
    // qualify, six in trick 5 or five in trick 4 don't.
    if (partnerStrong || (t < 5 && trumps > 5)) {
      if (partnerStrong && IsSeatInTeamLists(s) && t >= LatePhaseTrick() && DrawTrumpsWithHighTrump(s, true, true))
        return true;
      if (LeadSuitPartnerCanTrump(s) || PlayLowTrumpIfNoTeamInfo(s, false)) return true;
      if (RateClassRisk(kTrumpClass) && PlayLowestOfClass(s, kTrumpClass)) return true;
    }
  }
  if (PlaySafestPlainCard(s, known)) return true;
  if (PlaySureCard(s, IsMoverStrengthAbove15() && known && !RateClassRisk(kTrumpClass))) return true;
  if (!strong) {
    if (LeadSuitPartnerLacks(s) || PlayLowTrumpIfNoTeamInfo(s, false)) return true;
  } else if ((partnerStrong || t > 3 || trumps > left / 2) && PlayLowTrumpIfNoTeamInfo(s, false)) {
    return true;
  }
  if (trumps <= left / 2 && (LeadLowCard() || PlayLowestPlainCard(s))) return true;
  // With known teams the earlier try ran with true; this repeats it with false. When both the
  // mover and its partner are strong, the repeat waits until the trump leads below have failed.
  if (known && (!strong || !partnerStrong) && PlaySafestPlainCard(s, false)) return true;
  if (partnerStrong && LeadSureTrumpForPartner(s)) return true;
  if (LeadSingletonBeforePartner(s)) return true;
  if (strong && IsSeatInTeamLists(partner) && partner == NextSeat(s)) {
    const std::int16_t card = TrialCard(s, [&] { return PlayLowestOfClass(s, kTrumpClass); });
    if (card != kNoCard && TrumpGrade(card) == 1 && PlayTrialCard(s)) return true;
  }
  if (!partnerStrong && strong) {
    if (trumps > 3) {
      if (PlaySmallTrump(s, false)) return true;
    } else if (PlaySmallTrump(s, false) || LeadMiddleTrump(s, false, true)) {
      return true;
    }
  }
  if (known && strong && partnerStrong && PlaySafestPlainCard(s, false)) return true;
  if (trumps == 0 && PlaySureCard(s, true)) return true;
  if (LeadLowCard() || PlayLowestPlainCard(s)) return true;
  if (trumps != 0 && PlaySureCard(s, true)) return true;
  return DrawTrumpsWithHighTrump(s, true, true) || PlayLastTrumps(s) || PlayLowestOfClass(s, kTrumpClass);
}

bool DokoEngineLevel1::LeadCardEnd() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t trumps = TrumpsHeld(s);
  const std::int16_t left = CountTricksLeft();
  const bool strong = IsMoverStrengthAbove5();
  if (strong && left == 2 && PlayTrumpEndgameShort(s, kNoCard, false)) return true;
  if (PlayTrumpLead(s)) return true;
  if (trumps == left) {
    if (PlayLastTrumps(s)) return true;
  } else if (strong) {
    std::int16_t own = 0;
    std::int16_t partner = 0;
    // With two tricks left and the all-trump case handled above, a nonzero count means one trump
    // and one plain card. The mover's own single sure trump is tried first; a sure trump at the
    // partner lets the plain card be led.
    if (trumps != 0 && left == 2) {
      CountSureTrumps(s, PresumedPartner(), own, partner);
      if (own == 1 && PlayTopTrumpBeforeTwin(s)) return true;
      if (partner > 0 && (LeadLowCard() || PlayLowestPlainCard(s))) return true;
    } else if (trumps == 2) {
      CountSureTrumps(s, PresumedPartner(), own, partner);
      if (own == 1 && PlayTopTrumpBeforeTwin(s)) return true;
    }
  }
  return ChooseLeadCard(s);
}

// Leads the only card of a plain suit when the partner plays straight after the mover and fewer
// than two cards of the suit have been played. Suits are tried from Karo up to Kreuz, and the
// first match is final even if its play is refused.
bool DokoEngineLevel1::LeadSingletonBeforePartner(std::int16_t seat) {
  const std::int16_t partner = PresumedPartner();
  if (!IsMoverStrengthAbove5() || !IsSeat(partner) || NextSeat(seat) != partner) return false;
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == trumpSuit) continue;
    if (image.seats[seat].row[kRowClassCounts + suit] != 1 || CountPlayedOfSuit(suit) >= 2) continue;
    return PlayPlace(seat, ClassStartInHand(seat, suit), kLowForPartnerAce);
  }
  return false;
}

// Walks the trumps from the highest down and stops at the first with more than two higher ones
// outstanding; the trump just above it is the candidate. Example: with places 5 to 8 and counts 6,
// 2, 1, 0, the walk stops at place 5 and picks place 6. If no trump crosses the limit there is no
// candidate, and the callers fall back on PlayHighestOfClass.
bool DokoEngineLevel1::PlayLowestSureTopTrump(std::int16_t seat, std::int16_t toBeat) {
  if (!IsMoverStrengthAbove5()) return false;
  const std::int16_t count = TrumpsHeld(seat);
  if (count <= 0) return false;
  const int first = ClassStartInHand(seat, kTrumpClass);
  const int last = first + count - 1;
  const bool lastInTrick = PositionInTrick(seat) == SeatCount();
  std::int16_t candidate = kNoCard;
  for (int place = last; place >= first; --place) {
    const std::int16_t trump = HandCard(seat, place);
    if (CountHigherOutstanding(seat, trump) > 2) {
      if (place == last) return false;  // the highest trump itself is no sure top trump
      candidate = HandCard(seat, place + 1);
      break;
    }
    // Where the second Herz Ten beats the first, a seat playing later could overtake with the
    // other copy. Only the last position in the trick, or both copies being held or played, rules
    // that out.
    if (trump == kHerzTen && SecondHerzTenBeatsFirst() && !lastInTrick && IsHerzTenTrump(image.gameKind) &&
        !BothHerzTensAccountedFor(*this, seat))
      return false;
  }
  if (candidate == kNoCard) return false;
  if (IsCard(toBeat) && BeatsOrEquals(toBeat, candidate)) {
    if (TrumpTrick(seat, toBeat, true) || PlayHighestOfClass(seat, kTrumpClass)) return true;
  }
  return PlayCard(seat, candidate, kSureCard);
}

// ---- The Hochzeit whose partner is still open.

bool DokoEngineLevel4::ChooseCardPartnerOpen(std::int16_t seat) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t announcer = static_cast<std::int16_t>(image.declarerSeat);
  const bool isAnnouncer = s == announcer;
  const bool strong = IsMoverStrengthAbove5();
  const bool secondBeats = SecondHerzTenBeatsFirst();
  const std::int16_t t = image.play.trickNumber;
  const std::int16_t winning = WinningCardOfTrick();

  if (s == image.trickLeader) {
    // In trick 3 the high trump comes first only for a strong seat under the rule that the second
    // Herz Ten doesn't beat the first; otherwise the low card is tried first. The lowest plain
    // card is the fallback of both orders.
    if (t == 3) {
      if (!secondBeats && strong) {
        if (PlayTopValueTrump(s, true) || LeadLowCard()) return true;
      } else if (LeadLowCard() || PlayTopValueTrump(s, true)) {
        return true;
      }
      if (PlayLowestPlainCard(s)) return true;
    }
    if (strong && !isAnnouncer) {
      if (!secondBeats) {
        if (PlaySingleAceEarly(s, true)) return true;
        if (HoldsSureTopCard(kTrumpClass) &&
            (PlayLowestSureTopTrump(s, kNoCard) || PlayHighestOfClass(s, kTrumpClass)))
          return true;
      } else {
        if (PlaySingleAceEarly(s, true)) return true;
        int herzTens = 0;
        for (std::uint8_t card : image.seats[s].hand) herzTens += card == kHerzTen ? 1 : 0;
        if (herzTens == 2 && PlayHighestOfClass(s, kTrumpClass)) return true;
        if (PlaySafestPlainCard(s, false)) return true;
      }
    }
    if (PlaySingleAceEarly(s, false)) return true;
    if (isAnnouncer) {
      if (PlayFoxToPartner(s) || PlaySafestPlainCard(s, false) || PlaySureCard(s, false) ||
          LeadSuitPartnerLacks(s) || PlayTopValueTrump(s, true))
        return true;
    } else if (strong && (PlaySafestPlainCard(s, false) || LeadLowCard())) {
      return true;
    }
    return ChooseLeadCard(seat);
  }

  if (!CanFollowLedClass(s)) {
    if (isAnnouncer) {
      if (IsMoverStrengthAbove15() && t == 1 && PlayTopValueTrump(s, true)) return true;
    } else if (!IsTrumpCard(winning)) {
      if (PlayTopValueTrump(s, true) || TrumpTrickPlain(s, winning)) return true;
    }
    return PlayWhenVoid(winning);
  }

  const std::int16_t led = LedCard();
  if (IsTrumpCard(led)) {
    if (isAnnouncer) {
      return PlayTopValueTrump(s, true) || PlayLowestOfClass(s, kTrumpClass) || PlaySingleAceEarly(s, false) ||
             PlayLowestPlainCard(s);
    }
    if (strong && HoldsSureTopCard(kTrumpClass) && !secondBeats && CanSeatToMoveBeat(winning)) {
      if (IsMoverStrengthAbove15() && PositionInTrick(s) == SeatCount() && TrumpTrick(s, winning, true)) return true;
      if (PlayLowestSureTopTrump(s, winning) || PlayHighestOfClass(s, kTrumpClass)) return true;
    }
    if (strong && PositionInTrick(s) == 2 && PlayLowestOfClass(s, kTrumpClass)) return true;
    return FollowTrumpLeadAgainstOpponents(winning);
  }

  const std::int16_t ledClass = CardClass(led);
  const bool trumped = IsTrumpCard(winning);
  const bool canBeat = CanSeatToMoveBeat(winning);
  // A trick the announcer takes finds it no partner: it keeps its high card under a trick it could take
  // and gives it to a trick another seat takes.
  const bool highest = isAnnouncer ? (trumped || !canBeat) : (!trumped && canBeat);
  // For the other seats the choice is reversed: high when the trick is untrumped and they can beat
  // it, low otherwise. Under a trump the announcer therefore gives its highest card and the others
  // their lowest.
  return highest ? PlayHighestOfClass(s, ledClass) : PlayLowestOfClass(s, ledClass);
}
