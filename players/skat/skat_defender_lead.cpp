// The defenders' leads in a suit game (and both seats' leads in Null) and in a Grand. Which rules come
// first depends on who plays next: with the declarer next the lead goes through it, with the partner
// next the partner is given the chance to take or to ruff.
#include "players/skat/skat_play_support.h"

using namespace skat_play;

namespace {

// The seat led the previous trick and the declarer answered with a card of another class: the class of
// the declarer's card, or -1.
std::int16_t DeclarerShowedOutOfOwnLead(SkatEngineRules& e, std::int16_t seat) {
  const std::int16_t trick = e.image.play.trickNumber;
  const std::int16_t declarer = static_cast<std::int16_t>(e.image.declarerSeat);
  // Tricks count from 1 but are stored from 0, so at trick 5 the previous one is record 3. The
  // first trick has no predecessor, and the declarer's seat is checked because it indexes the
  // cards below.
  if (trick <= 1 || trick - 2 >= kMaxTricks || declarer < 0 || declarer >= kMaxSeats) return -1;
  const TrickRecord& previous = e.image.play.tricks[trick - 2];
  if (previous.leader != seat) return -1;
  // Cards are stored by seat and not by order of play, so the leader's card sits under its own
  // seat number.
  const std::int16_t own = previous.cards[seat];
  const std::int16_t declarers = previous.cards[declarer];
  if (!IsCard(own) || !IsCard(declarers)) return -1;
  const std::int16_t declarerClass = e.CardClass(declarers);
  // If the declarer ruffed, the class returned is the trump class; -1 says that it followed suit.
  return declarerClass != e.CardClass(own) ? declarerClass : std::int16_t{-1};
}

// The low leads that end every defender's cascade: the lead chooser, then the lowest plain card, or the
// lowest trump in place of a full card.
bool LeadLowCardOrTrump(SkatEngineRules& e, std::int16_t seat) {
  if (e.LeadLowCard()) return true;
  // The card is found in a trial first so that its points can be looked at before it is played.
  const Trial low = RunTrial(e, seat, [&] { return e.PlayLowestPlainCard(seat); });
  if (!low.found) return false;
  // Above 9 points the lowest plain card is a ten or an ace, so the seat has nothing cheaper
  // outside trumps.
  if (e.CardPoints(low.card) > 9 && TrumpsHeld(e, seat) > 0) return e.PlayLowestOfClass(seat, kTrumpClass);
  return PlayTrialCard(e, seat, low);
}

}  // namespace

// Tries the rules one after another and stops at the first that returns true, so their order is
// their priority: moving a call changes the card whenever two rules apply. The opening strategy
// and the trump leads come before the split by who plays next.
bool SkatEngineLevel3::LeadCard() {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t ruleCard = ApplyRuleStrategy(seat);
  if (IsCard(ruleCard) && PlayCard(seat, ruleCard, move_reason::kOpeningStrategy)) return true;
  if (PlayTrumpLead(seat)) return true;
  std::int16_t out = 0;
  bool favour = false;
  if (TryTrumpLead(seat, out, favour)) return true;

  const std::int16_t trick = image.play.trickNumber;
  const bool strong = IsMoverStrengthAbove15();
  const std::int16_t partner = positionAnalysis.partners[0];
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  if (NextSeat(seat) == declarer) {
    // With no trump outstanding, or none rated a risk, this pair comes before returning the
    // partner's suit. The ruff lead is passed true for a hand with at most one losing card.
    if ((CountOutstandingOfClass(kTrumpClass) == 0 || !RateClassRisk(kTrumpClass)) &&
        (LeadForPartnerToRuff(seat, CountLosingCards(seat) <= 1) || PlaySafestPlainCard(seat, false)))
      return true;
    if (ReturnPartnerLead(seat)) return true;
    std::int16_t ruffOut = 0;
    // Both branches try the same three rules. A void found for the partner, together with a strong
    // seat, puts LeadSuitPartnerVoid first; otherwise it comes last.
    if (FindSuitPartnerVoid(seat, ruffOut) && strong) {
      if (ruffOut == 0 && trick > 5 && PlaySafestPlainCard(seat, true)) return true;
      if (LeadSuitPartnerVoid(seat) || ReturnPartnerLeadEarly(seat) || ReturnPartnerSuitOverDeclarer(seat)) return true;
    } else if (ReturnPartnerLeadEarly(seat) || ReturnPartnerSuitOverDeclarer(seat) || LeadSuitPartnerVoid(seat)) {
      return true;
    }
    if (LeadLongOrShortSuit(seat, true, true)) return true;
    if (PlaySingleAceEarly(seat, false)) return true;
    if (LeadSuitPartnerCanTake(seat)) return true;
    // Without an ace, or with more than 11 points (the value of an ace) to go, the suit leads come
    // before the safest card; otherwise the safest card is tried first.
    if (AcesHeld(*this, seat) == 0 || PointsToNextTarget(seat) > 11) {
      if (LeadLongOrShortSuit(seat, false, true) || TryLongSuitLead(seat, false) || LeadSuitAfterFourthTrick(seat) ||
          PlaySafestPlainCard(seat, false))
        return true;
    } else if (PlaySafestPlainCard(seat, false) || LeadLongOrShortSuit(seat, false, true) ||
               TryLongSuitLead(seat, false)) {
      return true;
    }
    if (PlaySureCard(seat, trick > 7)) return true;
    if (LeadForPartnerToRuff(seat, false)) return true;
  } else {
    if (LeadSingleSideAce(seat) || LeadMarkedSingletonSuit(seat) || LeadShortestSideSuitForPartner(seat) ||
        LeadSuitOfTrickLedByOthers(seat))
      return true;
    // The first leads of the seat, as long as every one of them came from here, count in its lead record.
    std::int16_t& counted = skat.singletonLeads[seat];
    // After two recorded leads 2 equals 2, and raising the record to 3 keeps it level with the
    // lead just made. A lead by a rule that does not raise it leaves the record behind, and this
    // block then stays shut.
    if (counted == CountTricksLedBy(seat)) {
      if (strong) {
        if (PlayDealtSingleton(seat) || LeadAceTenDoubleton(seat)) {
          ++counted;
          return true;
        }
      }
      if (IsSeat(partner) && CountTricksLedBy(partner) == 1 && ReturnPartnerLeadTrick2to5(seat)) return true;
      if (LeadLowFromShortSuit(seat)) return true;
    }
    if (LeadSafeSuitAfterTrick3(seat, false) || LeadSuitForDefence(seat) || LeadSuitAfterFourthTrick(seat) ||
        LeadAfterOwnLead(seat) || PlaySafestPlainCard(seat, false))
      return true;
    const std::int16_t declarerClass = DeclarerShowedOutOfOwnLead(*this, seat);
    // Class 0 is valid, so the test is for not negative.
    if (declarerClass >= 0 && LeadLowestNineToKing(seat, declarerClass)) return true;
    if (PlaySureCard(seat, !MayHoldClass(declarer, kTrumpClass))) return true;
    if (LeadLowFromShortSuit(seat)) return true;
  }
  // Both branches end here. The last call gives a hand with nothing but trumps a lead when the
  // rules before it decline.
  return LeadLowCardOrTrump(*this, seat) || PlaySureCard(seat, true) || DrawTrumpsWithHighTrump(seat, true, true) ||
         PlayLastTrumps(seat) || PlayLowestOfClass(seat, kTrumpClass);
}

