// The called As and the partnership: which suit a seat calls, how the cards reveal the caller's partner
// (or, in the two-card mode, the holders of the partner cards), the called-suit rules of the legality test
// and the card they force, the plays that show the partnership, and the count of Laufende.
#include <algorithm>

#include "players/schaf/schaf_engine.h"

namespace {

bool HoldsAceOf(const EngineSeatBlock& block, int suit) {
  return (block.row[kRowRankMasks + 0] >> (2 * suit) & 1) != 0;
}

// Cards of the suit that stay plain in the Rufspiel (its Damen and Buben are trumps).
int RufspielSuitCards(const EngineSeatBlock& block, int suit) {
  int n = 0;
  for (std::uint8_t card : block.hand)
    if (IsCard(card) && SuitOf(card) == suit && RankOf(card) != kRankDame && RankOf(card) != kRankBube) ++n;
  return n;
}

int HighestRufspielPoints(const EngineSeatBlock& block, int suit) {
  int best = -1;
  int points = 0;
  for (std::uint8_t card : block.hand) {
    if (!IsCard(card) || SuitOf(card) != suit || RankOf(card) == kRankDame || RankOf(card) == kRankBube) continue;
    if (card > best) {
      best = card;
      points = CardPointsOf(card);
    }
  }
  return points;
}

bool HoldsRufspielTen(const EngineSeatBlock& block, int suit) {
  for (std::uint8_t card : block.hand)
    if (card == CardOf(suit, kRankTen)) return true;
  return false;
}

}  // namespace

// --- The call.

bool SchafEngineRules::ListCallableSuits(const EngineSeatBlock& block, std::int16_t* entries, std::int16_t& flag) {
  const std::int16_t trump = RulesTrumpSuit();
  flag = 0;
  if (EveryAceCallable()) {
    for (int s = kKaro; s <= kKreuz; ++s) entries[s] = s == trump ? -1 : static_cast<std::int16_t>(s);
    return true;
  }
  bool any = false;
  for (int s = kKaro; s <= kKreuz; ++s) {
    const bool callable = s != trump && RufspielSuitCards(block, s) > 0 && !HoldsAceOf(block, s);
    entries[s] = callable ? static_cast<std::int16_t>(s) : -1;
    any = any || callable;
  }
  if (!any && CallWithoutCards()) {
    for (int s = kKaro; s <= kKreuz; ++s) {
      const bool callable = s != trump && !HoldsAceOf(block, s);
      entries[s] = callable ? static_cast<std::int16_t>(s) : -1;
      any = any || callable;
    }
    if (any) flag = 1;
  }
  return any;
}

bool SchafEngineRules::ChooseCalledSuit(const EngineSeatBlock& block, SchafBidEntry& call) {
  std::int16_t entries[4];
  std::int16_t flag = 0;
  if (!ListCallableSuits(block, entries, flag)) return false;
  const std::int16_t strength = block.row[kRowStrength];
  int best = -1;
  if (strength < 6) {
    for (int s = kKaro; s <= kKreuz; ++s)
      if (entries[s] != -1 && (best < 0 || RufspielSuitCards(block, s) < RufspielSuitCards(block, best))) best = s;
  } else {
    int callable = 0;
    for (int s = kKaro; s <= kKreuz; ++s) {
      if (entries[s] == -1) continue;
      ++callable;
      if (best < 0) {
        best = s;
        continue;
      }
      const int n = RufspielSuitCards(block, s);
      const int bestN = RufspielSuitCards(block, best);
      if (n < bestN || (n == bestN && HighestRufspielPoints(block, s) > HighestRufspielPoints(block, best))) best = s;
    }
    // A lone low card leaves the called suit quickly; a guarded 10 may be worth more to a bold seat.
    if (RufspielSuitCards(block, best) == 1 && HighestRufspielPoints(block, best) < 10) {
      const std::int16_t t = StyleColumn(strength);
      if (t == 1 || t == 2 || (t == 3 && callable <= 2)) {
        for (int s = kKaro; s <= kKreuz; ++s)
          if (entries[s] != -1 && RufspielSuitCards(block, s) == 2 && HoldsRufspielTen(block, s)) best = s;
      }
    }
  }
  call.suit = static_cast<std::int16_t>(best);
  call.flag = HoldsAceOf(block, best) ? 0 : 1;
  call.rank = kCalledRankAce;
  return true;
}

// --- Partnership disclosure.

void SchafEngineRules::SetBeliefsAbout(std::int16_t seat) {
  const bool first = image.seats[seat].row[kRowOwnParty] != 0;
  for (std::int16_t viewer = 0; viewer < state.seatCount && viewer < kMaxSeats; ++viewer) {
    const bool viewerFirst = image.seats[viewer].row[kRowOwnParty] != 0;
    SetPartyBelief(viewer, seat, viewerFirst == first ? 100 : -100);
  }
}

bool SchafEngineRules::AssignSeatToTeam(std::int16_t seat, bool firstTeam) {
  EnginePlayState& play = image.play;
  const bool knownBefore = AreTeamsKnown();
  const std::int16_t head = play.firstTeam[0];
  // The caller or declarer heads the first list from the start: no reading of the cards moves it.
  if (!firstTeam && IsSeat(head) && seat == head) return false;
  const bool complete = FourPlayerEngine::AssignSeatToTeam(seat, firstTeam);
  if (IsSeat(head) && play.firstTeam[1] == head) std::swap(play.firstTeam[0], play.firstTeam[1]);
  if (!knownBefore && play.firstTeam[1] != -1 && play.secondTeam[1] != -1) {
    for (std::int16_t s = 0; s < kMaxSeats; ++s) {
      const bool first = s == play.firstTeam[0] || s == play.firstTeam[1];
      for (std::int16_t viewer = 0; viewer < kMaxSeats; ++viewer) {
        const bool viewerFirst = viewer == play.firstTeam[0] || viewer == play.firstTeam[1];
        SetPartyBelief(viewer, s, viewerFirst == first ? 100 : -100);
      }
    }
  }
  return complete;
}

void SchafEngineRules::DiscloseParties() {
  for (std::int16_t s = 0; s < state.seatCount && s < kMaxSeats; ++s)
    AssignSeatToTeam(s, image.seats[s].row[kRowOwnParty] != 0);
  for (std::int16_t s = 0; s < state.seatCount && s < kMaxSeats; ++s) SetBeliefsAbout(s);
}

void SchafEngineRules::TurnIntoFarbsolo(std::int16_t seat) {
  image.gameKind.trumpSuit = RulesTrumpSuit();
  image.gameKind.flags = (image.gameKind.flags & ~kFourPlayerKindMask) | kKindSuitSolo;
  image.declarerSeat = seat;
  EnginePlayState& play = image.play;
  play.firstTeam[0] = seat;
  play.firstTeam[1] = -1;
  int next = 0;
  for (std::int16_t s = 0; s < kMaxSeats; ++s) {
    image.seats[s].row[kRowOwnParty] = s == seat ? 1 : 0;
    if (s != seat && next < 3) play.secondTeam[next++] = s;
  }
}

bool SchafEngineRules::NoteCalledAcePlayed(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t called = CalledCard();
  if (called == kNoCard || image.play.trickCards[seat] != called) return false;
  if (IsDeclarerSeat(seat)) {
    // The caller held the called As itself (every As may be called): it plays alone, whatever the cards
    // seemed to say of the parties before.
    TurnIntoFarbsolo(seat);
    return true;
  }
  if (image.play.firstTeam[1] != -1) return false;
  if (!AssignSeatToTeam(seat, true)) SetBeliefsAbout(seat);
  return true;
}