// Adds the trump rules of the last tricks and then falls back on the whole of LeadCard.
bool SkatEngineLevel3::LeadCardLate() {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  if (PlayTrumpLead(seat)) return true;
  const std::int16_t held = TrumpsHeld(*this, seat);
  // A seat on lead holds one card for each trick left, so equal numbers mean a hand of trumps
  // alone.
  if (held == CountTricksLeft()) {
    if (PlayLastTrumps(seat)) return true;
  } else if (held > 0 && CountTricksLeft() == 2) {
    // The partner's sure trump takes the last trick: a low card now.
    std::int16_t a = 0;
    std::int16_t b = 0;
    // Two tricks left without two trumps means exactly one trump and one other card in hand.
    CountSureTrumps(seat, positionAnalysis.partners[0], a, b);
    if (b > 0 && (LeadLowCard() || PlayLowestPlainCard(seat))) return true;
  }
  return LeadCard();
}

// Works as LeadCard does, but without the opening strategy and the lead record, and with the last
// sure trump tried before the general trump lead.
bool SkatEngineLevel3::LeadCardInGrand() {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  if (PlayTrumpLead(seat)) return true;
  if (PlayLastSureTrump(seat)) return true;
  std::int16_t out = 0;
  bool favour = false;
  if (TryTrumpLead(seat, out, favour)) return true;

  const std::int16_t trick = image.play.trickNumber;
  if (NextSeat(seat) == image.declarerSeat) {
    if (CountLosingCards(seat) > 1) {
      if (IsMoverStrengthAbove15() && trick > 7 && PlaySafestPlainCard(seat, false)) return true;
      // With two or more losing cards the flag is true in tricks 1 to 3 and false from trick 4;
      // with fewer it is true in any trick.
      if (LeadForPartnerToRuff(seat, trick < 4)) return true;
    } else if (LeadForPartnerToRuff(seat, true)) {
      return true;
    }
    // PlaySureCard and LeadLongOrShortSuit come up twice with different arguments, so the second
    // call is a separate attempt after the rules between them have declined.
    if (LeadThroughDeclarer(seat) || PlaySafestPlainCard(seat, false) || PlaySureCard(seat, true) ||
        LeadLongOrShortSuit(seat, true, false) || PlaySingleAceEarly(seat, false) || LeadSuitPartnerCanTake(seat) ||
        LeadLongOrShortSuit(seat, false, false) || TryLongSuitLead(seat, false) || PlaySafestPlainCard(seat, false) ||
        PlaySureCard(seat, trick > 7) || LeadForPartnerToRuff(seat, false))
      return true;
  } else {
    if (PlayLongSuitTenForPartner(seat) || PlaySafestPlainCard(seat, false) || PlaySureCard(seat, true) ||
        PlaySingleAceEarly(seat, false))
      return true;
    // Up to trick 4 both forms of the ruff lead are tried here, the false form first; with the
    // declarer next that form waits for the end of the chain.
    if (trick <= 4 && (LeadForPartnerToRuff(seat, false) || LeadForPartnerToRuff(seat, true))) return true;
    if (LeadShortestSideSuitForPartner(seat) || PlaySafestPlainCard(seat, false) || PlaySureCard(seat, false))
      return true;
  }
  // A false from LeadLowCardOrTrump leads on to the sure card and then to the trump rules.
  return LeadLowCardOrTrump(*this, seat) || PlaySureCard(seat, true) || DrawTrumpsWithHighTrump(seat, true, true) ||
         PlayLastTrumps(seat) || DrawTrumpsWithHighTrump(seat, true, true) || PlayLowestOfClass(seat, kTrumpClass);
}