bool SchafEngineRules::NotePartnerCardPlayed(std::int16_t seat) {
  // A Hochzeit finds its partner by the tricks; its declarer holds both partner cards from the start.
  if (!IsSeat(seat) || PartnershipMode() != 1 || image.play.firstTeam[1] != -1 || AreTeamsGiven() ||
      MaskedKind() == kKindHochzeit)
    return false;
  const std::int16_t card = image.play.trickCards[seat];
  if (card == kNoCard || (card != PartnerCard(0) && card != PartnerCard(1))) return false;
  if (!IsDeclarerSeat(seat) || CalledSuit() != -1) {
    if (!AssignSeatToTeam(seat, true)) SetBeliefsAbout(seat);
    return true;
  }
  // The seat that showed the first partner card shows the second one too: it plays alone.
  if (IsCardGone(PartnerCard(0), false) && IsCardGone(PartnerCard(1), false)) {
    TurnIntoFarbsolo(seat);
    return true;
  }
  return false;
}

bool SchafEngineRules::InferPartiesAfterCard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t called = CalledSuit();
  const std::int16_t leader = image.trickLeader;
  const std::int16_t card = image.play.trickCards[seat];
  if (!AreTeamsKnown() && IsRufspiel() && called != -1 && IsSeat(leader) &&
      CardClass(image.play.trickCards[leader]) == called && !ExtraSwitch()) {
    // The called suit is led: whoever plays no card of it cannot hold the As, and is against the caller
    // unless it is the caller.
    // When the three others have followed, the holder of the As has shown itself (unless the caller holds
    // it: it then plays alone).
    bool partnerOut = false;
    for (std::int16_t s = 0; s < kMaxSeats; ++s)
      partnerOut = partnerOut || (s != image.play.firstTeam[0] && image.seats[s].row[kRowOwnParty] != 0);
    if (partnerOut && PositionInTrick(seat) == 3 && NextSeat(seat) == image.play.firstTeam[0]) DiscloseParties();
    if (!AreTeamsKnown() && CardClass(card) != called && !IsSeatInTeamLists(seat)) {
      AssignSeatToTeam(seat, false);
      SetBeliefsAbout(seat);
    }
  }
  return NotePartnerCardPlayed(seat) || NoteCalledAcePlayed(seat) || IsSeatInTeamLists(seat) ||
         RatePointGiftAsPartySignal(seat, card) || RateTrumpOverAsPartySignal(seat, card) ||
         RateRepeatedPointGift(seat, card);
}

bool SchafEngineRules::IsPartnerCardSolo(std::int16_t seat) {
  if (!IsSeat(seat) || PartnershipMode() != 1) return false;
  const GameKindRecord kind = image.seats[seat].Kind();
  if ((kind.flags & kFourPlayerKindMask) != kKindSuitSolo || kind.trumpSuit != RulesTrumpSuit()) return false;
  return HoldsTrump(seat, PartnerCard(0)) && HoldsTrump(seat, PartnerCard(1));
}

// --- The called-suit rules.

bool SchafEngineRules::WasCardPlayedBy(std::int16_t, std::int16_t card) {
  const std::int16_t called = CalledSuit();
  return called == -1 || CardClass(card) != called || HasSuitBeenLed(called);
}

bool SchafEngineRules::CardTestHook(std::int16_t, std::int16_t card) {
  const std::int16_t called = CalledSuit();
  return called == -1 || (card & 0xFF) != CalledCard() || HasSuitBeenLed(called);
}

std::int16_t SchafEngineRules::IsLegalCard(std::int16_t seat, std::int16_t card) {
  if (FourPlayerEngine::IsLegalCard(seat, card) == kCardIllegal) return kCardIllegal;
  const std::int16_t called = CalledSuit();
  if (!IsRufspiel() || called == -1) return kCardLegal;
  card &= 0xFF;
  const std::int16_t leader = image.trickLeader;
  const bool leads = seat == leader;
  const bool ofCalledSuit = CardClass(card) == called;
  const bool suitLed = HasSuitBeenLed(called);
  const std::int16_t held = ClassCount(seat, called);
  if (CallerMayNotLeadCalledSuit() && IsDeclarerSeat(seat) && leads && ofCalledSuit && !suitLed) {
    // A caller whose hand is nothing but the called suit must lead from it all the same.
    int cards = 0;
    for (int c = 0; c < kClassCount; ++c) cards += ClassCount(seat, static_cast<std::int16_t>(c));
    if (cards != held) return kCardCallerMayNotLeadCalledSuit;
  }
  if (ExtraSwitch() || !ofCalledSuit) return kCardLegal;
  const std::int16_t ledClass = IsSeat(leader) ? CardClass(image.play.trickCards[leader]) : -1;
  if (!leads && card == CalledCard() && !CanFollowLedClass(seat))
    return WasCardPlayedBy(seat, card) ? kCardLegal : kCardCalledAceNotDiscarded;
  if (!leads && PartnershipMode() != 2 && IsDeclarerSeat(seat) && ledClass != called && !suitLed && held == 1)
    return kCardCallerKeepsCalledSuit;
  if (!leads && ledClass != called) return kCardLegal;
  // The called suit is led, or the seat leads it: the holder of the As plays it, unless it runs away with
  // four cards or more where that is allowed.
  if (held != 1 && (held < 4 || PartnershipMode() != 2) && card != CalledCard() && HoldsCalledAce(seat))
    return kCardMustPlayCalledAce;
  return kCardLegal;
}

void SchafEngineRules::ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) {
  if (reason == kReasonHumanCard || trialMode != 0 || !IsSeat(seat)) {
    FourPlayerEngine::ApplyPlay(seat, place, reason);
    return;
  }
  // The card the primitive would book after its substitutions, found in trial mode.
  trialMode = 1;
  FourPlayerEngine::ApplyPlay(seat, place, reason);
  const std::int16_t card = image.play.trickCards[seat];
  image.play.trickCards[seat] = kNoCard;
  trialMode = 0;
  if (IsLegalCard(seat, card) != kCardLegal) {
    ++refusedCards;
    return;
  }
  FourPlayerEngine::ApplyPlay(seat, place, reason);
}

std::int16_t SchafEngineRules::SubstituteCardBeforePlay(std::int16_t seat, std::int16_t card, std::int16_t& place,
                                                        std::int16_t winningCard) {
  const std::int16_t called = CalledSuit();
  if (called == -1 || !IsSeat(seat) || !IsRufspiel() || AreTeamsGiven()) return -1;
  card &= 0xFF;
  const EngineSeatBlock& block = image.seats[seat];
  auto placeOf = [&](std::int16_t wanted) {
    for (int p = 0; p < kHandPlaces; ++p)
      if (block.hand[p] == wanted) return static_cast<std::int16_t>(p);
    return std::int16_t{-1};
  };
  auto take = [&](std::int16_t replacement) {
    if (replacement == kNoCard || replacement == card) return std::int16_t{-1};
    place = placeOf(replacement);
    return replacement;
  };
  // The lowest card of each plain suit but the called one: the highest of them when the card given up was
  // full or the partner takes the trick, else the lowest; failing those the lowest trump.
  auto otherPlainCard = [&]() {
    const bool high = CardPoints(card) >= 10 || (IsPartnerWinningTrick() && FollowDecision(winningCard));
    std::int16_t chosen = kNoCard;
    for (int suit = kKaro; suit <= kKreuz; ++suit) {
      if (suit == called || suit == image.gameKind.trumpSuit) continue;
      std::int16_t lowest = kNoCard;
      for (std::uint8_t c : block.hand)
        if (IsCard(c) && SuitOf(c) == suit && !IsTrump(c) && (lowest == kNoCard || c < lowest)) lowest = c;
      if (lowest == kNoCard) continue;
      const int rank = (lowest - 1) & 7;
      const int chosenRank = chosen == kNoCard ? -1 : (chosen - 1) & 7;
      if (chosen == kNoCard || (high ? rank > chosenRank : rank < chosenRank)) chosen = lowest;
    }
    if (chosen == kNoCard && ClassCount(seat, kTrumpClass) > 0) chosen = block.hand[ClassStartInHand(seat, kTrumpClass)];
    return chosen;
  };
  switch (IsLegalCard(seat, card)) {
    case kCardMustPlayCalledAce:
      // The holder of the called As plays it when its suit is led, or leads it.
      return take(CalledCard());
    case kCardCallerMayNotLeadCalledSuit: {
      // The lowest card of the caller's highest other class.
      for (std::int16_t c : {kTrumpClass, std::int16_t{kKreuz}, std::int16_t{kPik}, std::int16_t{kHerz}, std::int16_t{kKaro}})
        if (c != called && ClassCount(seat, c) > 0) return take(block.hand[ClassStartInHand(seat, c)]);
      return -1;
    }
    case kCardCalledAceNotDiscarded: {
      // A card of the called suit below the As may go instead; else another plain card.
      const int start = ClassStartInHand(seat, called);
      if (ClassCount(seat, called) > 1) return take(block.hand[start]);
      return take(otherPlainCard());
    }
    case kCardCallerKeepsCalledSuit:
      // The caller keeps its only card of the called suit.
      return take(otherPlainCard());
    default:
      return -1;
  }
}

bool SchafEngineRules::HoldsCalledAce(std::int16_t seat) {
  if (!IsSeat(seat) || !IsRufspiel() || !IsSuitNumber(CalledSuit())) return false;
  const int mask = state.currentCall.rank == kCalledRankAce ? 0 : 1;
  return (image.seats[seat].row[kRowRankMasks + mask] >> (2 * CalledSuit()) & 1) != 0;
}

std::int16_t SchafEngineRules::CallerLeadsCalledSuit(std::int16_t seat) {
  const std::int16_t called = CalledSuit();
  const std::int16_t leader = image.trickLeader;
  if (!IsRufspiel() || ExtraSwitch() || called == -1 || !IsSeat(seat) || !IsSeat(leader)) return 0;
  if (HasSuitBeenLed(called) || leader != image.play.firstTeam[0]) return 0;
  if (CardClass(image.play.trickCards[leader]) != called) return 0;
  for (std::int16_t s = seat; s != leader; s = NextSeat(s))
    if (HoldsCalledAce(s)) return 10;
  return 0;
}

// --- Plays that show the partnership.

void SchafEngineRules::ShowPartnerCard(std::int16_t seat, std::int16_t& place, std::int16_t& reason) {
  if (!IsSeat(seat) || !IsRufspiel() || CalledSuit() != -1) return;
  const std::int16_t a = PartnerCard(0);
  const std::int16_t b = PartnerCard(1);
  if (a != kKreuzDame && b != kKreuzDame) return;
  const std::int16_t second = a == kKreuzDame ? b : a;
  const std::int16_t other = second == kPikDame ? CardOf(kHerz, kRankDame) : kPikDame;
  const EngineSeatBlock& block = image.seats[seat];
  if (place < 0 || place + 1 >= kHandPlaces || block.hand[place] != other) return;
  if (AreTeamsKnown() || IsSeatInTeamLists(seat) || !HandHoldsCard(block, kKreuzDame)) return;
  reason = move_reason::kShowReParty;
  ++place;
}

bool SchafEngineRules::PlayPartnerCard(std::int16_t seat) {
  if (!IsSeat(seat) || announcementAsked[seat] != -1 || !IsRufspiel() || IsSeatInTeamLists(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t called = CalledSuit();
  const std::int16_t trick = image.play.trickNumber;
  auto play = [&](std::int16_t card, std::int16_t reason) {
    return card != kNoCard && IsLegalCard(seat, card) == kCardLegal && PlayCard(seat, card, reason);
  };
  if (block.row[kRowOwnParty] != 0) {
    if (called == -1) {
      const bool early = trick < LatePhaseTrick() && block.row[kRowRankCounts + 2] < 2 &&
                         block.row[kRowRankCounts + 3] < 2 && (seat != image.trickLeader || trick < 3);
      if (early) return false;
      const int start = ClassStartInHand(seat, kTrumpClass);
      for (int p = start + ClassCount(seat, kTrumpClass) - 1; p >= start && p >= 0; --p) {
        const std::int16_t card = block.hand[p];
        if (card == kKreuzDame || card == kPikDame) return play(card, move_reason::kShowReParty);
      }
      return false;
    }
    const std::int16_t held = ClassCount(seat, called);
    if (IsSeatStrongerThan5(seat) && (trick < 5 || held != 1)) return false;
    if ((held < 4 || PartnershipMode() != 2) && RateClassRisk(called)) {
      const std::int16_t ace = CalledCard();
      return HandHoldsCard(block, ace) && play(ace, move_reason::kShowReParty);
    }
    if (seat == image.trickLeader && !ExtraSwitch() && held > 0)
      return play(block.hand[ClassStartInHand(seat, called)], move_reason::kLowestOfCalledSuit);
    return false;
  }
  if (called == -1 || ClassCount(seat, called) == 0) return false;
  const std::int16_t lowest = block.hand[ClassStartInHand(seat, called)];
  return IsLegalCard(seat, lowest) == kCardLegal && PlayLowestOfClass(seat, called);
}

// --- Ratings of the called suit.

bool SchafEngineRules::RateClassRisk(std::int16_t cardClass) {
  const std::int16_t s = image.play.seatToMove;
  const std::int16_t called = CalledSuit();
  if (IsSeat(s) && called != -1 && cardClass == called) {
    const std::int16_t position = PositionInTrick(s);
    if (position <= 3 && image.seats[s].row[kRowOwnParty] == 0 && NextSeat(s) == image.play.firstTeam[0] &&
        position >= CountPlayedOfClass(called))
      return true;
  }
  return FourPlayerEngine::RateClassRisk(cardClass);
}

std::int16_t SchafEngineRules::CountLosingCards(std::int16_t seat) {
  const std::int16_t losers = FourPlayerEngine::CountLosingCards(seat);
  const std::int16_t mover = image.play.seatToMove;
  const std::int16_t called = CalledSuit();
  if (IsMoverStrengthAbove5() && IsDeclarerSeat(mover) && called != -1 && !HasSuitBeenLed(called) && losers > 1)
    return static_cast<std::int16_t>(losers - 1);
  return losers;
}

// --- Laufende.

std::int16_t SchafEngineRules::CountLaufende(std::int16_t seat, std::int16_t calledSuit) {
  if (!IsSeat(seat)) return 0;
  std::int16_t partner = -1;
  if (IsSuitNumber(calledSuit)) {
    for (std::int16_t s = 0; s < kMaxSeats && partner < 0; ++s)
      if (s != seat && HoldsAceOf(image.seats[s], calledSuit)) partner = s;
  }
  return CountLaufendeOfSide(seat, partner);
}

std::int16_t SchafEngineRules::CountLaufendeOfSide(std::int16_t seat, std::int16_t partner) {
  if (!IsSeat(seat)) return 0;
  if (!IsSeat(partner)) partner = -1;
  // The trumps from the top down: the rank trumps, each from Kreuz to Karo, then the trump suit's plain
  // ranks where the kind has a trump suit.
  std::int16_t order[16];
  int n = 0;
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  TrumpRankList(image.gameKind.flags, ranks, count);
  for (int i = 0; i < count; ++i)
    for (int suit = kKreuz; suit >= kKaro; --suit) order[n++] = CardOf(suit, ranks[i]);
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  if (KindHasTrumpSuit(MaskedKind()) && MaskedKind() != kKindHochzeit && IsSuitNumber(trumpSuit)) {
    static constexpr std::int16_t kSuitRanksDown[] = {kRankAce,  kRankTen,  kRankKoenig, kRankDame,
                                                      kRankBube, kRankNine, kRankEight,  kRankSeven};
    for (std::int16_t rank : kSuitRanksDown) {
      if (rank != kRankAce && rank < LowestRankCode()) break;
      const std::int16_t card = CardOf(trumpSuit, rank);
      if (!IsRankInList(card, ranks)) order[n++] = card;
    }
  }
  auto ownSide = [&](std::int16_t card) {
    return HandHoldsCard(image.seats[seat], card) || (partner >= 0 && HandHoldsCard(image.seats[partner], card));
  };
  int run = 0;
  while (run < n && ownSide(order[run])) ++run;
  if (run > 0) return static_cast<std::int16_t>(run);
  while (run < n && !ownSide(order[run])) ++run;
  return static_cast<std::int16_t>(-run);
}
